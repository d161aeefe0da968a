"""Writes the SVG sources of the album's sayings lettered with a broad pen: the blackletter ones
(tattooalbum Image66, Image69, Image71) and the slanted capitals of Image65. The blackletter words
are set by draw.blackletter_path, two lines centred in the picture as one block, Image71's between
two strands of the one barbed wire (draw.barbed_wire_paths); the design is a mask the ink is laid
through, softened as on the album's other pictures, on the sayings' shared skin ground.
Run it after changing the blackletter, then generate the pictures:

    python3 tools/pictures/letter_sayings.py              # all four sources
    python3 tools/pictures/letter_sayings.py Image69      # one
"""
import math
import os
import re
import sys

import draw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'src', 'tattooalbum')

# control: (width, height, lines, x-height in px, line distance in x-heights, wire)
SAYINGS = {
    'Image66': (351, 144, ('Нет в жизни', 'счастья'), 32, 1.6, False),
    'Image69': (332, 133, ('Бог мне', 'судья'), 32, 1.6, False),
    'Image71': (351, 123, ('Век воли', 'не видать'), 25, 1.55, True),
}

# the pen: hairlines a little broader than the hand's default, so the joins and the bar of и stay
# visible at real size through the ink's softening; letters set a little further apart
PEN = dict(hairline=0.09, gap=1.25)
WIRE_T = 3.2        # the wire's cord, px
WIRE_BARBS = 7


def ink_filter(seed):
    return ('<filter id="ink" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.55" numOctaves="2" seed="{seed}" result="n"/>'
            '<feDisplacementMap in="SourceGraphic" in2="n" scale="0.96" xChannelSelector="R" yChannelSelector="G" result="d"/>'
            '<feGaussianBlur in="d" stdDeviation="0.33" result="b"/><feGaussianBlur in="d" stdDeviation="0.96" result="bleed"/>'
            '<feComponentTransfer in="bleed" result="bleed2"><feFuncA type="linear" slope="0.25"/></feComponentTransfer>'
            '<feMerge><feMergeNode in="bleed2"/><feMergeNode in="b"/></feMerge></filter>')


def extent(d):
    ys = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', d)[1::2]]
    return min(ys), max(ys)


def album_barb(x, y, t):
    """A barb on a level strand of wire drawn as on the album's other wire (the tower wrapped in
    wire, the wrist bracelet): a round knot on the cord and four sharp points leaning out of it
    at fifty-five degrees from the cord, broad at the root, reaching about twice the cord's width."""
    n = draw._num
    r = t * 0.85
    d = f'M{n(x - r)} {n(y)}A{n(r)} {n(r)} 0 1 0 {n(x + r)} {n(y)}A{n(r)} {n(r)} 0 1 0 {n(x - r)} {n(y)}Z'
    for a in (55, 125, -55, -125):
        ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
        L, wr = t * 2.1, t * 0.46
        d += (f'M{n(x - uy * wr)} {n(y + ux * wr)}L{n(x + ux * L)} {n(y + uy * L)}'
              f'L{n(x + uy * wr)} {n(y - ux * wr)}Z')
    return d


def saying_svg(control):
    w, h, lines, xh, lead, wire = SAYINGS[control]
    seed = int(control[5:])
    # set every line on a trial baseline, then move the block so its ink is centred
    paths = [draw.blackletter_path(text, w / 2, i * lead * xh, xh, **PEN)[0] for i, text in enumerate(lines)]
    top = min(extent(p)[0] for p in paths)
    bottom = max(extent(p)[1] for p in paths)
    shift = h / 2 - (top + bottom) / 2
    paths = [draw.blackletter_path(text, w / 2, shift + i * lead * xh, xh, **PEN)[0] for i, text in enumerate(lines)]
    body = ''.join(f'<path d="{p}" fill="#fff"/>' for p in paths)
    what = ' '.join(lines)
    between = ''
    if wire:
        between = ' between two short strands of barbed wire'
        n = draw._num
        half = 105.5
        for y in (n(top + shift - 8.3), n(bottom + shift + 8.3)):
            cord, ticks, _ = draw.barbed_wire_paths(f'M{n(w / 2 - half)} {y}L{n(w / 2 + half)} {y}', WIRE_T, WIRE_BARBS)
            points = ''.join(album_barb(w / 2 - half + 2 * half * (i + 0.5) / WIRE_BARBS, float(y), WIRE_T)
                             for i in range(WIRE_BARBS))
            body += (f'<path d="{cord}" fill="none" stroke="#fff" stroke-width="{n(WIRE_T)}" stroke-linecap="round"/>'
                     f'<path d="{points}" fill="#fff"/>'
                     f'<path d="{ticks}" fill="none" stroke="#6e6e6e" stroke-width="{n(WIRE_T * 0.4)}" stroke-linecap="round"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- Saying tattoo in blackletter, the gothic book hand as tattooed (draw.blackletter_path, '
            f'x-height {xh} px, lines {lead} x-heights apart, written by letter_sayings.py): a capital and small '
            f'letters written with a broad pen held at one angle, thick stems with diamond heads and feet, hairline '
            f'joins, bowls broken into straight strokes{between}: {what} (on the shared lettering ground: skin in '
            f'a black-and-white photograph) -->\n'
            f'<defs>{ink_filter(seed)}<mask id="design" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="#000"/>{body}</mask></defs>\n'
            f'<g id="lettering-ground" data-seed="{seed}"/>\n'
            f'<g filter="url(#ink)"><rect width="{w}" height="{h}" fill="#1e2a3c" fill-opacity="0.9" mask="url(#design)"/></g>\n'
            f'</svg>\n')


