#!/usr/bin/env python3
"""Fails if a file under src/ includes against the layers of docs/how-it-works.md."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# Lowest first. The level-making components are part of the game.
LAYERS = ["engine", "sdk", "framework", "tester", "platform-services", "Game", "content", "app"]
SAME_LAYER = {"EditorComponents": "Game"}
# Inside Game/, only a .cpp may include against this order.
GAME_FOLDERS = ["Configs", "Helper", "Manager", "GamePlay", "UI", "Installers"]


def layer_of(path):
    return LAYERS.index(SAME_LAYER.get(path.parts[0], path.parts[0]))


def game_folder_of(path):
    inside = path.parts[0] == "Game" and path.parts[1] in GAME_FOLDERS
    return GAME_FOLDERS.index(path.parts[1]) if inside else None


def runs_against_layers(file, included):
    if layer_of(included) > layer_of(file):
        return True
    own, other = game_folder_of(file), game_folder_of(included)
    return file.suffix == ".h" and own is not None and other is not None and other > own


def main():
    faults = [
        f"{file.relative_to(SOURCES.parent)} includes {included}"
        for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
        for included in re.findall(r'^#include "([^"]+/[^"]+)"', file.read_text(encoding="utf-8"), re.MULTILINE)
        if runs_against_layers(file.relative_to(SOURCES), Path(included))
    ]
    sys.exit("\n".join(faults) if faults else 0)


if __name__ == "__main__":
    main()
