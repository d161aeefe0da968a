"""The program's fixed texts, read from content/texts/<unit>.txt.

One entry per line: a key, a blank, and the text between the line's first and last double quote,
kept exactly. A key written on several lines is a list. Lines starting with # are comments.
"""

import os


def load(root, unit):
    entries = {}
    path = os.path.join(root, "content", "texts", f"{unit}.txt")
    with open(path, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, _, rest = line.partition(" ")
            first, last = rest.find('"'), rest.rfind('"')
            if first < 0 or last <= first:
                raise ValueError(f"{path}: no quoted text in {line!r}")
            entries.setdefault(key, []).append(rest[first + 1:last])
    return entries


def text(entries, key):
    """A single-line entry's text."""
    values = entries[key]
    if len(values) != 1:
        raise ValueError(f"{key} has {len(values)} lines, expected one")
    return values[0]
