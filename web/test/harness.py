"""What every browser check shares: PASS/FAIL lines, the figures, Chromium profiles in OUT."""
import os
import shutil

from cdp import Browser

results = []
figures = {}
OUT = "."


def configure(out):
    global OUT
    OUT = out
    os.makedirs(out, exist_ok=True)


def check(name, ok, detail=""):
    results.append(bool(ok))
    print(("PASS " if ok else "FAIL ") + name + (f" ({detail})" if detail != "" else ""), flush=True)
    return ok


def open_browser(name, width=720, height=1280, keep_profile=False, extra_args=()):
    path = os.path.join(OUT, name)
    if not keep_profile:
        shutil.rmtree(path, ignore_errors=True)
    b = Browser(path, log_path=os.path.join(OUT, name + ".chromium.log"), extra_args=extra_args)
    b.set_viewport(width, height)
    return b


def page_errors(b):
    return [x[2] for x in b.console if x[1] == "exception" or "ABORT" in x[2] or "PAGE_ERROR" in x[2]]
