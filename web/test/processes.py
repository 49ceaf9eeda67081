"""The tests' own child processes (servers, browsers, drivers, displays), stopped by handle."""
import subprocess


def stop(proc):
    """Ends our own child: asked first, then made to."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(15)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(10)
