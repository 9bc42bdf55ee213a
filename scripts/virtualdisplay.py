"""A virtual X display (Xvfb) on a free display number, for the measures and the tests that need a
window: `with VirtualDisplay(1280, 720) as display:` gives the DISPLAY value to use. As a command,
`virtualdisplay.py WIDTH HEIGHT COMMAND...` runs the command on a display of its own and exits as it did.
Xvfb picks the number itself (-displayfd), so two started at once never race for the same one."""
import os
import shutil
import subprocess
import sys


class VirtualDisplay:
    def __init__(self, width, height):
        self.size = f"{width}x{height}x24"
        self.server = None
        self.name = None

    def __enter__(self):
        if not shutil.which("Xvfb"):
            raise SystemExit("Xvfb is needed (scripts/install-deps.sh installs it)")
        read_end, write_end = os.pipe()
        # -noreset: an X server resets when its last client leaves, and one that connects meanwhile is
        # turned away (SDL then falls back to an invisible window), as between two window tests.
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp",
                                        "-noreset"],
                                       pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            self.server.kill()
            raise SystemExit("Xvfb did not start")
        self.name = ":" + number.decode()
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()
        return False


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit("usage: virtualdisplay.py WIDTH HEIGHT COMMAND...")
    with VirtualDisplay(int(sys.argv[1]), int(sys.argv[2])) as display:
        code = subprocess.call(sys.argv[3:], env=dict(os.environ, DISPLAY=display.name))
    sys.exit(code)
