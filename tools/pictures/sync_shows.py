#!/usr/bin/env python3
"""Copies what each picture shows from tools/pictures/shows/*.tsv into the manifest.

    python3 tools/pictures/sync_shows.py

The shows files (unit, control, what it shows; tab-separated) are written with the texts.
A picture whose source file does not exist yet keeps the "(to be drawn)" mark in front of
its description, so the generator makes a stand-in for it; once the source exists the mark
goes. Only the shows column changes; everything else in the manifest is left as it is.
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import manifest  # noqa: E402

SHOWS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'shows')


def read_shows(paths):
    shows = {}
    for path in paths:
        with open(path, encoding='utf-8') as f:
            for no, raw in enumerate(f, 1):
                line = raw.rstrip('\n')
                if not line.strip() or line.startswith('#'):
                    continue
                cols = line.split('\t')
                if len(cols) != 3 or not cols[2].strip():
                    raise SystemExit(f'{path}:{no}: expected unit, control, what it shows')
                if cols[0] == 'unit':
                    continue
                shows[(cols[0], cols[1])] = ' '.join(cols[2].split())
    return shows


def sync(text, shows, root=manifest.ROOT):
    """Returns the manifest text with the shows column brought up to date."""
    out = []
    header_seen = False
    for raw in text.split('\n'):
        if not raw or raw.startswith('#') or not header_seen:
            if raw and not raw.startswith('#'):
                header_seen = True
            out.append(raw)
            continue
        cols = raw.split('\t')
        key = (cols[0], cols[1])
        desc = cols[11]
        if desc.startswith(manifest.TO_BE_DRAWN):
            desc = desc[len(manifest.TO_BE_DRAWN):].strip()
        desc = shows.get(key, desc)
        if not os.path.exists(os.path.join(root, cols[10])):
            desc = (manifest.TO_BE_DRAWN + ' ' + desc).strip()
        cols[11] = desc
        out.append('\t'.join(cols))
    return '\n'.join(out)


def main():
    shows = read_shows(sorted(glob.glob(os.path.join(SHOWS_DIR, '*.tsv'))))
    with open(manifest.MANIFEST, encoding='utf-8') as f:
        text = f.read()
    new = sync(text, shows)
    manifest.parse(new)
    if new != text:
        with open(manifest.MANIFEST, 'w', encoding='utf-8') as f:
            f.write(new)
    entries = manifest.load()
    print(manifest.summary(entries))
    return 0


if __name__ == '__main__':
    sys.exit(main())
