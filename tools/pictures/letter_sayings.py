"""Writes the SVG sources of the album's sayings lettered in blackletter (tattooalbum Image66,
Image69, Image71): the words set by draw.blackletter_path, two lines centred in the picture as one
block, Image71 between two strands of the one barbed wire (draw.barbed_wire_paths); the design is a
mask the ink is laid through, softened as on the album's other pictures, on the sayings' shared
skin ground. Run it after changing the blackletter, then generate the pictures:

    python3 tools/pictures/letter_sayings.py              # all three sources
    python3 tools/pictures/letter_sayings.py Image69      # one
"""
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
            cord, ticks, points = draw.barbed_wire_paths(f'M{n(w / 2 - half)} {y}L{n(w / 2 + half)} {y}', WIRE_T, WIRE_BARBS)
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


def main(argv):
    for control in argv or sorted(SAYINGS):
        if control not in SAYINGS:
            sys.exit(f'letter_sayings.py: no blackletter saying {control!r} (one of {", ".join(sorted(SAYINGS))})')
        with open(os.path.join(OUT, control + '.svg'), 'w', encoding='utf-8') as f:
            f.write(saying_svg(control))


if __name__ == '__main__':
    main(sys.argv[1:])
