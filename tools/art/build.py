"""Makes the game's models or sounds. The build runs it; its output is not committed."""

import argparse
import importlib
import sys
from pathlib import Path

PACKAGES = {"models": ("figures", "city"), "sounds": ("sounds",)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", choices=PACKAGES)
    parser.add_argument("output", type=Path, help="the assets directory; files go into its models/ or sounds/")
    arguments = parser.parse_args()

    sys.dont_write_bytecode = True
    directory = arguments.output / arguments.kind
    directory.mkdir(parents=True, exist_ok=True)
    for package in PACKAGES[arguments.kind]:
        importlib.import_module(package).build(directory)


if __name__ == "__main__":
    main()
