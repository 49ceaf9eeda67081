#!/usr/bin/env python3
"""The browser build in real browsers, each page served by scripts/serve as docs/web.md says.

    web_test.py GAME_PAGE DRIVER_PAGE DESKTOP_GAME OUTDIR

GAME_PAGE is the game's page (make web: build-web/), DRIVER_PAGE the driver's page for the tests
(build-web-test/). Checks, each a PASS or FAIL line, then 'N passed, N failed' and the measured
figures (also in OUTDIR/figures.json):
- the first download (every file the game's page fetches, as served: gzip) within its budget,
  and no driver script in the game's data;
- driver scripts played in the driver's page: the whole-game walkthrough, and the title and the
  hall, whose pictures match the desktop's screenshots of the same moment;
- real play by touch (and by mouse): title -> new game -> the hall's first close-up, each
  picture matching the desktop's; the title's first frame; sound unlocked by the first tap;
- a save made before a reload is continued after it, and after a restart of the browser; a save
  the browser refuses says so and leaves the earlier save whole; persistent storage is asked for
  once the player has saved;
- a phone's viewport (390x844, touch) shows the whole canvas, and a tap there plays;
- the game's page as an app (app_page.py): installable, offline, updated whole, deaf to its
  address, turned to landscape and back, its progress bar, its page for a browser too old;
- the other engines a phone uses (engines.py): the walkthrough and a save across a reload in
  Firefox and in WebKit.
- out of sight and a second copy (out_of_sight.py): a page hidden behind a second tab runs no
  game frames, has kept its resume point and goes on from the same frame; a second tab of the
  game takes no save of its own.
"""
import gzip
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import app_page  # noqa: E402
import engines  # noqa: E402
import out_of_sight  # noqa: E402
from harness import check, configure, figures, open_browser, page_errors, results  # noqa: E402
from pictures import difference  # noqa: E402
from server import Server  # noqa: E402

GAME_DIR, DRIVER_DIR, DESKTOP, OUT = sys.argv[1:5]
GAME = DRIVER = None  # the two pages' addresses, once served
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")

DOWNLOAD_BUDGET = 3_000_000        # bytes: the first visit's files as served (gzip)
FRAME_BUDGET_MS = 1000.0 / 30
# Pictures of the same moment, drawn by two renderers (desktop SDL, browser WebGL): at most this
# share of pixels may differ by more than 48 in a channel, and the mean difference stays small.
MOST_FAR_PIXELS = 0.01
MOST_MEAN_DIFFERENCE = 2.0
# Live play is not frame-exact: the hall's demon bobs up and down, and where it is when the
# picture is taken varies by a few pixels. Any other screen is off by far more (half the pixels).
MOST_FAR_PIXELS_LIVE = 0.03
# Rows above the advert banner: real play shows the house banner, the driver's adverts do not.
ABOVE_BANNER = (0, 1172)
NEW_GAME_POINT = (360, 855)        # the title's new-game button, in a 720x1280 viewport (canvas y -215)
RIGHT_DOOR_CANVAS = (240, 90)      # the hall's right door, in canvas units (origin centre, y up)

STARTED = time.time()


def play_script(b, script, store=None, timeout=120):
    """Plays a driver script in the page; returns (console lines it printed, exit status)."""
    since = len(b.console)
    url = f"{DRIVER}/index.html?script={script}" + (f"&store={store}" if store else "")
    b.navigate(url)
    _, done = b.wait_console("SCRIPT_DONE", timeout=timeout, since=since)
    lines = [x[2] for x in b.console[since:]]
    return lines, int(done.split("status=")[1].split()[0])


def summary_line(lines):
    return next((line for line in reversed(lines) if re.fullmatch(r"\d+ passed, \d+ failed", line.strip())), None)


def check_script(b, name, script, store=None, timeout=120):
    lines, status = play_script(b, script, store, timeout)
    summary = summary_line(lines)
    failures = [line for line in lines if ".gv:" in line and not line.startswith("FRAMES ")][:3]
    check(name, status == 0 and summary and " 0 failed" in summary, f"{summary}; {failures}" if failures else summary)
    return lines


