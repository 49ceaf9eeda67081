"""The page served as docs/web.md says (scripts/serve: precompressed files, Content-Encoding),
on 127.0.0.1 and a free port, for as long as a test needs it; stopped by its own handle."""
import os
import re
import subprocess
import time
import urllib.request

from processes import stop

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve")


class Server:
    def __init__(self, folder, log_path, port=0):
        self.folder = folder
        self.log = open(log_path, "a")
        self.proc = subprocess.Popen(["python3", SERVE, folder, "--bind", "127.0.0.1", "--port", str(port)],
                                     stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.proc.stdout.readline()
        match = re.search(r":(\d+)/$", line.strip())
        if not match:
            self.stop()
            raise RuntimeError(f"scripts/serve did not start: {line!r}")
        self.port = int(match.group(1))
        self.base = f"http://127.0.0.1:{self.port}"
        deadline = time.time() + 10
        while True:
            try:
                urllib.request.urlopen(self.base + "/index.html", timeout=2).read()
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.05)

    def stop(self):
        stop(self.proc)
        self.log.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()
