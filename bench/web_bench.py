#!/usr/bin/env python3
"""The page's frames with the CPU slowed 4x, as on a phone (Chromium's Emulation.setCPUThrottlingRate).

    web_bench.py GAME_PAGE DRIVER_PAGE OUTDIR [RUNS]

Serves each page folder as the game is served (scripts/serve, through web/test/server.py). Over
RUNS runs (3 by default), each in a fresh browser profile with the CPU slowed 4x from before the
page loads:
- the whole-game walkthrough played by the driver's page, every frame timed by the page;
- live play by touch on the game's page: the title's first frame after navigation, then new
  game, the hall and its right door's close-up, the frames of that play timed by the page, and
  the time from the start of the frame that takes the new-game touch until the page first shows
  the house, that frame out (SCENE_SHOWN), as the desktop's tap to the house is timed;
- the page's memory at the end of each (MEMORY): the most the heap ever took from the wasm
  memory, what is in use, and the wasm memory's size (it starts at the build's initial size);
and prints min / median / max of each figure over the runs, with the targets (at most 1 % of
frames over 33.3 ms, none over 50 ms; the title's first frame within 1.0 s; the house within the
title's 0.2 s wait and one frame, 233 ms). Figures also go to OUTDIR/web-bench.json. It only
reports: a benchmark, not a test.
"""
import json
import os
import re
import shutil
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "test"))
from cdp import Browser  # noqa: E402
from server import Server  # noqa: E402

GAME_FOLDER, DRIVER_FOLDER, OUT = sys.argv[1:4]
RUNS = int(sys.argv[4]) if len(sys.argv) > 4 else 3
GAME = DRIVER = None  # the pages' addresses, once served
SLOWDOWN = 4
NEW_GAME_POINT = (360, 900)      # the title's new-game button, in a 720x1280 viewport
RIGHT_DOOR_POINT = (600, 550)    # the hall's right door (canvas 240, 90)
FRAMES = re.compile(r"FRAMES n=(\d+) worst=([\d.,]*) ms over33=(\d+)(?: at=(\S*))?")
MEMORY = re.compile(r"MEMORY peak_heap=(\d+) in_use=(\d+) wasm=(\d+)")
MB = 1024 * 1024


def memory_of(lines):
    match = next((m for m in map(MEMORY.search, lines) if m), None)
    if match is None:
        raise RuntimeError("the page did not say its memory")
    peak, in_use, wasm = (int(v) / MB for v in match.groups())
    return {"peak_heap_mb": peak, "heap_in_use_mb": in_use, "wasm_memory_mb": wasm}


def slowed_browser(name):
    path = os.path.join(OUT, "web-bench-" + name)
    shutil.rmtree(path, ignore_errors=True)
    b = Browser(path, log_path=path + ".chromium.log")
    b.set_viewport(720, 1280)
    b.call("Emulation.setCPUThrottlingRate", rate=SLOWDOWN)
    return b


def frames_of(line):
    match = FRAMES.search(line or "")
    if not match:
        return None
    worst = [float(v) for v in match.group(2).split(",") if v]
    n, over = int(match.group(1)), int(match.group(3))
    return {"frames": n, "over_33ms": over, "share_over_33ms": over / max(n, 1), "worst_ms": worst[0] if worst else 0.0,
            "worst_five_ms": worst, "after": (match.group(4) or "").split(",")}


def walkthrough(run):
    b = slowed_browser(f"walk{run}")
    since = len(b.console)
    b.navigate(f"{DRIVER}/index.html?script=whole_game.gv")
    _, done = b.wait_console("SCRIPT_DONE", timeout=1800, since=since)
    lines = [x[2] for x in b.console[since:]]
    b.close()
    figures = frames_of(next((line for line in lines if line.startswith("FRAMES ")), ""))
    if figures is None or "status=0" not in done:
        raise RuntimeError(f"the walkthrough did not finish in the page: {done}")
    figures.update(memory_of(lines))
    return figures


