"""The game's page as an app, in headless Chromium: installable, offline after a first visit,
updated as a whole, deaf to its address, turned on its side and back, a progress bar while it
loads, and a page of its own for a browser too old to run it.

Each check serves its own copy of the page (scripts/serve on a port of its own, so its own
origin: its own storage, service worker and caches).
"""
import json
import os
import re
import shutil
import struct
import subprocess
import time

from harness import check, figures, open_browser, page_errors
from pictures import difference
from server import Server

HERE = os.path.dirname(os.path.abspath(__file__))
RELEASE = os.path.join(HERE, "..", "release.py")
SAVE_KEY = "gloamvale.save"
# Pictures of the same live title: the demon does not bob there, but the house banner may be
# caught mid-fade.
MOST_FAR_PIXELS_LIVE = 0.03
ABOVE_BANNER = (0, 1172)
NEW_GAME = (0, -215)  # the title's new-game button, in canvas units (origin centre, y up)


def canvas_point(x, y, width, height):
    scale = min(width / 720, height / 1280)
    return width / 2 + x * scale, height / 2 - y * scale


def wait_for(b, expression, timeout=30, what=None):
    """Evaluates `expression` until it is truthy; returns its value."""
    deadline = time.time() + timeout
    while True:
        value = b.evaluate(expression)
        if value:
            return value
        if time.time() > deadline:
            raise TimeoutError(f"{what or expression} did not happen in {timeout}s")
        b.pump(0.2)


def open_title(b, url, timeout=60):
    since = len(b.console)
    b.navigate(url)
    _, line = b.wait_console("FIRST_FRAME", timeout=timeout, since=since)
    return float(line.split()[1])


def listed_files(folder):
    with open(os.path.join(folder, "sw.js")) as f:
        text = f.read()
    version = json.loads(re.search(r"const VERSION = (\"[^\"]*\");", text).group(1))
    return version, [path for path, _ in json.loads(re.search(r"const FILES = (\[.*?\]);", text, re.S).group(1))]


# Once the worker controls the page and holds every file of its version.
KEPT = """(async () => {
  if (!navigator.serviceWorker.controller) return '';
  const names = await caches.keys();
  const mine = names.filter((n) => n.startsWith('gloamvale-'));
  if (mine.length !== 1) return '';
  const kept = await (await caches.open(mine[0])).keys();
  return kept.length >= %d ? mine[0] : '';
})()"""


def wait_kept(b, folder):
    version, files = listed_files(folder)
    name = wait_for(b, KEPT % len(files), timeout=60, what="the offline copy")
    return name == "gloamvale-" + version


def storage(b):
    return b.evaluate("JSON.stringify(Object.keys(localStorage).sort().map((k) => [k, localStorage.getItem(k)]))")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


