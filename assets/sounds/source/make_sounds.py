#!/usr/bin/python3
"""Remakes the game's MP3 files, or measures them. Installs the Debian packages that it is missing."""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

PACKAGES = ["python3-numpy", "python3-scipy"]
PACKAGES_TO_MAKE = ["libfluidsynth3", "musescore-general-soundfont-lossless", "festival", "festvox-us-slt-hts",
                    "htsengine", "lame"]
PACKAGES_TO_CHECK = ["libsdl2-mixer-2.0-0", "pocketsphinx", "pocketsphinx-en-us"]


def is_installed(package):
    query = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}\n", package], capture_output=True, text=True)
    return "installed" in query.stdout.split()


def install(packages):
    missing = [package for package in packages if not is_installed(package)]
    if missing:
        apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
        subprocess.run([*apt, "update"], check=True)
        subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="measure all the files instead of making them")
    parser.add_argument("names", nargs="*", help="the sounds to make, without .mp3 (default: all)")
    arguments = parser.parse_args()
    if arguments.check and arguments.names:
        parser.error("--check measures all the files, and takes no names")
    install(PACKAGES + (PACKAGES_TO_CHECK if arguments.check else PACKAGES_TO_MAKE))

    # These need the packages, so they cannot be imported any sooner.
    import catalogue
    import measure

    if arguments.check:
        sys.exit(0 if measure.check_all() else 1)
    sounds = {sound.name: sound for sound in catalogue.SOUNDS}
    if unknown := [name for name in arguments.names if name not in sounds]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    with ProcessPoolExecutor() as pool:
        for name in pool.map(catalogue.Sound.make, [sounds[name] for name in arguments.names or sounds]):
            print(name)


if __name__ == "__main__":
    main()