def live_play(run):
    b = slowed_browser(f"play{run}")
    b.enable_touch()
    b.navigate(f"{GAME}/index.html")
    _, first = b.wait_console("FIRST_FRAME", timeout=120)
    b.pump(2.0)
    b.tap_touch(*NEW_GAME_POINT)
    b.pump(3.0)
    b.tap_touch(*RIGHT_DOOR_POINT)
    b.pump(2.0)
    since = len(b.console)
    b.evaluate("Module._gv_frame_times()")
    _, line = b.wait_console("FRAMES ", since=since, timeout=30)
    b.evaluate("Module._gv_memory()")
    b.wait_console("MEMORY ", since=since, timeout=30)
    lines = [x[2] for x in b.console]
    b.close()
    figures = frames_of(line)
    figures["title_first_frame_ms"] = float(first.split()[1])
    shown = next((line for line in lines if line.startswith("SCENE_SHOWN gamegamen ")), "")
    times = re.search(r"at=([\d.]+) tap_frame=([\d.]+)", shown)
    if times is None:
        raise RuntimeError(f"the page never showed the house after a tap: {shown!r}")
    figures["tap_to_house_ms"] = float(times.group(1)) - float(times.group(2))
    figures.update(memory_of(lines[since:]))
    return figures


def spread(values):
    return {"min": min(values), "median": statistics.median(values), "max": max(values)}


def main():
    global GAME, DRIVER
    os.makedirs(OUT, exist_ok=True)
    started = time.time()
    walks, plays = [], []
    with Server(GAME_FOLDER, os.path.join(OUT, "serve-game.log")) as game, \
            Server(DRIVER_FOLDER, os.path.join(OUT, "serve-driver.log")) as driver:
        GAME, DRIVER = game.base, driver.base
        for run in range(1, RUNS + 1):
            walks.append(walkthrough(run))
            plays.append(live_play(run))
            print(f"run {run}: walkthrough {walks[-1]}; live play {plays[-1]}", flush=True)
    report = {"cpu_slowdown": SLOWDOWN, "runs": RUNS}
    for name, runs in (("walkthrough", walks), ("live_play", plays)):
        report[name] = {key: spread([r[key] for r in runs])
                        for key in ("frames", "over_33ms", "share_over_33ms", "worst_ms", "peak_heap_mb", "heap_in_use_mb", "wasm_memory_mb")}
    report["title_first_frame_ms"] = spread([p["title_first_frame_ms"] for p in plays])
    report["tap_to_house_ms"] = spread([p["tap_to_house_ms"] for p in plays])
    with open(os.path.join(OUT, "web-bench.json"), "w") as f:
        json.dump({"summary": report, "walkthrough_runs": walks, "live_play_runs": plays}, f, indent=2)
    print(f"The page, CPU slowed {SLOWDOWN}x, {RUNS} runs (min / median / max); targets: at most 1 % of frames over 33.3 ms "
          f"and none over 50 ms, the title's first frame within 1.0 s, the house within 233 ms of the tap")
    def mmm(s, digits=1):
        return f"{s['min']:.{digits}f} / {s['median']:.{digits}f} / {s['max']:.{digits}f}"
    for name in ("walkthrough", "live_play"):
        s = report[name]
        print(f"  {name}: frames {s['frames']['median']:.0f}; over 33.3 ms {mmm(s['over_33ms'], 0)} ({s['share_over_33ms']['max']:.2%} at most); "
              f"worst {mmm(s['worst_ms'])} ms; heap peak {mmm(s['peak_heap_mb'])} MB, in use at the end {mmm(s['heap_in_use_mb'])} MB, "
              f"wasm memory {mmm(s['wasm_memory_mb'], 0)} MB")
    print(f"  title's first frame after navigation: {mmm(report['title_first_frame_ms'], 0)} ms")
    print(f"  new game's touch to the house shown: {mmm(report['tap_to_house_ms'], 0)} ms")
    print(f"web_bench: {time.time() - started:.0f} s; figures in {os.path.join(OUT, 'web-bench.json')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
