#!/usr/bin/env python3
"""Renders the program icon at the larger sizes the desktop uses, from the same source and with
the same generator as content/icon.png (32 x 32, which is installed as it is):

    python3 packaging/make-icons.py           # writes packaging/icons/velorna-<N>.png
    python3 packaging/make-icons.py --check   # writes nothing; fails if one is out of date

Needs rsvg-convert (librsvg2-bin), like the picture generator.
"""
import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'pictures'))
import generate  # noqa: E402

SIZES = (64, 128)


def icon_path(size):
    return os.path.join(ROOT, 'packaging', 'icons', f'velorna-{size}.png')


def render(size):
    with open(os.path.join(ROOT, generate.ICON_SOURCE), encoding='utf-8') as f:
        svg = f.read()
    return generate.palette_png(*generate.read_png(generate.render_png(svg, size, size)))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--check', action='store_true', help='write nothing; fail if an icon is out of date')
    args = ap.parse_args(argv)
    stale = []
    for size in SIZES:
        data, path = render(size), icon_path(size)
        current = open(path, 'rb').read() if os.path.exists(path) else None
        if current == data:
            continue
        if args.check:
            stale.append(os.path.relpath(path, ROOT))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
            print('wrote', os.path.relpath(path, ROOT), len(data), 'bytes')
    if stale:
        print('out of date:', ', '.join(stale), '(run python3 packaging/make-icons.py)', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
