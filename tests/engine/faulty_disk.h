#pragma once

// A disk that can be told to fail, for the save file's tests: an SQLite VFS wrapped round the
// default one. While a FaultyDisk lives it is SQLite's default VFS, so every database opened in
// that time (the store's too) goes through it; with no fault set it passes everything on. This
// gives a full disk or a failing device without root and without mounting a small file system.
// Files opened through it must be closed before it goes.
#include <sqlite3.h>

namespace gv::testing {

// The result code each kind of operation returns instead of doing its work; SQLITE_OK lets it
// through.
struct DiskFaults {
    int writes = SQLITE_OK;        // every write to a file: the database, its log, its journal
    int reads = SQLITE_OK;         // every read
    int sharedMemory = SQLITE_OK;  // mapping the -shm file beside a write-ahead log
    int opens = SQLITE_OK;         // opening any file

    // No room left: writes fail, and the -shm file cannot be grown to its first page.
    static DiskFaults full() { return {SQLITE_FULL, SQLITE_OK, SQLITE_IOERR_SHMSIZE, SQLITE_OK}; }
    // A device that has gone bad: every read and write fails.
    static DiskFaults failing() { return {SQLITE_IOERR_WRITE, SQLITE_IOERR_READ, SQLITE_IOERR_SHMMAP, SQLITE_OK}; }
    // The -shm file alone cannot be made, as in a folder where only the save file may be written.
    static DiskFaults noSharedMemory() { return {SQLITE_OK, SQLITE_OK, SQLITE_IOERR_SHMOPEN, SQLITE_OK}; }
    // Nothing can be opened.
    static DiskFaults unopenable() { return {SQLITE_OK, SQLITE_OK, SQLITE_OK, SQLITE_CANTOPEN}; }
};

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void fail(const DiskFaults& faults) { faults_ = faults; }
    void heal() { faults_ = DiskFaults{}; }
    // How many operations were made to fail so far: a test whose fault was never reached
    // proves nothing.
    int faultsHit() const { return faultsHit_; }

    // For the wrapped files' methods.
    const DiskFaults& faults() const { return faults_; }
    int hit(int code) {
        ++faultsHit_;
        return code;
    }
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    DiskFaults faults_;
    int faultsHit_ = 0;
};

}  // namespace gv::testing
