/*
 * Puts a layer between SQLite and its default VFS that can answer with an error code instead of
 * doing the work. The constructor looks up the default VFS, fills in a sqlite3_vfs whose pAppData
 * points at the FaultyDisk, and registers it as the new default. From then on vfsOpen builds a
 * WrappedFile for a file SQLite opens, and SQLite reaches that file through kFileMethods. Opens,
 * reads, writes and shared-memory maps look at the disk's DiskFaults before going on; the other
 * calls pass straight down. The faults are looked up at the time of the call, so fail() and heal()
 * also act on files already open.
 */
#include "faulty_disk.h"

#include <stdexcept>

namespace gv::testing {
namespace {

// A file of the faulty disk: its own header, then the real VFS's file in the same allocation.
struct WrappedFile {
    sqlite3_file base;  // first, so SQLite's pointer to the file is a pointer to this
    // Points just past this struct, into the szOsFile bytes the constructor asks SQLite to
    // allocate, so it is never freed on its own.
    sqlite3_file* real;
    FaultyDisk* disk;
};

// Holds only for files that went through vfsOpen; the cast relies on `base` being the first
// member.
WrappedFile& wrapped(sqlite3_file* file) { return *reinterpret_cast<WrappedFile*>(file); }
sqlite3_file* real(sqlite3_file* file) { return wrapped(file).real; }
// The real methods must be given real(f), not f: they cast the pointer to their own file type.
const sqlite3_io_methods& realMethods(sqlite3_file* file) { return *real(file)->pMethods; }

// Returns the fault's code when `code` is set, and counts it; SQLITE_OK when it is not.
int fault(sqlite3_file* file, int DiskFaults::*which) {
    FaultyDisk& disk = *wrapped(file).disk;
    // `which` picks one member of DiskFaults, so one helper serves several operations. With writes
    // set to SQLITE_FULL, fault(f, &DiskFaults::writes) returns SQLITE_FULL and adds one to the
    // count.
    const int code = disk.faults().*which;
    return code == SQLITE_OK ? SQLITE_OK : disk.hit(code);
}

// Takes no fault, so files can still be closed while the disk is failing.
int fileClose(sqlite3_file* f) { return realMethods(f).xClose(real(f)); }

int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    // SQLITE_OK is 0, so a working disk falls through to the real read; a fault returns before the
    // buffer is touched.
    if (int rc = fault(f, &DiskFaults::reads)) return rc;
    return realMethods(f).xRead(real(f), buffer, amount, offset);
}

int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Returns before a byte reaches the real file, so a refused write leaves the file's contents
    // as they were.
    if (int rc = fault(f, &DiskFaults::writes)) return rc;
    return realMethods(f).xWrite(real(f), buffer, amount, offset);
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return realMethods(f).xTruncate(real(f), size); }
int fileSync(sqlite3_file* f, int flags) { return realMethods(f).xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realMethods(f).xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return realMethods(f).xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return realMethods(f).xUnlock(real(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return realMethods(f).xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return realMethods(f).xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return realMethods(f).xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return realMethods(f).xDeviceCharacteristics(real(f)); }

int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    *out = nullptr;
    if (int rc = fault(f, &DiskFaults::sharedMemory)) return rc;
    // kFileMethods claims version 3 whatever lies below, so the version has to be tested here: a
    // version 1 method table ends before xShmMap.
    if (realMethods(f).iVersion < 2) return SQLITE_IOERR_SHMMAP;
    return realMethods(f).xShmMap(real(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) { return realMethods(f).xShmLock(real(f), offset, n, flags); }
void fileShmBarrier(sqlite3_file* f) { realMethods(f).xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return realMethods(f).xShmUnmap(real(f), deleteFlag); }

// Memory-mapped reads would go round xRead; with reads failing, or no mapping below, there is none.
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    *out = nullptr;
    // Success with *out null is how a VFS says it has no mapping; SQLite then uses xRead, where
    // the fault is applied and counted.
    if (wrapped(f).disk->faults().reads != SQLITE_OK || realMethods(f).iVersion < 3) return SQLITE_OK;
    return realMethods(f).xFetch(real(f), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    if (realMethods(f).iVersion < 3) return SQLITE_OK;
    return realMethods(f).xUnfetch(real(f), offset, page);
}

// The entries go by position, in the order of sqlite3_io_methods. Swapping two of the same
// signature, such as fileLock and fileUnlock, would still compile.
const sqlite3_io_methods kFileMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

FaultyDisk& disk(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }
// Gives the forwarders the VFS to call and also to pass as first argument, since that VFS may read
// its own pAppData.
sqlite3_vfs* below(sqlite3_vfs* vfs) { return disk(vfs).real(); }

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    WrappedFile& w = wrapped(file);
    w.base.pMethods = nullptr;  // SQLite calls no method of a file whose open failed this way
    w.disk = &disk(vfs);
    // Comes before the real open, so no file is created. pMethods is still null, and SQLite will
    // not call xClose.
    if (const int code = w.disk->faults().opens; code != SQLITE_OK) return w.disk->hit(code);
    // The inner file starts right after the header: with 8-byte pointers the header takes 24
    // bytes, so it begins at offset 24.
    w.real = reinterpret_cast<sqlite3_file*>(&w + 1);
    const int rc = below(vfs)->xOpen(below(vfs), name, w.real, flags, outFlags);
    // A real file that set its methods must be closed through us even when its open failed.
    if (w.real->pMethods != nullptr) w.base.pMethods = &kFileMethods;
    return rc;
}

int vfsDelete(sqlite3_vfs* v, const char* name, int syncDir) { return below(v)->xDelete(below(v), name, syncDir); }
int vfsAccess(sqlite3_vfs* v, const char* name, int flags, int* out) { return below(v)->xAccess(below(v), name, flags, out); }
int vfsFullPathname(sqlite3_vfs* v, const char* name, int size, char* out) { return below(v)->xFullPathname(below(v), name, size, out); }
void* vfsDlOpen(sqlite3_vfs* v, const char* name) { return below(v)->xDlOpen(below(v), name); }
void vfsDlError(sqlite3_vfs* v, int size, char* out) { below(v)->xDlError(below(v), size, out); }
void (*vfsDlSym(sqlite3_vfs* v, void* handle, const char* symbol))(void) { return below(v)->xDlSym(below(v), handle, symbol); }
void vfsDlClose(sqlite3_vfs* v, void* handle) { below(v)->xDlClose(below(v), handle); }
int vfsRandomness(sqlite3_vfs* v, int size, char* out) { return below(v)->xRandomness(below(v), size, out); }
int vfsSleep(sqlite3_vfs* v, int microseconds) { return below(v)->xSleep(below(v), microseconds); }
int vfsCurrentTime(sqlite3_vfs* v, double* out) { return below(v)->xCurrentTime(below(v), out); }
int vfsGetLastError(sqlite3_vfs* v, int size, char* out) { return below(v)->xGetLastError(below(v), size, out); }
// This entry exists from version 2 of sqlite3_vfs and the three after it from version 3; the
// constructor's version test makes reading them valid.
int vfsCurrentTimeInt64(sqlite3_vfs* v, sqlite3_int64* out) { return below(v)->xCurrentTimeInt64(below(v), out); }
int vfsSetSystemCall(sqlite3_vfs* v, const char* name, sqlite3_syscall_ptr call) { return below(v)->xSetSystemCall(below(v), name, call); }
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs* v, const char* name) { return below(v)->xGetSystemCall(below(v), name); }
const char* vfsNextSystemCall(sqlite3_vfs* v, const char* name) { return below(v)->xNextSystemCall(below(v), name); }

}  // namespace

