#!/usr/bin/env python3
"""The game played as a person plays it, through real X input (xdotool) on a virtual display: the
main menu, the start button, the loading bar, the drive's first seconds with the throttle up,
Escape for the pause window, its menu button, and the main menu again. A screenshot (F12, the
game's own) is taken at each step, and each is checked to show what that step should: the start
button on the menu, the sky over the drive, a drive that moved, the pause window's green continue
and red menu buttons over the dimmed drive, the menu back."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import pngread  # noqa: E402
from virtualdisplay import VirtualDisplay  # noqa: E402

GO = (88 / 255, 204 / 255, 99 / 255)  # the start and continue buttons' green (Palette::Go)
DANGER = (0.92, 0.34, 0.30)  # the pause window's menu button (Palette::Danger)
NEUTRAL = (0.87, 0.90, 0.95)  # an advert's close button (Palette::Neutral)


def near(c, target, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(c, target))


def button(picture, colour, x0=0, x1=None):
    """Where a button of that colour is between x0 and x1, and how much of it: (count, x, y),
    sampled every 4 pixels; its body fades to nine tenths of the colour at the bottom."""
    count = sx = sy = 0
    for y in range(0, picture.height, 4):
        for x in range(x0, x1 or picture.width, 4):
            c = picture.at(x, y)
            if near(c, colour, 0.09) or near(c, tuple(v * 0.9 for v in colour), 0.09):
                count, sx, sy = count + 1, sx + x, sy + y
    return (count, sx // count, sy // count) if count else (0, 0, 0)


def green_button(picture):
    return button(picture, GO)


def average(picture, x0, y0, x1, y1):
    total, n = [0.0, 0.0, 0.0], 0
    for y in range(y0, y1, 3):
        for x in range(x0, x1, 3):
            c = picture.at(x, y)
            total = [t + v for t, v in zip(total, c)]
            n += 1
    return tuple(t / n for t in total)


def difference(a, b):
    """Mean difference of two pictures over their middle, 0..1."""
    total, n = 0.0, 0
    for y in range(a.height // 4, 3 * a.height // 4, 6):
        for x in range(a.width // 4, 3 * a.width // 4, 6):
            total += max(abs(p - q) for p, q in zip(a.at(x, y), b.at(x, y)))
            n += 1
    return total / n


class Player:
    def __init__(self, game, display, data):
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self.data = data
        self.shots = os.path.join(data, "screenshots")
        # The game's own lines are kept, to be shown when a step fails.
        self.log = os.path.join(data, "game.log")
        self.game = subprocess.Popen([game, "--data-dir", data], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=open(self.log, "w"))
        self.window = self.xdotool("search", "--sync", "--name", "^Tubeline$").split()[0]
        self.xdotool("windowfocus", "--sync", self.window)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True, text=True).stdout

    def key(self, name, hold=0.0):
        self.xdotool("keydown", name)
        time.sleep(max(hold, 0.1))
        self.xdotool("keyup", name)

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.2)  # the game sees the pointer arrive, then the press
        self.xdotool("mousedown", "1")
        time.sleep(0.15)
        self.xdotool("mouseup", "1")

    def screenshot(self, step):
        before = set(os.listdir(self.shots)) if os.path.isdir(self.shots) else set()
        self.key("F12")
        # Generous: under the sanitizers on a small machine a frame can take a good part of a second.
        for _ in range(600):
            now = set(os.listdir(self.shots)) if os.path.isdir(self.shots) else set()
            if now - before:
                path = os.path.join(self.shots, sorted(now - before)[0])
                time.sleep(0.2)  # written whole
                keep = os.path.join(self.data, f"{step}.png")
                shutil.copy(path, keep)
                return pngread.read(keep)
            time.sleep(0.05)
        raise SystemExit(f"play: no screenshot at the step '{step}'")

    def wait_for(self, step, shows, timeout):
        """Screenshots until one shows what the step should (shows(picture) is true), or the time is up."""
        end = time.monotonic() + timeout
        while True:
            picture = self.screenshot(step)
            if shows(picture) or time.monotonic() > end:
                return picture
            time.sleep(0.3)

    def quit(self):
        self.game.terminate()  # SDL turns it into the window's quit
        return self.game.wait(timeout=90)


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message)
    return condition


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", default=os.path.join(HERE, "..", "..", "..", "build", "app", "tubeline"))
    parser.add_argument("--keep", help="a folder to keep the screenshots in")
    args = parser.parse_args()
    if not shutil.which("xdotool"):
        sys.exit("play: xdotool is needed (scripts/install-deps.sh installs it)")
    data = tempfile.mkdtemp(prefix="tubeline-play-")
    good = True
    try:
        with VirtualDisplay(1280, 720) as display:
            player = Player(args.game, display.name, data)
            has_start = lambda picture: green_button(picture)[0] > 150  # noqa: E731
            menu = player.wait_for("1-menu", has_start, 30)
            count, x, y = green_button(menu)
            good &= check(count > 150 and x > menu.width // 2, f"the menu shows its start button (at {x},{y})")

            def sky_over(picture):
                top = average(picture, picture.width // 3, 5, 2 * picture.width // 3, picture.height // 12)
                return top[2] > top[0] and top[2] > 0.5

            player.click(x, y)
            drive = player.wait_for("2-drive", sky_over, 60)  # through the loading bar into the world
            good &= check(sky_over(drive), "the drive shows the sky at the top")
            good &= check(not near(drive.at(x, y), GO, 0.09), "the start button is gone")

            player.key("Up", hold=1.5)  # the throttle
            moving = player.screenshot("3-moving")
            good &= check(difference(drive, moving) > 0.02, f"the train moved (difference {difference(drive, moving):.3f})")

            third = lambda picture: (picture.width // 3, 2 * picture.width // 3)  # noqa: E731
            paused = lambda picture: button(picture, DANGER, *third(picture))[0] > 60  # noqa: E731
            player.key("Escape")
            pause = player.wait_for("4-pause", paused, 20)
            good &= check(button(pause, GO, *third(pause))[0] > 150, "the pause window shows its continue button")
            count, mx, my = button(pause, DANGER, *third(pause))
            good &= check(count > 60, f"and its menu button (at {mx},{my})")
            corner = average(pause, pause.width - 120, pause.height - 120, pause.width - 20, pause.height - 20)
            good &= check(max(corner) < 0.45, "over the drive, dimmed")

            # Leaving a drive may show an advert first (by chance, as the game is set up); a person
            # closes it with its button in the top right corner.
            def advert(picture):
                return button(picture, NEUTRAL, picture.width - 160)[0] > 60 and not has_start(picture)

            player.click(mx, my)
            back = player.wait_for("5-menu-again", lambda p: has_start(p) or advert(p), 30)
            if advert(back):
                _, cx, cy = button(back, NEUTRAL, back.width - 160)
                print(f"     an advert came first; closing it (at {cx},{cy})")
                player.click(cx, cy)
                back = player.wait_for("6-menu-after-advert", has_start, 30)
            good &= check(has_start(back), "the menu button led back to the main menu")
            good &= check(player.quit() == 0, "the game quits cleanly")
    finally:
        if not good and os.path.exists(os.path.join(data, "game.log")):
            with open(os.path.join(data, "game.log")) as log:
                print("the game's last lines:\n" + "".join(log.readlines()[-40:]))
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            for name in os.listdir(data):
                if name.endswith(".png"):
                    shutil.copy(os.path.join(data, name), args.keep)
        shutil.rmtree(data, ignore_errors=True)
    sys.exit(0 if good else 1)


if __name__ == "__main__":
    main()