def desktop_screenshot(script, png):
    """The desktop game's driver picture at the end of `script` (headless, as make test runs it)."""
    wrapper = os.path.join(OUT, os.path.basename(png) + ".gv")
    with open(wrapper, "w") as f:
        f.write(f"include {os.path.abspath(script)}\nscreenshot {os.path.abspath(png)}\n")
    run = subprocess.run([DESKTOP, "--headless", "--script", wrapper], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise RuntimeError(f"desktop script {script} failed: {run.stdout}{run.stderr}")
    return png


def check_same_picture(name, web_png, desktop_png, rows=None, most_far=MOST_FAR_PIXELS):
    far, mean = difference(web_png, desktop_png, rows)
    figures[f"picture {name}"] = {"far_pixels": round(far, 5), "mean_difference": round(mean, 3)}
    check(f"{name} matches the desktop picture", far <= most_far and mean <= MOST_MEAN_DIFFERENCE,
          f"{far:.3%} of pixels far off, mean difference {mean:.2f}")


def canvas_point(x, y, width=720, height=1280):
    """Viewport point of a canvas point, for a letterboxed 720x1280 canvas."""
    scale = min(width / 720, height / 1280)
    return width / 2 + x * scale, height / 2 - y * scale


def audio_state(b):
    return b.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")


def test_download():
    """What a first visit downloads: every file the service worker keeps, and the worker, each
    as scripts/serve sends it (its .gz when there is one)."""
    with open(os.path.join(GAME_DIR, "sw.js")) as f:
        listed = json.loads(re.search(r"const FILES = (\[.*?\]);", f.read(), re.S).group(1))
    sizes = {}
    for name in [path for path, _ in listed] + ["sw.js"]:
        path = os.path.join(GAME_DIR, name)
        sizes[name] = os.path.getsize(path + ".gz" if os.path.exists(path + ".gz") else path)
    total = sum(sizes.values())
    figures["first_download_bytes"] = dict(sizes, total=total)
    big = ", ".join(f"{k} {v / 1e6:.2f} MB" for k, v in sizes.items() if v > 100_000)
    check("the first download is within 3.0 MB as served", total <= DOWNLOAD_BUDGET, f"{big}, total {total / 1e6:.2f} MB")
    # The game's page holds the game and nothing else: the data package's list of files.
    with open(os.path.join(GAME_DIR, "index.js")) as f:
        packed = re.findall(r'"filename":\s*"([^"]+)"', f.read())
    scripts = [name for name in packed if name.endswith(".gv") or name.startswith("/scripts")]
    check("the game's data holds no driver script", packed and not scripts, f"{len(packed)} files; {scripts[:3]}")


def test_driver_in_page(desktop):
    b = open_browser("driver")
    start = time.time()
    lines = check_script(b, "the whole-game walkthrough passes in the page", "whole_game.gv", timeout=900)
    figures["walkthrough_seconds"] = round(time.time() - start, 1)
    frames = next((line for line in lines if line.startswith("FRAMES ")), "")
    match = re.search(r"n=(\d+) worst=([\d.,]*) ms over33=(\d+) at=(\S*)", frames)
    if match:
        worst = [float(v) for v in match.group(2).split(",") if v]
        figures["walkthrough_frames"] = {"frames": int(match.group(1)), "worst_five_ms": worst,
                                         "over_33ms": int(match.group(3)), "after": match.group(4).split(",")}
        print(f"walkthrough frames: {match.group(1)}, worst five {worst} ms after {match.group(4)}, "
              f"{match.group(3)} over {FRAME_BUDGET_MS:.1f} ms (software WebGL)", flush=True)
    check("the walkthrough reports its frame times", match, frames)
    for name in ("title", "hall"):
        check_script(b, f"the {name} script passes in the page", f"web/{name}.gv")
        b.pump(0.5)
        shot = b.screenshot(os.path.join(OUT, f"script-{name}.png"))
        check_same_picture(f"the {name} (driver)", shot, desktop[name])
    check("no page errors while scripts play", not page_errors(b), page_errors(b)[:3])
    b.close()


def test_play(desktop, tap_kind):
    b = open_browser(f"play-{tap_kind}")
    if tap_kind == "touch":
        b.enable_touch()
    tap = b.tap_touch if tap_kind == "touch" else b.tap_mouse
    b.navigate(f"{GAME}/index.html")
    _, first = b.wait_console("FIRST_FRAME", timeout=60)
    first_ms = float(first.split()[1])
    if tap_kind == "touch":
        figures["title_first_frame_ms"] = first_ms
        # A budget, so reported, not asserted: bench/web-bench reports it against its 1.0 s target.
        print(f"the title's first frame: {first_ms:.0f} ms after navigation", flush=True)
    b.pump(2.0)
    title = b.screenshot(os.path.join(OUT, f"{tap_kind}-title.png"))
    before = audio_state(b)
    tap(*NEW_GAME_POINT)
    b.pump(2.5)
    after = audio_state(b)
    hall = b.screenshot(os.path.join(OUT, f"{tap_kind}-hall.png"))
    if tap_kind == "mouse":
        b.evaluate("document.getElementById('canvas').focus()")  # where the game's keys go
        b.press_key("Escape", "Escape", 27)  # quits a desktop window; a page plays on
    tap(*canvas_point(*RIGHT_DOOR_CANVAS))
    b.pump(1.5)
    door = b.screenshot(os.path.join(OUT, f"{tap_kind}-door.png"))
    if tap_kind == "touch":
        since = len(b.console)
        b.evaluate("Module._gv_frame_times()")
        _, live = b.wait_console("FRAMES ", since=since, timeout=10)
        match = re.search(r"n=(\d+) worst=([\d.,]*) ms over33=(\d+)", live)
        figures["live_play_frames"] = {"frames": int(match.group(1)), "worst_five_ms": [float(v) for v in match.group(2).split(",") if v],
                                       "over_33ms": int(match.group(3))}
        print(f"live play (title, hall, close-up): {live}", flush=True)
    if tap_kind == "touch":
        check_same_picture("the title (touch play)", title, desktop["title"], ABOVE_BANNER, MOST_FAR_PIXELS_LIVE)
        check("sound starts suspended and the first tap unlocks it", before == "suspended" and after == "running",
              f"{before} -> {after}")
    check_same_picture(f"the hall after a {tap_kind} tap on new game", hall, desktop["hall"], ABOVE_BANNER, MOST_FAR_PIXELS_LIVE)
    check_same_picture(f"the right door's close-up after a {tap_kind} tap" + (" (and Escape before it)" if tap_kind == "mouse" else ""),
                       door, desktop["door"], ABOVE_BANNER, MOST_FAR_PIXELS_LIVE)
    check(f"no page errors in {tap_kind} play", not page_errors(b), page_errors(b)[:3])
    b.close()


# The browser's answer to navigator.storage.persist, counted: a refusal, which must change
# nothing the player sees.
PERSIST_REFUSED = """
window.persistAsked = 0;
if (navigator.storage) navigator.storage.persist = function () { window.persistAsked++; return Promise.resolve(false); };
"""


def test_saves():
    name = "saves"
    b = open_browser(name)
    refused = b.call("Page.addScriptToEvaluateOnNewDocument", source=PERSIST_REFUSED)
    check_script(b, "the title plays against the browser's storage", "web/title.gv", "browser")
    asked_before = b.evaluate("window.persistAsked")
    check_script(b, "a save is made in the browser's storage", "web/save_before_reload.gv", "browser")
    asked_after = b.evaluate("window.persistAsked")
    check("persistent storage is asked for once the player has saved, and only once",
          asked_before == 0 and asked_after == 1, f"asked {asked_before} times before the save, {asked_after} after")
    b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=refused["identifier"])
    # A real reload: the page's address is turned to the continue script first.
    b.evaluate("history.replaceState(null, '', 'index.html?script=web/continue_after_reload.gv&store=browser')")
    since = len(b.console)
    b.reload()
    _, done = b.wait_console("SCRIPT_DONE", since=since, timeout=120)
    summary = summary_line([x[2] for x in b.console[since:]])
    check("after a reload the save is continued", "status=0" in done and summary and " 0 failed" in summary, summary)
    refusal = b.call("Page.addScriptToEvaluateOnNewDocument", source=(
        "Storage.prototype.setItem = function () {"
        " throw new DOMException('the quota has been exceeded', 'QuotaExceededError'); };"))
    check_script(b, "a save the browser refuses shows the failure notice", "web/save_refused.gv", "browser")
    b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=refusal["identifier"])
    b.close()
    b = open_browser(name, keep_profile=True)
    check_script(b, "after a browser restart the earlier save is whole and continues", "web/continue_after_reload.gv", "browser")
    b.evaluate("localStorage.setItem('gloamvale.save', 'not a save')")
    check_script(b, "an unreadable save is told of on the title", "web/damaged_save.gv", "browser")
    kept = b.evaluate("Object.keys(localStorage).filter(function (k) { return k.indexOf('gloamvale.save.corrupt-') === 0; })"
                      ".map(function (k) { return localStorage.getItem(k); }).join('|')")
    check("the unreadable save is kept aside, not lost", kept == "not a save", kept)
    check("no page errors around saves", not page_errors(b), page_errors(b)[:3])
    b.close()


