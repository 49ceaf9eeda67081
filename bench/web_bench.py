#!/usr/bin/env python3
"""The page's frames with the CPU slowed 4x, as on a phone (Chromium's Emulation.setCPUThrottlingRate).

    web_bench.py GAME_PAGE DRIVER_PAGE OUTDIR [RUNS]

Serves each page folder as the game is served (scripts/serve, through web/test/server.py). Over
RUNS runs (3 by default), each in a fresh browser profile with the CPU slowed 4x from before the
page loads:
- the whole-game walkthrough played by the driver's page, every frame timed by the page;
- live play by touch on the game's page: the title's first frame after navigation, then new
  game, the hall and its right door's close-up, the frames of that play timed by the page;
and prints min / median / max of each figure over the runs, with the targets (at most 1 % of
frames over 33.3 ms, none over 50 ms; the title's first frame within 1.0 s). Figures also go to
OUTDIR/web-bench.json. It only reports: a benchmark, not a test.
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
    b.close()
    figures = frames_of(line)
    figures["title_first_frame_ms"] = float(first.split()[1])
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
        report[name] = {key: spread([r[key] for r in runs]) for key in ("frames", "over_33ms", "share_over_33ms", "worst_ms")}
    report["title_first_frame_ms"] = spread([p["title_first_frame_ms"] for p in plays])
    with open(os.path.join(OUT, "web-bench.json"), "w") as f:
        json.dump({"summary": report, "walkthrough_runs": walks, "live_play_runs": plays}, f, indent=2)
    print(f"The page, CPU slowed {SLOWDOWN}x, {RUNS} runs (min / median / max); targets: at most 1 % of frames over 33.3 ms "
          f"and none over 50 ms, the title's first frame within 1.0 s")
    for name in ("walkthrough", "live_play"):
        s = report[name]
        print(f"  {name}: frames {s['frames']['median']:.0f}; over 33.3 ms {s['over_33ms']['min']:.0f} / {s['over_33ms']['median']:.0f} / "
              f"{s['over_33ms']['max']:.0f} ({s['share_over_33ms']['max']:.2%} at most); worst {s['worst_ms']['min']:.1f} / "
              f"{s['worst_ms']['median']:.1f} / {s['worst_ms']['max']:.1f} ms")
    t = report["title_first_frame_ms"]
    print(f"  title's first frame after navigation: {t['min']:.0f} / {t['median']:.0f} / {t['max']:.0f} ms")
    print(f"web_bench: {time.time() - started:.0f} s; figures in {os.path.join(OUT, 'web-bench.json')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