// The lookup must come before the registration below, or the disk would find itself and forward
// its calls to itself.
FaultyDisk::FaultyDisk() : real_(sqlite3_vfs_find(nullptr)) {
    if (real_ == nullptr || real_->iVersion < 3) throw std::runtime_error("no default SQLite VFS of version 3 to wrap");
    // szOsFile covers both layers: with a 24-byte header and a real file of 120 bytes, SQLite
    // allocates 144 bytes for each file.
    vfs_ = sqlite3_vfs{
        3,
        static_cast<int>(sizeof(WrappedFile)) + real_->szOsFile,
        real_->mxPathname,
        nullptr,
        "gv-faulty-disk",
        this,
        vfsOpen,
        vfsDelete,
        vfsAccess,
        vfsFullPathname,
        vfsDlOpen,
        vfsDlError,
        vfsDlSym,
        vfsDlClose,
        vfsRandomness,
        vfsSleep,
        vfsCurrentTime,
        vfsGetLastError,
        vfsCurrentTimeInt64,
        vfsSetSystemCall,
        vfsGetSystemCall,
        vfsNextSystemCall,
    };
    // The 1 makes this the default VFS. Connections that are already open keep the VFS they were
    // opened with.
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot register the faulty disk");
}

// The VFS that was the default before becomes the default again.
FaultyDisk::~FaultyDisk() { sqlite3_vfs_unregister(&vfs_); }

}  // namespace gv::testing
