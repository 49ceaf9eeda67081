// Watches a program from outside, loaded with LD_PRELOAD: when each frame was presented, how long
// the frame worked before it (from the pacer's last sleep, or the previous present, to this
// present), the resident memory at each present and the presenting thread's CPU time. Written at
// exit to the file named by GV_PROBE_OUT, so the game needs no hook of its own.
//
// With GV_PROBE_FAST=1 the pacer's sleeps are skipped and SDL's clocks run ahead by what was
// skipped, so a paced walk of minutes plays in seconds while every frame's own work stays real.
// The game paces with SDL_Delay; a pacer that slept some other way would have its sleep counted as
// frame work (and not skipped), which makes the figures worse, never better.
#include <SDL.h>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

typedef struct {
    long long presentedAt;  // CLOCK_MONOTONIC nanoseconds at the call
    long long workNs;
    long rssKilobytes;
} Present;

static Present* presents;
static size_t presentCount, presentCapacity;
static long long skippedNs;  // sleeps skipped in fast mode: how far SDL's clocks run ahead
static thread_local long long frameStartedAt;
static long long presentThreadCpuNs;

static long long nowNs(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int fastMode() {
    static int fast = -1;
    if (fast < 0) {
        const char* value = getenv("GV_PROBE_FAST");
        fast = value != NULL && strcmp(value, "1") == 0;
    }
    return fast;
}

static long residentKilobytes() {
    FILE* statm = fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (statm == NULL) return 0;
    if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

static void* realSymbol(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == NULL) {
        fprintf(stderr, "present_probe: no %s to wrap\n", name);
        abort();
    }
    return symbol;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (real == NULL) real = reinterpret_cast<void (*)(SDL_Renderer*)>(realSymbol("SDL_RenderPresent"));
    const long long at = nowNs(CLOCK_MONOTONIC);
    if (presentCount == presentCapacity) {
        presentCapacity = presentCapacity ? presentCapacity * 2 : 4096;
        presents = static_cast<Present*>(realloc(presents, presentCapacity * sizeof(Present)));
        if (presents == NULL) abort();
    }
    Present* p = &presents[presentCount++];
    p->presentedAt = at;
    p->workNs = frameStartedAt > 0 ? at - frameStartedAt : 0;
    p->rssKilobytes = residentKilobytes();
    real(renderer);
    frameStartedAt = nowNs(CLOCK_MONOTONIC);
    presentThreadCpuNs = nowNs(CLOCK_THREAD_CPUTIME_ID);
}

extern "C" void SDL_Delay(Uint32 ms) {
    static void (*real)(Uint32);
    if (real == NULL) real = reinterpret_cast<void (*)(Uint32)>(realSymbol("SDL_Delay"));
    if (fastMode()) {
        // At least a millisecond, so a pacer that sleeps 0 ms while it waits does not spin.
        __atomic_add_fetch(&skippedNs, (long long)(ms > 0 ? ms : 1) * 1000000LL, __ATOMIC_RELAXED);
    } else {
        real(ms);
    }
    frameStartedAt = nowNs(CLOCK_MONOTONIC);
}

static long long skipped() { return __atomic_load_n(&skippedNs, __ATOMIC_RELAXED); }

extern "C" Uint64 SDL_GetPerformanceCounter() {
    static Uint64 (*real)(), (*frequency)();
    if (real == NULL) {
        real = reinterpret_cast<Uint64 (*)()>(realSymbol("SDL_GetPerformanceCounter"));
        frequency = reinterpret_cast<Uint64 (*)()>(realSymbol("SDL_GetPerformanceFrequency"));
    }
    return real() + (Uint64)((long double)skipped() * (long double)frequency() / 1e9L);
}

extern "C" Uint32 SDL_GetTicks() {
    static Uint32 (*real)();
    if (real == NULL) real = reinterpret_cast<Uint32 (*)()>(realSymbol("SDL_GetTicks"));
    return real() + (Uint32)(skipped() / 1000000LL);
}

extern "C" Uint64 SDL_GetTicks64() {
    static Uint64 (*real)();
    if (real == NULL) real = reinterpret_cast<Uint64 (*)()>(realSymbol("SDL_GetTicks64"));
    return real() + (Uint64)(skipped() / 1000000LL);
}

__attribute__((destructor)) static void writeReport() {
    const char* path = getenv("GV_PROBE_OUT");
    if (path == NULL || *path == '\0') return;
    FILE* out = fopen(path, "w");
    if (out == NULL) return;
    fprintf(out, "exit %lld skipped %lld present_thread_cpu %lld\n", nowNs(CLOCK_MONOTONIC), skipped(),
            presentThreadCpuNs);
    for (size_t i = 0; i < presentCount; ++i)
        fprintf(out, "%lld %lld %ld\n", presents[i].presentedAt, presents[i].workNs, presents[i].rssKilobytes);
    fclose(out);
}