def test_phone():
    width, height = 390, 844
    b = open_browser("phone", width, height)
    b.set_viewport(width, height, scale=3, mobile=True)
    b.enable_touch()
    b.navigate(f"{GAME}/index.html")
    b.wait_console("FIRST_FRAME", timeout=60)
    b.pump(2.0)
    rect = b.evaluate("JSON.stringify(document.getElementById('canvas').getBoundingClientRect())")
    r = json.loads(rect)
    inside = r["left"] >= -0.5 and r["top"] >= -0.5 and r["right"] <= width + 0.5 and r["bottom"] <= height + 0.5
    # The 9:16 picture letterboxed in the canvas must fit whole: the canvas covers the viewport.
    # The whole 9:16 canvas, as large as the viewport allows, in its middle.
    fills = abs(r["width"] - width) <= 1 or abs(r["height"] - height) <= 1
    centred = abs((r["left"] + r["right"]) / 2 - width / 2) <= 1 and abs((r["top"] + r["bottom"]) / 2 - height / 2) <= 1
    check("a 390x844 phone viewport shows the whole canvas", inside and fills and centred, rect)
    before = b.screenshot(os.path.join(OUT, "phone-title.png"))
    b.tap_touch(*canvas_point(0, -215, width, height))  # the new-game button
    b.pump(2.5)
    after = b.screenshot(os.path.join(OUT, "phone-hall.png"))
    far, _ = difference(before, after)
    check("a tap on the phone's new-game button starts the game", far > 0.2, f"{far:.1%} of pixels changed")
    b.close()


