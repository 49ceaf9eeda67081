"""The page out of sight, and a second copy of the game on the same save.

- hidden behind a second tab, the game runs no frames and has kept its resume point (never as a
  save); in front again it goes on from the same frame;
- a second tab of the game finds the save's lock held: it says so, takes no save or resume point
  of its own, and the first copy keeps saving; the same without Web Locks (a page served from an
  address that is not secure), through the heartbeat in localStorage.
"""
import base64
import json
import os

from harness import check, open_browser, page_errors
import harness

CORRIDOR = (0, -315)  # the hall's way into the ground-floor corridor (its lower half: the demon stands over the rest)
SAVE = (-60, 590)     # the menu's save button
# What a page served from an address that is not secure lacks.
NO_WEB_LOCKS = "Object.defineProperty(Navigator.prototype, 'locks', {get: function () { return undefined; }, configurable: true});"


def canvas_point(x, y, width=720, height=1280):
    scale = min(width / 720, height / 1280)
    return width / 2 + x * scale, height / 2 - y * scale


def game_frame(b, session=None):
    return evaluate(b, "Module._gv_game_frame()", session)


def heard(b, text, since, timeout=10):
    """Whether a console line with `text` comes, from either tab, after line `since`."""
    try:
        b.wait_console(text, timeout=timeout, since=since)
        return True
    except TimeoutError:
        return False


def evaluate(b, expression, session=None):
    result = b.call("Runtime.evaluate", session, expression=expression, returnByValue=True, awaitPromise=True)
    return result.get("result", {}).get("value")


def tap(b, x, y, session=None):
    """A mouse click, moved there first: SDL presses where the pointer last moved to."""
    b.call("Input.dispatchMouseEvent", session, type="mouseMoved", x=x, y=y)
    for kind in ("mousePressed", "mouseReleased"):
        b.call("Input.dispatchMouseEvent", session, type=kind, x=x, y=y, button="left", clickCount=1)


def saved(b):
    return evaluate(b, "localStorage.getItem('gloamvale.save') || ''")


def test_hidden(game, new_game):
    b = open_browser("hidden")
    b.navigate(f"{game}/index.html")
    b.wait_console("FIRST_FRAME", timeout=60)
    b.pump(1.0)
    tap(b, *new_game)
    b.pump(2.5)
    tap(b, *canvas_point(*CORRIDOR))  # progress: the corridor seen, never saved
    b.pump(0.5)
    running = [game_frame(b)]
    b.pump(1.0)
    running.append(game_frame(b))
    check("the game runs its frames while in sight", running[1] - running[0] >= 15, f"frames {running}")
    front = b.call("Target.createTarget", url="about:blank")["targetId"]
    b.pump(0.5)
    state = evaluate(b, "document.visibilityState")
    hidden = [game_frame(b)]
    b.pump(3.0)
    hidden.append(game_frame(b))
    check("behind a second tab the page is hidden and runs no game frames", state == "hidden" and hidden[0] == hidden[1],
          f"{state}, frames {hidden}")
    save = saved(b)
    kept = "resume0\t2" in save and "resume18\t1" in save and "saved0\t2" not in save
    check("the hidden page has kept its resume point, and not as a save", kept, save.replace("\n", " ")[:120])
    b.call("Target.closeTarget", targetId=front)
    b.pump(1.0)
    back = game_frame(b)
    check("in front again it goes on from the same frame", back > hidden[1] and hidden[1] - running[1] <= 20,
          f"{running[1]} before hiding, {hidden[1]} hidden, {back} a second after")
    check("no page errors around hiding", not page_errors(b), page_errors(b)[:3])
    b.close()


def test_second_copy(game, new_game, web_locks=True):
    b = open_browser("second-copy" if web_locks else "second-copy-no-locks")
    how = "" if web_locks else " (no Web Locks: the heartbeat)"
    if not web_locks:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=NO_WEB_LOCKS)
    b.navigate(f"{game}/index.html")
    b.wait_console("FIRST_FRAME", timeout=60)
    b.pump(1.0)
    since = len(b.console)
    second = b.call("Target.createTarget", url="about:blank")["targetId"]
    session = b.call("Target.attachToTarget", targetId=second, flatten=True)["sessionId"]
    b.call("Runtime.enable", session)
    b.call("Page.enable", session)
    b.call("Emulation.setDeviceMetricsOverride", session, width=720, height=1280, deviceScaleFactor=1, mobile=False)
    if not web_locks:
        b.call("Page.addScriptToEvaluateOnNewDocument", session, source=NO_WEB_LOCKS)
    b.call("Page.navigate", session, url=f"{game}/index.html")
    b.wait_console("FIRST_FRAME", timeout=60, since=since)
    check("a second tab of the game finds the save held by the first" + how,
          heard(b, "another copy of the game has the save open", since))
    b.pump(1.0)
    shot = b.call("Page.captureScreenshot", session, format="png")["data"]
    with open(os.path.join(harness.OUT, f"second-copy-title{'' if web_locks else '-no-locks'}.png"), "wb") as f:
        f.write(base64.b64decode(shot))
    # The second copy plays, and its save is refused: the first copy's save is never overwritten.
    tap(b, *new_game, session=session)
    b.pump(2.5)
    tap(b, *canvas_point(*CORRIDOR), session=session)
    b.pump(0.5)
    since = len(b.console)
    tap(b, *canvas_point(*SAVE), session=session)
    check("the second copy's save is refused" + how, heard(b, "save failed", since))
    check("the second copy takes no save and no resume point of its own" + how,
          "resume0\t2" not in saved(b) and "saved0\t2" not in saved(b), saved(b)[:80])
    b.call("Target.closeTarget", targetId=second)
    b.pump(1.0)
    tap(b, *new_game)
    b.pump(2.5)
    tap(b, *canvas_point(*CORRIDOR))
    b.pump(1.0)
    check("the first copy keeps its save as before" + how, "resume0\t2" in saved(b), saved(b)[:80])
    # A reload asks for the save while the page it replaces may still hold it: it must get it.
    b.reload()
    b.wait_console("FIRST_FRAME", timeout=60, since=len(b.console))
    b.pump(3.0)
    state = evaluate(b, "Module.saveLock")
    check("a reloaded page holds the save again" + how, state in ("held", "heartbeat"), state)
    check("no page errors with two copies" + how, not page_errors(b), page_errors(b)[:3])
    b.close()


def steps(game, new_game):
    return [("hidden", lambda: test_hidden(game, new_game)),
            ("second copy", lambda: test_second_copy(game, new_game)),
            ("second copy without web locks", lambda: test_second_copy(game, new_game, web_locks=False))]
