#!/usr/bin/env python3
"""Measures the start-up time and the memory of the real game, which it plays with the mouse in real time."""

import argparse
import os
import queue
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import contextmanager
from pathlib import Path

HERE = Path(__file__).resolve().parent
WIDTH, HEIGHT = 1024, 768


class RealGame:
    def __init__(self, process):
        self.process = process
        self.lines = queue.Queue()
        threading.Thread(target=lambda: [self.lines.put(line.strip()) for line in process.stderr], daemon=True).start()

    def await_line(self, wanted):
        try:
            while self.lines.get(timeout=10) != wanted:
                pass
        except queue.Empty:
            sys.exit(f'the game never printed "{wanted}"')

    def megabytes(self, figure):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(rf"{figure}:\s*(\d+) kB", status)[1]) / 1024


@contextmanager
def launch(build):
    with tempfile.TemporaryDirectory() as data:
        command = [build / "sprinkle-works", "--size", f"{WIDTH}x{HEIGHT}", "--verbose"]
        environment = {"SDL_AUDIODRIVER": "dummy", **os.environ, "XDG_DATA_HOME": data}
        with subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True) as process:
            try:
                game = RealGame(process)
                game.await_line("First frame")
                yield game
            finally:
                process.terminate()


def start_up_seconds(build):
    start = time.monotonic()
    with launch(build):
        return time.monotonic() - start


def play(script):
    buttons = {"down": ["mousedown", "1"], "move": [], "up": ["mouseup", "1"], "tap": ["click", "1"]}
    for command, *values in (line.split() for line in script.splitlines() if line and line[0] != "#"):
        if command == "wait":
            time.sleep(float(values[0]))
        else:
            pointer = ["mousemove", values[0], str(HEIGHT - int(values[1]))] if values else []
            subprocess.run(["xdotool", *pointer, *buttons[command]], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--games", type=int, default=5, help="whole games to play, at nearly ten minutes each")
    parser.add_argument("--build", type=Path, default=HERE.parents[1] / "build/release",
                        help="the folder of the built game (default: build/release)")
    parser.add_argument("--here", action="store_true", help=f"use this display, which must be {WIDTH}x{HEIGHT}")
    options = parser.parse_args()
    if not (options.build / "sprinkle-works").is_file():
        parser.error(f"{options.build} holds no build of the game")
    if not options.here:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", f"-screen 0 {WIDTH}x{HEIGHT}x24 -noreset", *sys.argv, "--here"])

    starts = [start_up_seconds(options.build) for _ in range(7)]
    print(f"start to first frame: {statistics.median(starts):.2f} s (median; at most {max(starts):.2f} s)", flush=True)
    with launch(options.build) as game:
        for number in range(1, options.games + 1):
            play((HERE / "whole_game.replay").read_text())
            game.await_line("scene Screen11")
            game.await_line("scene Splash")
            print(f"after game {number}: {game.megabytes('VmRSS'):.1f} MB, at the peak {game.megabytes('VmHWM'):.1f} MB",
                  flush=True)


if __name__ == "__main__":
    main()
