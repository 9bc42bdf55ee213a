#!/usr/bin/env python3
"""Makes the README's pictures of the main screens from the game itself, on a virtual display of
1280x720, into docs/screenshots/: the main menu, the drive at its start and the garage."""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
from virtualdisplay import VirtualDisplay  # noqa: E402

SCREENS = [("menu", []), ("drive", ["--scene", "World"]), ("garage", ["--scene", "TrainsChanger"])]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "app", "tubeline"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with VirtualDisplay(1280, 720) as display:
        env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
        for name, extra in SCREENS:
            with tempfile.TemporaryDirectory(prefix="tubeline-shot-") as data:
                path = os.path.join(args.out, name + ".png")
                # A fixed seed and frame count, so the same game makes the same pictures.
                command = [args.game, "--data-dir", data, "--seed", "1", "--frames", "90", "--screenshot", path] + extra
                subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                print(path)


if __name__ == "__main__":
    main()
