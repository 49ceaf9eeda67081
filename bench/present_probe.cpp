// Watches a program from outside, loaded with LD_PRELOAD: when each frame was presented, how long
// the frame took as the player sees it (from the pacer's last sleep, or the previous present, until
// the present has returned: its work and its present), how long of that was the present itself,
// the resident memory at each present, the game time by then and the presenting thread's CPU
// time. Written at exit to the file named by GV_PROBE_OUT, so the game needs no hook of its own.
//
// With GV_PROBE_TAP="X Y W H SECONDS" it taps like a player: SECONDS after the first present, a
// left mouse press (and release) at canvas point X, Y (origin at the centre, y up) of a W x H
// canvas letterboxed into the window is put in the event queue, at the moment the program next
// asks SDL for its events. From then on it samples a grid of pixels over the upper half of the
// window before each present: the first present after the tap's own is the frame that shows
// what the tap led to as soon as its pixels differ from those of the tap's own frame. Both times
// are reported, so "tap to the next screen" is measured from the event to that present's return.
// The sampling reads pixels back, which only makes those frames slower.
//
// With GV_PROBE_FAST=1 the pacer's sleeps are skipped and SDL's clocks run ahead by what was
// skipped, so a paced walk of minutes plays in seconds while every frame's own work stays real.
// The game paces with SDL_Delay or SDL_WaitEventTimeout; a pacer that slept some other way would
// have its sleep counted as frame work (and not skipped), which makes the figures worse, never better.
#include <SDL.h>
#include <dlfcn.h>
#include <math.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

static const int kGrid = 4, kSamples = kGrid * kGrid;
// A channel moving by more than this is a new picture, not a dither or a blend's rounding.
static const int kPixelChange = 24;

typedef struct {
    long long presentedAt;  // CLOCK_MONOTONIC nanoseconds at the call
    long long frameNs;      // from the frame's start until the present returned
    long long presentNs;    // inside SDL_RenderPresent
    long long skippedNs;    // game time run ahead by then (fast mode)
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

static long long skipped();

// ---- The tap, and the frame that shows what it led to ----

static struct {
    int wanted;
    float x, y, canvasWidth, canvasHeight, afterSeconds;
    int pushed;
    long long pushedAt;          // when the press went into the queue
    int samplesTaken;            // 0: the tap's own frame not sampled yet
    Uint32 reference[kSamples];  // that frame's pixels
    long long answeredAt;        // the return of the first present whose pixels differ
} tap;
static SDL_Window* window;

static void readTapRequest() {
    static int read;
    if (read) return;
    read = 1;
    const char* value = getenv("GV_PROBE_TAP");
    if (value == NULL) return;
    tap.wanted = sscanf(value, "%f %f %f %f %f", &tap.x, &tap.y, &tap.canvasWidth, &tap.canvasHeight, &tap.afterSeconds) == 5;
}

static void pushTap() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float scale = fminf((float)w / tap.canvasWidth, (float)h / tap.canvasHeight);
    const int px = (int)lroundf((float)w * 0.5f + tap.x * scale), py = (int)lroundf((float)h * 0.5f - tap.y * scale);
    SDL_Event event;
    memset(&event, 0, sizeof event);
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    event.button.x = px;
    event.button.y = py;
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.state = SDL_PRESSED;
    tap.pushedAt = nowNs(CLOCK_MONOTONIC);
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    tap.pushed = 1;
}

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    static SDL_Window* (*real)(const char*, int, int, int, int, Uint32);
    if (real == NULL) real = reinterpret_cast<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>(realSymbol("SDL_CreateWindow"));
    SDL_Window* made = real(title, x, y, w, h, flags);
    if (window == NULL) window = made;
    return made;
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static int (*real)(SDL_Event*);
    if (real == NULL) real = reinterpret_cast<int (*)(SDL_Event*)>(realSymbol("SDL_PollEvent"));
    readTapRequest();
    if (tap.wanted && !tap.pushed && window != NULL && presentCount > 0 &&
        nowNs(CLOCK_MONOTONIC) + skipped() - presents[0].presentedAt - presents[0].skippedNs >= (long long)(tap.afterSeconds * 1e9f))
        pushTap();
    return real(event);
}

// Whether this frame's pixels, about to be presented, differ from those of the tap's own frame.
static int showsSomethingNew(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return 0;
    int differs = 0;
    for (int i = 0; i < kSamples; ++i) {
        // A grid over the upper half, away from the buttons and banner of the lower part.
        SDL_Rect at = {w * (1 + i % kGrid) / (kGrid + 1), h / 2 * (1 + i / kGrid) / (kGrid + 1), 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        if (tap.samplesTaken == 0) {
            tap.reference[i] = pixel;
            continue;
        }
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = (int)((pixel >> shift) & 0xff), b = (int)((tap.reference[i] >> shift) & 0xff);
            if (abs(a - b) > kPixelChange) differs = 1;
        }
    }
    ++tap.samplesTaken;
    return differs;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (real == NULL) real = reinterpret_cast<void (*)(SDL_Renderer*)>(realSymbol("SDL_RenderPresent"));
    const int answering = tap.pushed && tap.answeredAt == 0 && showsSomethingNew(renderer);
    const long long at = nowNs(CLOCK_MONOTONIC);
    if (presentCount == presentCapacity) {
        presentCapacity = presentCapacity ? presentCapacity * 2 : 4096;
        presents = static_cast<Present*>(realloc(presents, presentCapacity * sizeof(Present)));
        if (presents == NULL) abort();
    }
    Present* p = &presents[presentCount++];
    p->presentedAt = at;
    p->skippedNs = skipped();
    p->rssKilobytes = residentKilobytes();
    real(renderer);
    const long long done = nowNs(CLOCK_MONOTONIC);
    p->presentNs = done - at;
    p->frameNs = frameStartedAt > 0 ? done - frameStartedAt : 0;
    if (answering) tap.answeredAt = done;
    frameStartedAt = done;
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

// The pacer may also sleep waiting for an event with a timeout: the same as SDL_Delay for the
// probe (the frame starts when it returns; fast mode skips the wait, answering whether an event
// is there already).
extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static int (*real)(SDL_Event*, int);
    if (real == NULL) real = reinterpret_cast<int (*)(SDL_Event*, int)>(realSymbol("SDL_WaitEventTimeout"));
    int got = 0;
    if (fastMode()) {
        __atomic_add_fetch(&skippedNs, (long long)(timeout > 0 ? timeout : 1) * 1000000LL, __ATOMIC_RELAXED);
        got = SDL_PollEvent(event);
    } else {
        got = real(event, timeout);
    }
    frameStartedAt = nowNs(CLOCK_MONOTONIC);
    return got;
}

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
    fprintf(out, "exit %lld skipped %lld present_thread_cpu %lld tap %lld answered %lld\n", nowNs(CLOCK_MONOTONIC), skipped(),
            presentThreadCpuNs, tap.pushedAt, tap.answeredAt);
    for (size_t i = 0; i < presentCount; ++i)
        fprintf(out, "%lld %lld %lld %lld %ld\n", presents[i].presentedAt, presents[i].frameNs, presents[i].presentNs,
                presents[i].skippedNs, presents[i].rssKilobytes);
    fclose(out);
}