class AppPage:
    def __init__(self, game_dir, driver_base, out, desktop):
        self.game_dir, self.driver_base, self.out, self.desktop = game_dir, driver_base, out, desktop
        self.log = os.path.join(out, "http.log")
        self._save = None

    def real_save(self):
        """A save the game made: the driver's page plays to one against its own storage."""
        if self._save is None:
            b = open_browser("app-save")
            since = len(b.console)
            b.navigate(f"{self.driver_base}/index.html?script=web/save_before_reload.gv&store=browser")
            b.wait_console("SCRIPT_DONE status=0", timeout=120, since=since)
            self._save = b.evaluate(f"localStorage.getItem('{SAVE_KEY}')")
            b.close()
        if not self._save or not self._save.startswith("gloamvale-save"):
            raise RuntimeError(f"the driver's page made no save: {self._save!r}")
        return self._save

    def put_save(self, b):
        b.evaluate(f"localStorage.setItem('{SAVE_KEY}', {json.dumps(self.real_save())})")
        return storage(b)

    # -- installable ---------------------------------------------------------------------------

    def installable(self):
        with open(os.path.join(self.game_dir, "manifest.webmanifest")) as f:
            manifest = json.load(f)
        icons = {(i["sizes"], i.get("purpose", "any")): i["src"] for i in manifest["icons"]}
        sized = all(png_size(os.path.join(self.game_dir, src)) == tuple(int(n) for n in sizes.split("x"))
                    for (sizes, _), src in icons.items())
        check("the manifest names the game, standalone, portrait, with its colours and a start",
              manifest.get("name") and manifest.get("short_name") and manifest.get("start_url")
              and manifest.get("display") in ("standalone", "fullscreen") and manifest.get("orientation") == "portrait"
              and manifest.get("theme_color") and manifest.get("background_color"),
              {k: manifest.get(k) for k in ("short_name", "display", "orientation", "start_url")})
        check("icons at 192 and 512 px, a maskable one among them, each the size it says",
              ("192x192", "any") in icons and ("512x512", "any") in icons and any(p == "maskable" for _, p in icons) and sized,
              sorted(icons))
        with Server(self.game_dir, self.log) as server:
            b = open_browser("app-install", 390, 844)
            open_title(b, f"{server.base}/index.html")
            errors = b.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
            check("Chromium finds the page installable", errors == [], errors)
            links = json.loads(b.evaluate("""JSON.stringify({
              touch: (document.querySelector('link[rel=apple-touch-icon]') || {}).href,
              favicon: (document.querySelector('link[rel=icon][type="image/png"]') || {}).href,
              theme: (document.querySelector('meta[name=theme-color]') || {}).content})"""))
            touch = png_size(os.path.join(self.game_dir, links["touch"].split("/", 3)[3])) if links["touch"] else None
            check("an apple-touch-icon (180 px), a favicon drawn from our art and the theme colour",
                  touch == (180, 180) and links["favicon"] and "data:" not in links["favicon"] and links["theme"], links)
            b.close()

    # -- offline ---------------------------------------------------------------------------------

    def offline(self):
        server = Server(self.game_dir, self.log)
        b = open_browser("app-offline")
        url = f"{server.base}/index.html"
        try:
            open_title(b, url)
            check("the service worker keeps every file of the version", wait_kept(b, self.game_dir))
            b.pump(1.5)
            online = b.screenshot(os.path.join(self.out, "offline-before.png"))
            title = b.evaluate("document.title")
        finally:
            server.stop()
        open_title(b, url)
        b.pump(1.5)
        offline = b.screenshot(os.path.join(self.out, "offline-after.png"))
        far, _ = difference(online, offline, ABOVE_BANNER)
        figures["offline_title_far_pixels"] = round(far, 5)
        check("with the server gone, a reload draws the same title", far <= MOST_FAR_PIXELS_LIVE and b.evaluate("document.title") == title,
              f"{far:.3%} of pixels far off")
        check("no page errors offline", not page_errors(b), page_errors(b)[:3])
        b.close()

    # -- update ----------------------------------------------------------------------------------

    def next_build(self, site, into):
        """The page of the next build: index.html and index.js changed, the app made again."""
        shutil.rmtree(into, ignore_errors=True)
        shutil.copytree(site, into)
        with open(os.path.join(into, "index.html")) as f:
            html = f.read()
        with open(os.path.join(into, "index.html"), "w") as f:
            f.write(html.replace("</head>", '<meta name="test-build" content="next">\n</head>', 1))
        with open(os.path.join(into, "index.js"), "a") as f:
            f.write("\n// the next build\n")
        subprocess.run(["python3", RELEASE, into], check=True, capture_output=True)

    def update(self):
        site = os.path.join(self.out, "update-site")
        shutil.rmtree(site, ignore_errors=True)
        os.makedirs(site)
        _, files = listed_files(self.game_dir)
        for name in files + ["sw.js"]:
            for path in (name, name + ".gz"):
                if os.path.exists(os.path.join(self.game_dir, path)):
                    os.makedirs(os.path.dirname(os.path.join(site, path)), exist_ok=True)
                    shutil.copy2(os.path.join(self.game_dir, path), os.path.join(site, path))
        following = os.path.join(self.out, "update-next")
        self.next_build(site, following)
        old_version, _ = listed_files(site)
        new_version, _ = listed_files(following)
        which = """(async () => JSON.stringify({
          html: !!document.querySelector('meta[name=test-build]'),
          js: (await (await fetch('index.js')).text()).includes('the next build'),
          banner: !document.getElementById('update').hidden,
          caches: (await caches.keys()).filter((n) => n.startsWith('gloamvale-')).sort()}))()"""
        with Server(site, self.log) as server:
            b = open_browser("app-update")
            url = f"{server.base}/index.html"
            open_title(b, url)
            wait_kept(b, site)
            saved = self.put_save(b)
            # The next build lands on the server.
            for root, _, names in os.walk(following):
                for name in names:
                    source = os.path.join(root, name)
                    target = os.path.join(site, os.path.relpath(source, following))
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copy2(source, target)
            open_title(b, url)
            wait_for(b, "!document.getElementById('update').hidden", timeout=60, what="the new-version notice")
            seen = json.loads(b.evaluate(which))
            check("a new build is fetched whole beside the old one, and the player is told",
                  not seen["html"] and not seen["js"] and seen["banner"]
                  and seen["caches"] == sorted(["gloamvale-" + old_version, "gloamvale-" + new_version]), seen)
            notice = b.evaluate("document.getElementById('update').innerText")
            check("the new-version notice speaks both languages", re.search(r"[\u3040-\u30ff]", notice) and "new version" in notice, notice)
            open_title(b, url)
            b.pump(1.0)
            seen = json.loads(b.evaluate(which))
            check("until the new version takes over, every file is the old version's",
                  not seen["html"] and not seen["js"] and seen["banner"], seen)
            since = len(b.console)
            b.evaluate("document.querySelector('#update .restart').click()")
            b.wait_console("FIRST_FRAME", timeout=60, since=since)
            wait_for(b, "!!document.querySelector('meta[name=test-build]')", timeout=10, what="the new version")
            seen = json.loads(b.evaluate(which))
            check("on the player's word the new version takes over whole, and the old copy is gone",
                  seen["html"] and seen["js"] and not seen["banner"] and seen["caches"] == ["gloamvale-" + new_version], seen)
            check("the save is untouched by the update", storage(b) == saved)
            check("no page errors through the update", not page_errors(b), page_errors(b)[:3])
            b.close()

    # -- links -----------------------------------------------------------------------------------

    LINKS = [
        "?script=web/save_before_reload.gv&store=browser",  # replaced a save, once
        "?script=whole_game.gv",
        "?store=browser",
        "?store=memory",
        "?script=../../../etc/passwd",
        "?%73cript=web%2Fsave_before_reload.gv&%73tore=browser",
        "?script=web/damaged_save.gv&store=browser",
        "?script=web/save_refused.gv&script=web/save_before_reload.gv&store=browser",
        "?script=web/save_before_reload.gv&store=browser#store=browser",
        "#script=web/save_before_reload.gv&store=browser",
        "?x=" + "A" * 4000,
    ]

    def links(self):
        with Server(self.game_dir, self.log) as server:
            b = open_browser("app-links")
            open_title(b, f"{server.base}/index.html")
            saved = self.put_save(b)
            changed = []
            for query in self.LINKS:
                since = len(b.console)
                try:
                    open_title(b, f"{server.base}/index.html{query}")
                except TimeoutError:
                    changed.append(query[:60] + " (no title)")
                    continue
                b.pump(1.0)
                lines = [x[2] for x in b.console[since:]]
                if storage(b) != saved or any("SCRIPT_DONE" in line or ".gv:" in line for line in lines):
                    changed.append(query[:60])
            check(f"the game's page plays its title for {len(self.LINKS)} links with scripts and stores in them, "
                  "and the save stays byte for byte", not changed, changed)
            check("no page errors on those links", not page_errors(b), page_errors(b)[:3])
            b.close()

    # -- turning ---------------------------------------------------------------------------------

    FITTED = """new Promise((done) => requestAnimationFrame(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), turn = document.getElementById('turn');
      done(JSON.stringify({left: r.left, top: r.top, width: r.width, height: r.height, pixels: [c.width, c.height],
        canvasShown: getComputedStyle(c).visibility === 'visible', card: !turn.hidden, text: turn.innerText,
        viewport: [innerWidth, innerHeight], ratio: devicePixelRatio}));
    }))"""

    def fitted(self, b):
        return json.loads(b.evaluate(self.FITTED))

    @staticmethod
    def fills(r):
        """The canvas as large as the viewport allows at 9:16, in its middle, SDL's pixels with it."""
        width, height = r["viewport"]
        scale = min(width / 720, height / 1280)
        return (abs(r["width"] - 720 * scale) <= 1 and abs(r["height"] - 1280 * scale) <= 1
                and abs(r["left"] + r["width"] / 2 - width / 2) <= 1 and abs(r["top"] + r["height"] / 2 - height / 2) <= 1
                and abs(r["pixels"][0] - r["width"] * r["ratio"]) <= 2 and abs(r["pixels"][1] - r["height"] * r["ratio"]) <= 2)

    # Full screen asked for, counted: a click from the DevTools protocol is no user gesture the
    # browser would grant it for.
    FULLSCREEN_COUNTED = """
    window.fullscreenAsked = 0;
    Element.prototype.requestFullscreen = function () { window.fullscreenAsked++; return Promise.resolve(); };
    """
    FULLSCREEN_BUTTON = """JSON.stringify((() => {
      const button = document.getElementById('fullscreen'), r = button.getBoundingClientRect();
      const c = document.getElementById('canvas').getBoundingClientRect();
      return {shown: !button.hidden, width: r.width, height: r.height,
              clear: r.top >= c.bottom || r.bottom <= c.top || r.left >= c.right || r.right <= c.left};
    })())"""

    def turning(self):
        width, height = 390, 844
        b = open_browser("app-turn", width, height)
        b.set_viewport(width, height, scale=3, mobile=True)
        b.enable_touch()
        b.call("Page.addScriptToEvaluateOnNewDocument", source=self.FULLSCREEN_COUNTED)
        open_title(b, f"{self.game_base}/index.html")
        button = json.loads(b.evaluate(self.FULLSCREEN_BUTTON))
        b.evaluate("document.getElementById('fullscreen').click()")
        asked = b.evaluate("window.fullscreenAsked")
        check("full screen on request: a button of at least 44 px beside the picture, never over it",
              button["shown"] and min(button["width"], button["height"]) >= 44 and button["clear"] and asked == 1,
              dict(button, asked=asked))
        b.pump(1.5)
        before = b.screenshot(os.path.join(self.out, "turn-before.png"))
        b.set_viewport(height, width, scale=3, mobile=True)
        turned = self.fitted(b)
        b.pump(0.5)
        b.screenshot(os.path.join(self.out, "turn-landscape.png"))
        check("turned to landscape, the phone is asked, in both languages, to turn back",
              turned["card"] and not turned["canvasShown"] and re.search(r"[\u3040-\u30ff]", turned["text"])
              and "turn your phone" in turned["text"], {k: turned[k] for k in ("card", "canvasShown", "text")})
        b.set_viewport(width, height, scale=3, mobile=True)
        back = self.fitted(b)
        check("turned back, the canvas fills the phone again within a frame", self.fills(back) and not back["card"]
              and back["canvasShown"], back)
        b.pump(1.0)
        after = b.screenshot(os.path.join(self.out, "turn-after.png"))
        far, _ = difference(before, after, ABOVE_BANNER)
        check("turned back, the title is drawn as before", far <= MOST_FAR_PIXELS_LIVE, f"{far:.3%} of pixels far off")
        b.tap_touch(*canvas_point(*NEW_GAME, width, height))
        b.pump(2.5)
        far, _ = difference(after, b.screenshot(os.path.join(self.out, "turn-hall.png")))
        check("after the turns a tap on new game lands on it", far > 0.2, f"{far:.1%} of pixels changed")
        # A wide window tall enough for 44 px taps (a desktop, a tablet) keeps the letterbox.
        b.set_viewport(1600, 1000, scale=1, mobile=False)
        wide = self.fitted(b)
        check("a wide window letterboxes the canvas, refitted within a frame", self.fills(wide) and not wide["card"], wide)
        check("no page errors while turning", not page_errors(b), page_errors(b)[:3])
        b.close()

    # -- loading ---------------------------------------------------------------------------------

    PROGRESS_WATCH = """
    window.progressSeen = [];
    new MutationObserver((changes) => changes.forEach((c) => window.progressSeen.push(Number(c.target.getAttribute('aria-valuenow')))))
      .observe(document, {subtree: true, attributes: true, attributeFilter: ['aria-valuenow']});
    """

    def progress(self):
        with Server(self.game_dir, self.log) as server:
            b = open_browser("app-progress")
            b.call("Page.addScriptToEvaluateOnNewDocument", source=self.PROGRESS_WATCH)
            # A phone's network: 9 Mbit/s down, 40 ms away.
            b.call("Network.enable")
            b.call("Network.emulateNetworkConditions", offline=False, latency=40,
                   downloadThroughput=9e6 / 8, uploadThroughput=2e6 / 8)
            b.navigate(f"{server.base}/index.html")
            wait_for(b, "document.querySelector('#loading .percent') && document.querySelector('#loading .percent').textContent", 10)
            label = b.evaluate("document.getElementById('loading').innerText")
            _, line = b.wait_console("FIRST_FRAME", timeout=120)
            figures["title_first_frame_ms_9mbit"] = float(line.split()[1])
            seen = b.evaluate("window.progressSeen")
            hidden = b.evaluate("document.getElementById('loading').hidden")
            check("while loading, a progress bar in both languages fills up, and is gone at the title",
                  seen and seen == sorted(seen) and seen[-1] == 100 and any(0 < v < 100 for v in seen) and hidden
                  and re.search(r"[\u3040-\u30ff]", label) and "Loading" in label, f"{seen[:12]}...; {label!r}")
            b.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)
            b.close()
            # A mid-range phone's CPU (4x slower), reported: the first visit and the next one.
            b = open_browser("app-cpu")
            b.call("Emulation.setCPUThrottlingRate", rate=4)
            first = open_title(b, f"{server.base}/index.html")
            wait_kept(b, self.game_dir)
            again = open_title(b, f"{server.base}/index.html")
            figures["title_first_frame_ms_cpu4x"] = {"first_visit": first, "next_visit": again}
            print(f"title's first frame with the CPU slowed 4x: {first:.0f} ms (first visit), {again:.0f} ms (next)", flush=True)
            b.close()

    def too_old(self):
        # Without the WebAssembly exceptions the game is built with.
        b = open_browser("app-too-old", extra_args=["--js-flags=--no-wasm-legacy-eh"])
        b.navigate(f"{self.game_base}/index.html")
        wait_for(b, "!document.getElementById('notice').hidden", 20, "the too-old page")
        text = b.evaluate("document.getElementById('notice').innerText")
        fetched = b.evaluate("performance.getEntriesByType('resource').map((e) => e.name).filter((n) => /index\\.(js|wasm|data)/.test(n)).length")
        check("a browser that cannot run the game is told so, in both languages, and downloads nothing more",
              re.search(r"[\u3040-\u30ff]", text) and "cannot run the game" in text and fetched == 0 and not page_errors(b),
              f"{text!r}; {fetched} game files fetched")
        b.close()


def steps(game_dir, driver_base, out, desktop, game_base):
    page = AppPage(game_dir, driver_base, out, desktop)
    page.game_base = game_base
    return [("installable", page.installable), ("offline", page.offline), ("update", page.update),
            ("links", page.links), ("turning", page.turning), ("progress", page.progress), ("too old", page.too_old)]
