#!/usr/bin/env python3
"""The game's frame rate on its screens, as a new user with no graphics card would see it.

Starts a virtual display of 1280x720 (Xvfb), runs a bare clear-and-swap loop on it and then the
game on each screen for a fixed number of frames with vsync off, and prints frames per second,
processor time per frame (every thread: the software renderer draws on threads of its own) and the
ratio of each screen's frame time to the loop's (with --runs, the median run of each), and the machine's
load average, since other work on a shared machine slows the software renderer. Then the start-up: from launch to the first frame
shown, the median of several runs. Mesa's software renderer gets LP_NUM_THREADS=2 unless told
otherwise, the smallest machine the game should serve.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCREENS = {"menu": None, "world": "World", "garage": "TrainsChanger", "location": "LocationPreview"}
HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.join(HERE, "..", "..", "build")
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from virtualdisplay import VirtualDisplay  # noqa: E402


def run(command, env):
    """Runs one measured program; returns (seconds to its first frame, frames, seconds, cpu seconds)."""
    started = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    first_frame = None
    stats = None
    for line in process.stdout:
        if line.startswith("first-frame") and first_frame is None:
            first_frame = time.perf_counter() - started
        elif line.startswith("frame-stats"):
            stats = dict(part.split("=") for part in line.split()[1:])
    error = process.stderr.read()
    if process.wait() != 0 or first_frame is None:
        sys.exit(f"fps: {' '.join(command)} failed:\n{error}")
    if stats is None:
        return first_frame, 0, 0.0, 0.0
    return first_frame, int(stats["frames"]), float(stats["seconds"]), float(stats["cpu-seconds"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", type=int, default=300, help="frames timed on each screen (default 300)")
    parser.add_argument("--threads", default="2", help="LP_NUM_THREADS for Mesa's software renderer; 'all' leaves it unset")
    parser.add_argument("--screens", default=",".join(SCREENS), help="which of menu, world, garage, location (default all)")
    parser.add_argument("--runs", type=int, default=1, help="runs of each screen; the median run counts (default 1)")
    parser.add_argument("--startup-runs", type=int, default=10, help="launches for the start-up median (default 10)")
    parser.add_argument("--game", default=os.path.join(BUILD, "app", "tubeline"))
    parser.add_argument("--clear-swap", default=os.path.join(BUILD, "bench", "clear_swap"))
    parser.add_argument("--on-this-display", action="store_true",
                        help="measure on $DISPLAY (a real desktop, a graphics card) instead of a virtual one")
    parser.add_argument("--msaa", help="passed on to the game: samples a pixel (default: chosen by the driver)")
    args = parser.parse_args()

    env = dict(os.environ, vblank_mode="0", SDL_AUDIODRIVER="dummy")
    if args.threads != "all":
        env["LP_NUM_THREADS"] = args.threads
    display = None
    if not args.on_this_display:
        display = VirtualDisplay(1280, 720).__enter__()
        env["DISPLAY"] = display.name
    data_root = tempfile.mkdtemp(prefix="tubeline-fps-")
    try:
        def game(extra, frames):
            data = tempfile.mkdtemp(dir=data_root)
            command = [args.game, "--data-dir", data, "--vsync", "off", "--frame-stats", "--frames", str(frames)]
            if args.msaa is not None:
                command += ["--msaa", args.msaa]
            return run(command + extra, env)

        def median_run(measure):
            # By processor time per frame, the figure least moved by other work on the machine.
            runs = sorted((measure() for _ in range(max(1, args.runs))), key=lambda r: r[3] / max(r[1], 1))
            return runs[len(runs) // 2]

        warm = 10  # the game's and the loop's warm-up frames, untimed
        names = args.screens.split(",")
        for name in names:
            if name not in SCREENS:
                sys.exit(f"fps: no screen '{name}' (menu, world, garage, location)")
        load_before = os.getloadavg()[0]
        floor = median_run(lambda: run([args.clear_swap, "--frames", str(args.frames)], env))
        results = [("clear-swap", floor)]
        for name in names:
            extra = ["--scene", SCREENS[name]] if SCREENS[name] else []
            results.append((name, median_run(lambda: game(extra, warm + args.frames))))
        load_after = os.getloadavg()[0]

        threads = "all cores" if args.threads == "all" else f"LP_NUM_THREADS={args.threads}"
        runs = f", median of {args.runs} runs" if args.runs > 1 else ""
        print(f"Frame rate at 1280x720, {threads}, vsync off, {args.frames} frames after {warm} of warm-up{runs}"
              f" (load average {load_before:.1f} before, {load_after:.1f} after, on {os.cpu_count()} cores)")
        floor_time = floor[2] / floor[1]
        for name, (_, frames, seconds, cpu) in results:
            frame_time = seconds / frames
            print(f"{name:<10} {1.0 / frame_time:8.1f} fps {frame_time * 1000:7.2f} ms/frame  cpu {cpu / frames * 1000:7.2f}"
                  f" ms/frame  {frame_time / floor_time:6.2f} x clear-and-swap")

        launches = [game([], 1)[0] for _ in range(max(1, args.startup_runs))]
        bare = run([args.clear_swap, "--frames", "1"], env)[0]
        print(f"start-up to the first frame: {statistics.median(launches):.3f} s (median of {len(launches)};"
              f" the bare window's {bare:.3f} s)")
    finally:
        shutil.rmtree(data_root, ignore_errors=True)
        if display:
            display.__exit__(None, None, None)


if __name__ == "__main__":
    main()
