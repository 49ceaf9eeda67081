#!/usr/bin/env python3
"""Makes the page emcc wrote into FOLDER the game's app, after every link (cmake/web.cmake):

    release.py FOLDER

- links the manifest, the icons, the favicon and the theme colour in index.html, and turns on
  its service worker;
- copies web/app/manifest.webmanifest and web/app/icons/ beside it;
- writes sw.js from web/app/sw.js: the version (a digest of every file) and the list of files
  with their SHA-256, which the worker checks as it caches them;
- precompresses what compresses (FILE.gz beside FILE, gzip -9) for scripts/serve.

Run again on a changed folder, it gives the next version (make web-test makes its update so).
"""
import gzip
import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
APP = os.path.join(HERE, "app")
PAGE_FILES = ["index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest")
APP_HEAD = """<link rel="manifest" href="manifest.webmanifest">
<meta name="theme-color" content="#14111c">
<meta name="mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-status-bar-style" content="black-translucent">
<meta name="apple-mobile-web-app-title" content="Gloamvale">
<link rel="apple-touch-icon" href="icons/apple-touch-icon.png">
<link rel="icon" type="image/png" sizes="32x32" href="icons/favicon-32.png">
<link rel="icon" type="image/png" sizes="48x48" href="icons/favicon-48.png">"""


def make_app_page(folder):
    path = os.path.join(folder, "index.html")
    with open(path, encoding="utf-8") as f:
        html = f.read()
    if 'data-app="no"' in html:  # freshly linked; an app page already is one
        start = html.index("<!--APP-HEAD")
        end = html.index('<link rel="icon" href="data:,">', start) + len('<link rel="icon" href="data:,">')
        html = html[:start] + APP_HEAD + html[end:]
        html = html.replace('data-app="no"', 'data-app="yes"', 1)
        with open(path, "w", encoding="utf-8") as f:
            f.write(html)


def copy_app_files(folder):
    shutil.copyfile(os.path.join(APP, "manifest.webmanifest"), os.path.join(folder, "manifest.webmanifest"))
    icons = os.path.join(folder, "icons")
    shutil.rmtree(icons, ignore_errors=True)
    shutil.copytree(os.path.join(APP, "icons"), icons)
    return sorted("icons/" + name for name in os.listdir(icons))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def write_worker(folder, files):
    listed = [[name, digest(os.path.join(folder, name))] for name in files]
    version = hashlib.sha256(json.dumps(listed).encode()).hexdigest()[:16]
    with open(os.path.join(APP, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("@FILES@", json.dumps(listed, indent=0))
    with open(os.path.join(folder, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    return version


def precompress(folder, names):
    for name in names:
        if not name.endswith(COMPRESSED):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        # mtime 0: the same file gives the same bytes, build after build.
        with open(os.path.join(folder, name + ".gz"), "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))


def main(folder):
    make_app_page(folder)
    files = PAGE_FILES + copy_app_files(folder)
    version = write_worker(folder, files)
    precompress(folder, files + ["sw.js"])
    print(f"release: version {version}, {len(files)} files kept for offline play")


if __name__ == "__main__":
    main(sys.argv[1])
