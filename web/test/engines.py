"""The other two engines a phone uses, from Debian: Firefox ESR (the engine of Firefox on
Android), driven over WebDriver BiDi (its --remote-debugging-port, no extra driver), and WebKitGTK
(the engine of Safari), driven by WebKitWebDriver with its MiniBrowser. Both run under a private
Xvfb display: neither draws WebGL headless.

In each: the whole-game walkthrough played in the driver's page, and a save made before a reload
continued after it. Chromium's own checks (installability, the service worker, turning, the
progress bar) are in web_test.py and app_page.py; docs/web.md says which engine does which.
"""
import json
import os
import shutil
import socket
import subprocess
import time
import urllib.error
import urllib.request

from cdp import WebSocket
from harness import check, figures
from processes import stop

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WINDOW = (720, 1280)
FIREFOX_PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.sessionstore.resume_from_crash": False,
}


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Display:
    """A private X display (Xvfb picks a free number and tells it)."""

    def __init__(self, log):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1400x24", "-nolisten", "tcp"],
                                     pass_fds=(write,), stdout=log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            stop(self.proc)
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def env(self):
        return dict(os.environ, DISPLAY=self.name)


class Firefox:
    name = "Firefox"

    def __init__(self, display, out):
        profile = os.path.join(out, "firefox-profile")
        shutil.rmtree(profile, ignore_errors=True)
        os.makedirs(profile)
        with open(os.path.join(profile, "user.js"), "w") as f:
            for key, value in FIREFOX_PREFS.items():
                f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        port = free_port()
        self.log = open(os.path.join(out, "firefox.log"), "w")
        self.proc = subprocess.Popen(["firefox-esr", "--no-remote", "--profile", profile, f"--remote-debugging-port={port}",
                                      "--width", str(WINDOW[0]), "--height", str(WINDOW[1]), "about:blank"],
                                     env=display.env(), stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.time() + 60
        while True:
            try:
                self.ws = WebSocket(f"ws://127.0.0.1:{port}/session")
                break
            except OSError:
                if time.time() > deadline or self.proc.poll() is not None:
                    raise RuntimeError("Firefox's WebDriver BiDi did not answer (see firefox.log)")
                time.sleep(0.2)
        self.next_id = 0
        self.version = self.call("session.new", capabilities={})["capabilities"]["browserVersion"]
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]

    def call(self, method, timeout=60, **params):
        self.next_id += 1
        self.ws.sock.settimeout(timeout)
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def navigate(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="none")

    def evaluate(self, expression, timeout=60):
        result = self.call("script.evaluate", timeout=timeout, expression=expression,
                           target={"context": self.context}, awaitPromise=True)
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression[:60]}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def close(self):
        try:
            self.call("browser.close", timeout=15)
        except Exception:
            pass
        self.ws.close()
        stop(self.proc)
        self.log.close()


class WebKit:
    name = "WebKit"

    def __init__(self, display, out):
        port = free_port()
        self.log = open(os.path.join(out, "webkit.log"), "w")
        self.proc = subprocess.Popen(["WebKitWebDriver", f"--port={port}"], env=display.env(),
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.base = f"http://127.0.0.1:{port}"
        deadline = time.time() + 30
        while True:
            try:
                self.request("GET", "/status", timeout=5)
                break
            except OSError:
                if time.time() > deadline or self.proc.poll() is not None:
                    raise RuntimeError("WebKitWebDriver did not answer (see webkit.log)")
                time.sleep(0.2)
        # "eager": a navigation returns once the page is parsed, not when the game has started.
        session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "pageLoadStrategy": "eager",
            "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": ["--automation"]}}}})
        self.session = f"/session/{session['sessionId']}"
        self.version = session["capabilities"]["browserVersion"]
        self.request("POST", self.session + "/window/rect", {"width": WINDOW[0], "height": WINDOW[1]})
        # A call made while the page plays a script in one go may wait for all of it: after 10 s
        # it fails, and script_result asks again.
        self.request("POST", self.session + "/timeouts", {"script": 10_000, "pageLoad": 60_000})

    def request(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError(f"{method} {path}: {e.read().decode(errors='replace')[:300]}") from None

    def navigate(self, url):
        try:
            self.request("POST", self.session + "/url", {"url": url}, timeout=90)
        except (OSError, RuntimeError) as e:  # still loading: script_result waits for the page
            print(f"WebKit: navigating to {url} answered {e}", flush=True)

    def evaluate(self, expression, timeout=60):
        return self.request("POST", self.session + "/execute/sync", {"script": f"return ({expression});", "args": []},
                            timeout=min(timeout, 90))

    def close(self):
        try:
            self.request("DELETE", self.session, timeout=15)
        except Exception:
            pass
        stop(self.proc)
        self.log.close()


PRINTED = "window.reloading ? '' : (window.driverPrinted || []).join('\\n')"


def script_result(engine, timeout):
    """Waits for the driver script the page plays; returns its printed lines and its status."""
    deadline = time.time() + timeout
    while True:
        try:
            printed = engine.evaluate(PRINTED, timeout=max(5, deadline - time.time())) or ""
        except (OSError, RuntimeError):  # the page was busy for the whole call, or went away
            printed = ""
        if "SCRIPT_DONE" in printed:
            lines = printed.splitlines()
            status = int(next(line for line in lines if line.startswith("SCRIPT_DONE")).split("status=")[1].split()[0])
            return lines, status
        if time.time() > deadline:
            raise TimeoutError(f"no SCRIPT_DONE in {timeout}s; last printed: {printed[-300:]!r}")
        time.sleep(0.5)


def passed(lines, status):
    summary = next((line for line in reversed(lines) if line.strip().endswith(" failed") and " passed, " in line), "")
    failures = [line for line in lines if ".gv:" in line and not line.startswith("FRAMES ")][:3]
    return status == 0 and summary.endswith(" 0 failed"), f"{summary}; {failures}" if failures else summary


def play(engine, driver_base, engine_name):
    start = time.time()
    engine.navigate(f"{driver_base}/index.html?script=whole_game.gv")
    ok, detail = passed(*script_result(engine, timeout=900))
    seconds = round(time.time() - start, 1)
    figures.setdefault("engines", {})[engine_name] = {"version": engine.version, "walkthrough_seconds": seconds}
    check(f"{engine_name} {engine.version}: the whole-game walkthrough passes in the page", ok, f"{detail}; {seconds} s")
    engine.navigate(f"{driver_base}/index.html?script=web/save_before_reload.gv&store=browser")
    ok, detail = passed(*script_result(engine, timeout=180))
    check(f"{engine_name}: a save is made in the browser's storage", ok, detail)
    # A real reload, the address turned to the script that continues first.
    engine.evaluate("(history.replaceState(null, '', 'index.html?script=web/continue_after_reload.gv&store=browser'),"
                    " window.reloading = true, setTimeout(() => location.reload(), 0), true)")
    ok, detail = passed(*script_result(engine, timeout=180))
    check(f"{engine_name}: after a reload the save is continued", ok, detail)


def steps(driver_base, out):
    def each(kind):
        def step():
            with open(os.path.join(out, "xvfb.log"), "a") as log:
                display = Display(log)
                try:
                    engine = kind(display, out)
                    try:
                        play(engine, driver_base, kind.name)
                    finally:
                        engine.close()
                finally:
                    stop(display.proc)
        return step
    return [("firefox", each(Firefox)), ("webkit", each(WebKit))]
