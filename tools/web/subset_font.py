#!/usr/bin/python3
"""Cuts the game's font down to the characters its texts can show, so the page loads quickly.

usage: subset_font.py FONT OUT DATA_FOLDER
Every character of the language tables and of the scene and template files is kept, with printable ASCII
and the digits and signs that numbers on screen use.
"""
import pathlib
import sys

from fontTools import subset


def used_characters(data: pathlib.Path) -> set[str]:
    chars = {chr(c) for c in range(0x20, 0x7F)} | set("…—–·×÷“”‘’！？，。：；、（）《》％")
    for pattern in ("Language/**/*.txt", "scenes/**/*.json", "templates/**/*.json", "ScriptableObject/**/*.json"):
        for path in data.glob(pattern):
            chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable()}


def main() -> int:
    font, out, data = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.hinting = False
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(used_characters(data))))
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