def main():
    global GAME, DRIVER
    configure(OUT)
    desktop = {
        "title": desktop_screenshot(os.path.join(SCRIPTS, "title.gv"), os.path.join(OUT, "desktop-title.png")),
        "hall": desktop_screenshot(os.path.join(SCRIPTS, "hall.gv"), os.path.join(OUT, "desktop-hall.png")),
    }
    door_script = os.path.join(OUT, "door.gv")
    with open(door_script, "w") as f:
        f.write(f"include {os.path.abspath(os.path.join(SCRIPTS, 'hall.gv'))}\n"
                f"tapat {RIGHT_DOOR_CANVAS[0]} {RIGHT_DOOR_CANVAS[1]}\nwait 1.5\n")
    desktop["door"] = desktop_screenshot(door_script, os.path.join(OUT, "desktop-door.png"))

    log = os.path.join(OUT, "http.log")
    with Server(GAME_DIR, log) as game, Server(DRIVER_DIR, log) as driver:
        GAME, DRIVER = game.base, driver.base
        steps = [("download", test_download), ("driver", lambda: test_driver_in_page(desktop)),
                 ("touch play", lambda: test_play(desktop, "touch")), ("mouse play", lambda: test_play(desktop, "mouse")),
                 ("saves", test_saves), ("phone", test_phone)]
        steps += app_page.steps(GAME_DIR, DRIVER, OUT, desktop, GAME)
        steps += engines.steps(DRIVER, OUT)
        steps += out_of_sight.steps(GAME, NEW_GAME_POINT)
        # WEB_TEST_ONLY=offline,update runs only the steps named (while working on them).
        only = [n.strip() for n in os.environ.get("WEB_TEST_ONLY", "").split(",") if n.strip()]
        for name, step in steps:
            if only and name not in only:
                continue
            start = time.time()
            try:
                step()
            except Exception as e:  # a step that cannot go on fails, and the others still run
                check(f"{name}: ran to the end", False, f"{type(e).__name__}: {e}")
            figures.setdefault("step_seconds", {})[name] = round(time.time() - start, 1)
    with open(os.path.join(OUT, "figures.json"), "w") as f:
        json.dump(figures, f, indent=2)
    print(json.dumps(figures, indent=2))
    passed, failed = sum(results), len(results) - sum(results)
    print(f"web-test: {time.time() - STARTED:.0f}s; pictures and figures in {OUT}")
    print(f"{passed} passed, {failed} failed", flush=True)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