# Image65: slanted capitals written with a broad pen (draw.pen_path), a small rose after the
# second line and a line under both; the pen broad and held flat enough that the downstrokes come
# out clearly heavier than the cross strokes at real size
SLANTED = {
    'Image65': (300, 144, (('НЕ ЗАБУДУ', 151, 56), ('МАТЬ РОДНУЮ', 127.5, 89)), 23),
}
SLANT_PEN = dict(nib=0.24, angle=30, spacing=3.3, hairline=0.035, narrow=0.84)
SLANT = 12          # degrees the letters lean to the right
ROSE = ('<g transform="translate(2.30 1)"><path d="M255 86.21C255.74 91.76 254.26 96.94 255.74 105.08" fill="none" stroke="#fff" stroke-width="1.3" stroke-linecap="round"/><path d="M255.37 94.72C252.04 90.28 245.38 89.54 241.68 93.24C245.38 96.94 251.3 97.68 255.37 94.72ZM255.74 91.02C258.7 87.32 264.62 86.58 268.32 89.54C265.36 93.24 260.18 93.98 255.74 91.02Z" fill="#fff"/><path d="M255 94.72C251.3 93.24 247.6 92.87 243.53 93.24M255.74 91.02C259.44 89.91 263.14 89.54 266.47 89.54" fill="none" stroke="#000" stroke-width="0.6" stroke-linecap="round"/><path d="M252.04 85.47L249.08 88.8L254.26 86.95ZM257.96 85.47L260.92 88.8L255.74 86.95Z" fill="#fff"/><path d="M239.46 72.52C237.98 67.34 241.68 62.53 246.12 62.9C247.6 59.2 252.78 58.09 255.74 60.31C259.44 57.72 266.1 59.57 266.84 64.01C271.28 65.12 272.76 71.04 270.91 75.48C269.8 81.4 263.88 86.58 255 86.58C246.86 86.58 240.2 81.4 239.46 72.52Z" fill="#fff"/><path d="M254.63 67.71C252.41 66.6 255 64.01 257.22 65.49C259.44 67.34 257.59 70.3 254.63 69.93C251.3 69.56 250.19 65.49 253.52 63.27C256.48 61.79 260.18 62.9 261.29 65.12M247.23 66.97C246.49 71.41 251.3 73.63 255 73.26C259.44 73.26 263.14 70.67 262.77 66.23M241.31 72.15C245.75 78.44 263.51 78.44 269.06 72.15M243.53 80.29C247.97 83.62 251.67 83.25 254.26 81.03M266.47 80.29C262.03 83.62 258.33 83.25 255.74 81.03M246.12 62.9C244.27 65.86 243.16 68.82 243.53 71.04M266.84 64.01C267.95 66.6 268.32 68.82 267.58 71.04" fill="none" stroke="#000" stroke-width="1.0" stroke-linecap="round" stroke-linejoin="round"/></g>'
        '<path d="M25.5 104C101 107.5 178.8 101.5 277.8 104" fill="none" stroke="#fff" stroke-width="1.6" stroke-linecap="round"/>')


def slanted_svg(control):
    w, h, lines, height = SLANTED[control]
    seed = int(control[5:])
    body = ''
    for text, x, y in lines:
        d, _ = draw.pen_path(text, x, y, height, **SLANT_PEN)
        # the slant leans the letters about their middle height, so each line stays where it is set
        body += (f'<path d="{d}" fill="#fff" transform="translate({math.tan(math.radians(SLANT)) * (y - height / 2):.2f} 0) '
                 f'skewX(-{SLANT})"/>')
    what = ' '.join(text for text, _, _ in lines)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- Saying tattoo in slanted pen lettering (a pen held at one angle: thick downstrokes, thin '
            f'upstrokes; written by letter_sayings.py), centred, with a small rose after the words and a line under '
            f'them: {what} (on the shared lettering ground: skin in a black-and-white photograph) -->\n'
            f'<defs>{ink_filter(seed)}<mask id="design" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="#000"/>{body}{ROSE}</mask></defs>\n'
            f'<g id="lettering-ground" data-seed="{seed}"/>\n'
            f'<g filter="url(#ink)"><rect width="{w}" height="{h}" fill="#1e2a3c" fill-opacity="0.9" mask="url(#design)"/></g>\n'
            f'</svg>\n')


def main(argv):
    makers = {**{c: saying_svg for c in SAYINGS}, **{c: slanted_svg for c in SLANTED}}
    for control in argv or sorted(makers):
        if control not in makers:
            sys.exit(f'letter_sayings.py: no saying {control!r} here (one of {", ".join(sorted(makers))})')
        with open(os.path.join(OUT, control + '.svg'), 'w', encoding='utf-8') as f:
            f.write(makers[control](control))


if __name__ == '__main__':
    main(sys.argv[1:])
