"""Turns a picture description (.pic file) into SVG, in the program's one art style.

A .pic file is plain text, one setting per line, '#' starts a comment:

    template: signet            # signet (ring face), finger (ring on a finger), skin (tattoo on skin), paper
    shape: square               # signet/finger: square, rhombus, shield, circle, oval, rect, octagon
    layer: fill ink             # layers are drawn in order inside the field (layer_svg lists the kinds)
    layer: band diag paper w=0.22
    layer: motif game:crown paper size=0.5 at=0.5,0.32
    layer: motif game:cat ink size=0.8 line=1.2 wash=grey   # outline 1.2 px, inside washed
    layer: text ink "ЗЛО/ВОР" size=0.2 at=0.5,0.8             # drawn capitals, '/' starts a line
    layer: figure torso ink at=0.5,0.24 size=1.04 parts=collarbones,chest   # the body set (figure_paths)
    layer: star ink at=0.29,0.48 r=0.165 inner=0.4 shaded      # eight rays, half of each inked
    layer: path ink d=M10_10H90V90H10ZM30_30H70V70H30Z holes   # field units 0..100; shapes that overlap
                                                               # add up unless 'holes' cuts them out
    layer: wire ink d=M10_50Q50_30_90_50 t=0.03 barbs=4        # barbed wire along a path (barbed_wire_paths)
    layer: dagger ink from=50,-5 to=50,104 w=0.8 gap=2        # the one dagger, pommel to point (dagger_svg);
                                                               # snake=1.5 coils a snake round its blade
    layer: skull ink at=50,65 size=60 teeth=4                  # the one skull, front view (skull_svg)
    layer: drop ink r=3 at=40,60;42,72                         # drops of blood (drop_path)

Colours: ink (black on paper, blue-black on skin), paper (white on paper, bare skin
on skin), grey (hatched ink on paper, a thinner wash of ink on skin).
Coordinates (at=x,y) are fractions of the field: 0,0 is its top-left, 1,1 its bottom-right.
Other settings: seed (the skin's and ink's noise), margin (skin, paper), soft (skin: how much the
ink is softened), ink (skin: ink opacity), zoom and pan (skin, paper: scale and move the whole
design), size, aspect, at, band, finger (signet and finger: the ring's proportions).
Motifs come from motifs/*.json (see motifs/README.md): 'game:NAME' are silhouettes copied
from the CC BY 3.0 game-icons set (credited in CREDITS.md), 'own:NAME' are our own.

The templates, and how the style follows from them, are described in STYLE.md.
"""
import json
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MOTIF_DIR = os.path.join(HERE, 'motifs')

INK_PAPER = '#141414'
INK_SKIN = '#1e2a3c'
SKIN_LIGHT = '#f0cfb2'
SKIN_MID = '#e2b493'
SKIN_DARK = '#c99574'


class DrawError(Exception):
    pass


_motifs = None


def motifs():
    global _motifs
    if _motifs is None:
        _motifs = {}
        for name in sorted(os.listdir(MOTIF_DIR)):
            if name.endswith('.json'):
                prefix = name[:-5]
                with open(os.path.join(MOTIF_DIR, name), encoding='utf-8') as f:
                    for k, v in json.load(f)['icons'].items():
                        _motifs[f'{prefix}:{k}'] = v
    return _motifs


def parse_pic(text):
    """Returns a list of (key, value) pairs in file order."""
    out = []
    for no, raw in enumerate(text.split('\n'), 1):
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        key, sep, value = line.partition(':')
        if not sep:
            raise DrawError(f'line {no}: expected "key: value"')
        out.append((key.strip(), value.strip()))
    return out


def _get(desc, key, default=None):
    vals = [v for k, v in desc if k == key]
    return vals[-1] if vals else default


def _num(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.')


class Canvas:
    """Collects SVG pieces for one picture; knows the medium (paper or skin)."""

    def __init__(self, w, h, medium, seed=1):
        self.w, self.h, self.medium, self.seed = w, h, medium, seed
        self.defs, self.body = [], []
        self._ids = 0

    def uid(self, base):
        self._ids += 1
        return f'{base}{self._ids}'

    def paint(self, name):
        """A fill for colour name. On paper grey is hatching; on skin the layers are drawn
        into a luminance mask (ink white, bare skin black, grey a half-strength wash) through
        which the ink is laid on the skin."""
        if name not in ('ink', 'paper', 'grey'):
            raise DrawError(f'unknown colour {name!r} (ink, paper, grey)')
        if self.medium == 'skin':
            return {'ink': '#ffffff', 'paper': '#000000', 'grey': '#6e6e6e'}[name]
        if name == 'grey':
            return f'url(#{self.hatch()})'
        return {'ink': INK_PAPER, 'paper': '#ffffff'}[name]

    def opacity(self, name):
        return 1

    _hatch = None

    def hatch(self):
        if not self._hatch:
            self._hatch = 'hatch'
            self.defs.append(
                '<pattern id="hatch" width="2.6" height="2.6" patternUnits="userSpaceOnUse" '
                'patternTransform="rotate(45)"><rect width="2.6" height="2.6" fill="#fff"/>'
                f'<rect width="1.05" height="2.6" fill="{INK_PAPER}"/></pattern>')
        return self._hatch

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n' + '\n'.join(self.body) + '\n</svg>\n')


# ---------------------------------------------------------------- shapes

def shape_path(shape, x, y, w, h):
    """SVG path data of a signet shape filling the box x,y,w,h."""
    r = x + w
    b = y + h
    cx = x + w / 2
    cy = y + h / 2
    n = _num
    if shape in ('square', 'rect'):
        return f'M{n(x)} {n(y)}H{n(r)}V{n(b)}H{n(x)}Z'
    if shape == 'rhombus':
        return f'M{n(cx)} {n(y)}L{n(r)} {n(cy)}L{n(cx)} {n(b)}L{n(x)} {n(cy)}Z'
    if shape == 'shield':
        return (f'M{n(x)} {n(y)}H{n(r)}V{n(y + h * 0.5)}'
                f'C{n(r)} {n(y + h * 0.8)} {n(cx + w * 0.2)} {n(y + h * 0.9)} {n(cx)} {n(b)}'
                f'C{n(cx - w * 0.2)} {n(y + h * 0.9)} {n(x)} {n(y + h * 0.8)} {n(x)} {n(y + h * 0.5)}Z')
    if shape in ('circle', 'oval'):
        return (f'M{n(x)} {n(cy)}A{n(w / 2)} {n(h / 2)} 0 1 0 {n(r)} {n(cy)}'
                f'A{n(w / 2)} {n(h / 2)} 0 1 0 {n(x)} {n(cy)}Z')
    if shape == 'octagon':
        k = 0.29
        return (f'M{n(x + w * k)} {n(y)}H{n(r - w * k)}L{n(r)} {n(y + h * k)}V{n(b - h * k)}'
                f'L{n(r - w * k)} {n(b)}H{n(x + w * k)}L{n(x)} {n(b - h * k)}V{n(y + h * k)}Z')
    if shape == 'heart':
        return (f'M{n(cx)} {n(b)}C{n(x - w * 0.05)} {n(y + h * 0.55)} {n(x)} {n(y + h * 0.05)} {n(cx - w * 0.25)} {n(y + h * 0.05)}'
                f'C{n(cx - w * 0.08)} {n(y + h * 0.05)} {n(cx)} {n(y + h * 0.2)} {n(cx)} {n(y + h * 0.28)}'
                f'C{n(cx)} {n(y + h * 0.2)} {n(cx + w * 0.08)} {n(y + h * 0.05)} {n(cx + w * 0.25)} {n(y + h * 0.05)}'
                f'C{n(r)} {n(y + h * 0.05)} {n(r + w * 0.05)} {n(y + h * 0.55)} {n(cx)} {n(b)}Z')
    raise DrawError(f'unknown shape {shape!r}')


# ---------------------------------------------------------------- lettering

# Capital letters and digits as pen strokes on a grid 8 wide (a few wider) and 12 high,
# y downwards; '|' separates strokes. Drawn by us for tattoo lettering: no font files,
# so every machine draws the same words.
GLYPHS = {
    'А': '0,12 4,0 8,12|1.5,8 6.5,8', 'Б': '7.5,0 0,0 0,12 5,12 7.5,10.5 7.5,7.5 5,6 0,6',
    'В': '0,6 0,0 4.5,0 7,1.5 7,4.5 4.5,6 0,6 0,12 5,12 7.5,10.5 7.5,7.5 5,6',
    'Г': '7.5,0 0,0 0,12',
    'Д': '2,0 7,0 7,10.5|2,0 1.5,7 0,10.5|-0.5,13 -0.5,10.5 8.5,10.5 8.5,13',
    'Е': '7.5,0 0,0 0,12 7.5,12|0,6 5.5,6', 'Ё': '7.5,0 0,0 0,12 7.5,12|0,6 5.5,6|2,-2 2,-1.4|5.5,-2 5.5,-1.4',
    'Ж': '0,0 4,6 0,12|8,0 4,6 8,12|4,0 4,12', 'З': '0.5,1.5 2,0 6,0 7.5,1.5 7.5,4.5 5.5,6 3,6|5.5,6 7.5,7.5 7.5,10.5 6,12 2,12 0.5,10.5',
    'И': '0,0 0,12 8,0 8,12', 'Й': '0,0 0,12 8,0 8,12|2.5,-2.5 4,-1.3 5.5,-2.5',
    'К': '0,0 0,12|7.5,0 0,6.5|2.6,4.8 8,12', 'Л': '0,12 1.5,11 2.5,0 8,0 8,12', 'М': '0,12 0,0 4,8 8,0 8,12',
    'Н': '0,0 0,12|8,0 8,12|0,6 8,6', 'О': '4,0 6.5,0.8 8,3.5 8,8.5 6.5,11.2 4,12 1.5,11.2 0,8.5 0,3.5 1.5,0.8 4,0',
    'П': '0,12 0,0 8,0 8,12', 'Р': '0,12 0,0 5,0 7.5,1.5 7.5,4.5 5,6 0,6',
    'С': '8,1.8 6,0 2,0 0,2.5 0,9.5 2,12 6,12 8,10.2', 'Т': '0,0 8,0|4,0 4,12', 'У': '0,0 4,7.5|8,0 2.5,12 1,12',
    'Ф': '4,0 4,12|4,2.5 1.5,2.5 0,4 0,7.5 1.5,9 6.5,9 8,7.5 8,4 6.5,2.5 4,2.5', 'Х': '0,0 8,12|8,0 0,12',
    'Ц': '0,0 0,10.5 7,10.5 7,0|7,10.5 8.5,10.5 8.5,13', 'Ч': '0,0 0,4.5 1.5,6 7.5,6|7.5,0 7.5,12',
    'Ш': '0,0 0,12 8,12 8,0|4,0 4,12', 'Щ': '0,0 0,10.5 8,10.5 8,0|4,0 4,10.5|8,10.5 9.5,10.5 9.5,13',
    'Ъ': '0,0 2,0 2,12 6,12 8,10.5 8,7.5 6,6 2,6', 'Ы': '0,0 0,12 4,12 5.5,10.5 5.5,7.5 4,6 0,6|8,0 8,12',
    'Ь': '0,0 0,12 5,12 7.5,10.5 7.5,7.5 5,6 0,6', 'Э': '0,1.8 2,0 6,0 8,2.5 8,9.5 6,12 2,12 0,10.2|3,6 8,6',
    'Ю': '0,0 0,12|0,6 2.5,6|5.75,0 8,1 9,3.5 9,8.5 8,11 5.75,12 3.5,11 2.5,8.5 2.5,3.5 3.5,1 5.75,0',
    'Я': '7.5,12 7.5,0 2.5,0 0,1.5 0,4.5 2.5,6 7.5,6|2.5,6 0,12',
    '0': '4,0 6.5,1 7.5,3.5 7.5,8.5 6.5,11 4,12 1.5,11 0.5,8.5 0.5,3.5 1.5,1 4,0', '1': '1.5,2.5 5,0 5,12',
    '2': '0.5,2 2.5,0 6,0 8,2 8,4 0,12 8,12', '3': '0.5,1.5 2,0 6,0 7.5,1.5 7.5,4.5 5.5,6 3,6|5.5,6 7.5,7.5 7.5,10.5 6,12 2,12 0.5,10.5',
    '4': '6,12 6,0 0,8.5 8,8.5', '5': '7.5,0 1,0 0.5,5.5 5,5 7.5,7 7.5,10.5 5.5,12 2,12 0,10.5',
    '6': '7,1 5,0 2.5,0 0,3 0,9.5 2,12 6,12 8,10 8,7.5 6,5.5 2,5.5 0,7.5', '7': '0,0 8,0 3,12',
    '8': '4,6 1,4.5 1,1.5 2.5,0 5.5,0 7,1.5 7,4.5 4,6 0.5,7.5 0.5,10.5 2,12 6,12 7.5,10.5 7.5,7.5 4,6',
    '9': '8,4.5 6,6.5 2,6.5 0,4.5 0,2 2,0 6,0 8,2.5 8,9 6,12 2.5,12 0.5,10.5',
    '.': '1,11.5 1,12', ',': '1.5,11 0.5,13.5', '-': '1,6.5 6,6.5', '!': '1,0 1,8.5|1,11.5 1,12',
    '?': '0,2 2,0 5.5,0 7.5,2 7.5,4 4,6.5 4,8.5|4,11.5 4,12', '"': '1,0 1,3|3.5,0 3.5,3', ':': '1,4 1,4.5|1,11.5 1,12',
}
for _lat, _cyr in zip('ABCEHKMOPTXY', 'АВСЕНКМОРТХУ'):
    GLYPHS.setdefault(_lat, GLYPHS[_cyr])


def _glyph_width(ch):
    if ch == ' ':
        return 5.0
    xs = [float(p.split(',')[0]) for stroke in GLYPHS[ch].split('|') for p in stroke.split()]
    return max(xs) + max(0.0, -min(xs))


def text_path(text, x, y, height, spacing=2.6):
    """Path data of one line of lettering; x is its centre, y its baseline; returns (d, width)."""
    k = height / 12
    for ch in text:
        if ch != ' ' and ch not in GLYPHS:
            raise DrawError(f'no letter {ch!r} in the lettering (draw.GLYPHS)')
    widths = [_glyph_width(ch) for ch in text]
    total = (sum(widths) + spacing * (len(text) - 1)) * k
    cx = x - total / 2
    d = []
    for ch, gw in zip(text, widths):
        if ch != ' ':
            xs = [float(p.split(',')[0]) for stroke in GLYPHS[ch].split('|') for p in stroke.split()]
            shift = max(0.0, -min(xs))
            for stroke in GLYPHS[ch].split('|'):
                pts = [tuple(map(float, p.split(','))) for p in stroke.split()]
                d.append('M' + 'L'.join(f'{_num(cx + (px + shift) * k)} {_num(y - (12 - py) * k)}' for px, py in pts))
        cx += (gw + spacing) * k
    return ''.join(d), total

def pen_path(text, x, y, height, nib=0.2, angle=35, spacing=2.6, hairline=0.035, narrow=1.0):
    """One line of lettering written with a broad pen held at a fixed angle, as filled shapes:
    the pen's edge is swept along the strokes of draw.GLYPHS, so strokes across the pen's edge
    come out thick (the stems), strokes along it thin (the upstrokes), and every stroke starts and
    ends cut at the pen's angle. nib is the pen's width and hairline the thinnest line, both as
    fractions of the letter height; angle is the pen's edge in degrees from the horizontal; narrow
    squeezes the letters across (0.8: four fifths as wide), as a gothic hand writes them. x is the line's centre, y its baseline; returns (d, width)."""
    k = height / 12
    for ch in text:
        if ch != ' ' and ch not in GLYPHS:
            raise DrawError(f'no letter {ch!r} in the lettering (draw.GLYPHS)')
    widths = [_glyph_width(ch) * narrow for ch in text]
    total = (sum(widths) + spacing * (len(text) - 1)) * k
    a = math.radians(angle)
    hx, hy = nib * height / 2 * math.cos(a), -nib * height / 2 * math.sin(a)
    thin = hairline * height / 2
    cx = x - total / 2
    shapes = []
    for ch, gw in zip(text, widths):
        if ch != ' ':
            xs = [float(p.split(',')[0]) for stroke in GLYPHS[ch].split('|') for p in stroke.split()]
            shift = max(0.0, -min(xs))
            for stroke in GLYPHS[ch].split('|'):
                pts = [(cx + (float(px) + shift) * narrow * k, y - (12 - float(py)) * k)
                       for px, py in (p.split(',') for p in stroke.split())]
                if len(pts) == 1:
                    pts.append(pts[0])
                for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                    # the pen's edge swept from one point to the next, at least a hairline across
                    dx, dy = x1 - x0, y1 - y0
                    ln = math.hypot(dx, dy) or 1.0
                    nx, ny = -dy / ln * thin, dx / ln * thin
                    for ex, ey in ((hx, hy), (nx, ny)):
                        quad = [(x0 + ex, y0 + ey), (x1 + ex, y1 + ey), (x1 - ex, y1 - ey), (x0 - ex, y0 - ey)]
                        area = sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(quad, quad[1:] + quad[:1]))
                        if abs(area) < 1e-6:
                            continue
                        if area < 0:    # every shape the same way round, so overlaps add up in one path
                            quad.reverse()
                        shapes.append('M' + 'L'.join(f'{_num(px)} {_num(py)}' for px, py in quad) + 'Z')
        cx += (gw + spacing) * k
    return ''.join(shapes), total


# ---------------------------------------------------------------- blackletter

# Small letters of a textura (the gothic book hand as tattooed) and the few capitals the
# sayings start with, as the centre lines of broad-pen strokes on a grid: x-height from y 0 to
# the baseline at y 8, capitals up to y -3.5, descenders down to y 10; a stroke starting with '~'
# is a hairline drawn with the pen's corner. Upright stems start and end in a short stroke down
# to the right, which the pen held at its angle turns into the diamond heads and feet of the
# hand; bowls are broken into straight strokes with cut corners. The capitals open with a hairline
# curl into the head of their stem and carry a hairline beside it, as the hand's capitals do.
BLACKLETTER = {
    'а': '0.1,1.5 1,0.5 2.5,0.5 3.4,1.4 3.4,6.6 4.3,7.5|3.4,3.6 0.9,3.6 0,4.5 0,6.6 0.9,7.5 2.4,7.5 3.4,6.6',
    'в': '-0.9,0.5 0,1.4 0,7.5 2.6,7.5 3.5,6.6 3.5,4.9 2.6,4 0.4,4|0,0.5 2.3,0.5 3.2,1.4 3.2,3.1 2.6,4',
    'г': '-0.9,0.5 0,1.4 0,6.6 0.9,7.5|0,0.5 2.4,0.5 3.2,1.4',
    'д': '0.4,0.5 3.6,0.5 3.6,7.5|1.1,0.5 1.1,5.6 0.2,7.5|-0.8,7.5 4.4,7.5|-0.8,7.5 -0.8,9.4|4.4,7.5 4.4,9.4',
    'е': '3.4,3 3.4,1.4 2.5,0.5 0.9,0.5 0,1.4 0,6.6 0.9,7.5 2.5,7.5 3.6,6.5|~3.4,3 0,4.3',
    'ж': '-1,0.4 -0.2,1 1.7,4 -0.2,7 -1,7.6|8,0.4 7.2,1 5.3,4 7.2,7 8,7.6|2.6,0.5 3.5,1.4 3.5,6.6 4.4,7.5',
    'з': '0,1.6 0.9,0.5 2.5,0.5 3.4,1.4 3.4,3 2.6,3.9 1.2,3.9|2.6,3.9 3.5,4.8 3.5,6.6 2.6,7.5 0.9,7.5 -0.1,6.5',
    'и': '-0.9,0.5 0,1.4 0,6.6 0.9,7.5|2.5,0.5 3.4,1.4 3.4,6.6 4.3,7.5|~0,6.4 3.4,1.6',
    'к': '-0.9,0.5 0,1.4 0,6.6 0.9,7.5|3.4,0.4 2.6,0.9 0.3,4|1.1,3.5 2.8,6.5 3.8,7.5',
    'л': '1.1,0.5 3.4,0.5 3.4,6.6 4.3,7.5|1.1,0.5 1.1,5.6 0.2,7 -0.8,7.4',
    'м': '-0.9,0.5 0,1.4 0,6.6 0.9,7.5|5,0.5 5.9,1.4 5.9,6.6 6.8,7.5|0,1.2 2.95,4.9|~2.95,4.9 5.9,1.2',
    'н': '-0.9,0.5 0,1.4 0,6.6 0.9,7.5|2.5,0.5 3.4,1.4 3.4,6.6 4.3,7.5|0,3.9 3.4,3.9',
    'о': '0.9,0.5 2.5,0.5 3.4,1.4 3.4,6.6 2.5,7.5 0.9,7.5 0,6.6 0,1.4 0.9,0.5',
    'с': '3.4,2.2 3.4,1.4 2.5,0.5 0.9,0.5 0,1.4 0,6.6 0.9,7.5 2.5,7.5 3.6,6.5',
    'т': '-0.5,1.5 0.2,0.6 4.2,0.6 4.9,1.5|2.2,0.6 2.2,6.6 3.1,7.5',
    'у': '-0.9,0.5 0,1.4 1.9,6.2|2.5,0.5 3.4,1.4 3.4,8.8 2.5,9.8 0.6,9.8 -0.2,9',
    'ч': '-0.9,0.5 0,1.4 0,3.1 0.9,4 3.4,4|2.5,0.5 3.4,1.4 3.4,6.6 4.3,7.5',
    'ь': '-0.9,0.5 0,1.4 0,7.5 2.6,7.5 3.5,6.6 3.5,4.9 2.6,4 0.2,4',
    'я': '0.9,0.5 3.4,0.5 3.4,6.6 4.3,7.5|0.9,0.5 0,1.4 0,3.1 0.9,4 3.4,4|1.8,4 0.3,7 -0.6,7.5',
    'Б': '-1,-3 0,-2 0,7.5|~-1,-3 -2.3,-1.4 -2.5,1.2|~1.75,-2.4 1.75,6.4|0,-3 4.6,-3 5.4,-2|0,2 3.8,2 4.9,3 4.9,6.4 3.8,7.5 0,7.5',
    'В': '-1,-3 0,-2 0,7.5|~-1,-3 -2.3,-1.4 -2.5,1.2|~1.75,-2.4 1.75,6.4|0,-3 3.4,-3 4.4,-2 4.4,0.9 3.4,1.9 0.4,1.9|3.4,1.9 4.9,3 4.9,6.4 3.8,7.5 0,7.5',
    'Н': '-1,-3 0,-2 0,6.6 0.9,7.5|~-1,-3 -2.3,-1.4 -2.5,1.2|~1.75,-1.6 1.75,5.6|5,-3 6,-2 6,6.6 6.9,7.5|0,2.2 6,2.2',
}


def _blackletter_strokes(ch):
    for stroke in BLACKLETTER[ch].split('|'):
        hair = stroke.startswith('~')
        yield hair, [tuple(map(float, p.split(','))) for p in stroke.lstrip('~').split()]


def _blackletter_quads(ch, ex, ey, thin):
    """The letter's pen shapes in grid units, its leftmost stroke point at x 0: the pen's edge
    (ex, ey) and a hairline (thin to each side) swept along every stroke."""
    left = min(x for _, pts in _blackletter_strokes(ch) for x, _ in pts)
    quads = []
    for hair, pts in _blackletter_strokes(ch):
        pts = [(px - left, py) for px, py in pts]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dx, dy = x1 - x0, y1 - y0
            ln = math.hypot(dx, dy) or 1.0
            # a stroke within about twenty degrees of the pen's edge is written by the edge itself:
            # a hairline as wide as the pen leaves it, without the long spikes of its cut ends
            across = abs(dx * ey - dy * ex) / ln
            half = max(thin, across) if across < 0.35 * math.hypot(ex, ey) else thin
            nx, ny = -dy / ln * half, dx / ln * half
            edges = ((nx, ny),) if hair or half > thin or across < 0.35 * math.hypot(ex, ey) else ((ex, ey), (nx, ny))
            for hx, hy in edges:
                quad = [(x0 + hx, y0 + hy), (x1 + hx, y1 + hy), (x1 - hx, y1 - hy), (x0 - hx, y0 - hy)]
                area = sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(quad, quad[1:] + quad[:1]))
                if abs(area) < 1e-6:
                    continue
                if area < 0:    # all one way round, so the overlaps add up in one path
                    quad.reverse()
                quads.append(quad)
    return quads


def _ink_profile(quads, band=0.5):
    """For each band of rows (band units high), the leftmost and rightmost ink of the shapes."""
    prof = {}
    for a, b, c, _ in quads:     # parallelograms: a + u (b - a) + v (c - b)
        for i in range(13):
            for j in range(13):
                u, v = i / 12, j / 12
                x = a[0] + u * (b[0] - a[0]) + v * (c[0] - b[0])
                y = a[1] + u * (b[1] - a[1]) + v * (c[1] - b[1])
                r = math.floor(y / band)
                lo, hi = prof.get(r, (x, x))
                prof[r] = (min(lo, x), max(hi, x))
    return prof


def blackletter_path(text, x, y, xheight, nib=0.3, angle=40, gap=1.0, hairline=0.07, space=5.2):
    """One line of textura lettering (draw.BLACKLETTER) as filled shapes: the pen's edge, nib
    wide (a fraction of the x-height) and held angle degrees from the horizontal, swept along every
    stroke, so the stems come out thick with diamond heads and feet, upstrokes thin; hairline
    strokes and the thinnest line are hairline wide. Each letter is set as close to the one before
    as leaves gap grid units (an eighth of the x-height) of skin between their inks at every
    height, so the close-set letters of the hand never run into each other. x is the line's
    centre, y its baseline, xheight the height of the small letters in pixels; returns (d, width)."""
    for ch in text:
        if ch != ' ' and ch not in BLACKLETTER:
            raise DrawError(f'no letter {ch!r} in the blackletter (draw.BLACKLETTER)')
    k = xheight / 8
    a = math.radians(angle)
    ex, ey = nib * 8 / 2 * math.cos(a), -nib * 8 / 2 * math.sin(a)
    thin = hairline * 8 / 2
    placed = []      # (offset, quads) in grid units
    right = None     # the ink's right edge so far, per band
    pen = None       # where the next word may start
    for ch in text:
        if ch == ' ':
            pen = max(right.values()) + space if right else 0.0
            continue
        quads = _blackletter_quads(ch, ex, ey, thin)
        prof = _ink_profile(quads)
        if right is None:
            off = -min(lo for lo, _ in prof.values())
        else:
            need = [right[r + dr] + gap - lo for r, (lo, _) in prof.items() for dr in (-1, 0, 1)
                    if r + dr in right]
            off = max(need + ([pen] if pen is not None else []))
        right = right or {}
        for r, (_, hi) in prof.items():
            right[r] = max(right.get(r, -1e9), hi + off)
        pen = None
        placed.append((off, quads))
    total = (max(right.values()) if right else 0.0) * k
    x0 = x - total / 2
    shapes = []
    for off, quads in placed:
        for quad in quads:
            shapes.append('M' + 'L'.join(f'{_num(x0 + (px + off) * k)} {_num(y - (8 - py) * k)}'
                                         for px, py in quad) + 'Z')
    return ''.join(shapes), total

def path_points(d, step=1.0):
    """Points along path data (absolute M, L, Q, C; Z closes), about step apart."""
    toks = re.findall(r'[A-Za-z]|-?\d*\.?\d+', d.replace('_', ' '))
    bad = [t for t in toks if t.isalpha() and t not in 'MLQCZ']
    if bad:
        raise DrawError(f'a wire follows only M, L, Q, C and Z path data, not {bad[0]!r}')
    pts, cmd, nums, start = [], None, [], None

    def run(c, v):
        nonlocal start
        if c == 'M':
            start = (v[0], v[1])
            pts.append(start)
            for i in range(2, len(v), 2):
                seg([pts[-1], (v[i], v[i + 1])])
        elif c == 'L':
            for i in range(0, len(v), 2):
                seg([pts[-1], (v[i], v[i + 1])])
        elif c == 'Q':
            for i in range(0, len(v), 4):
                seg([pts[-1], (v[i], v[i + 1]), (v[i + 2], v[i + 3])])
        elif c == 'C':
            for i in range(0, len(v), 6):
                seg([pts[-1], (v[i], v[i + 1]), (v[i + 2], v[i + 3]), (v[i + 4], v[i + 5])])
        elif c == 'Z' and start:
            seg([pts[-1], start])

    def seg(ctrl):
        ln = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(ctrl, ctrl[1:]))
        k = max(1, int(math.ceil(ln / step)))
        for j in range(1, k + 1):
            t = j / k
            p = ctrl
            while len(p) > 1:
                p = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(p, p[1:])]
            pts.append(p[0])

    for tok in toks + ['Z!']:
        if tok[0].isalpha():
            if cmd:
                run(cmd, [float(v) for v in nums])
            cmd, nums = (tok if tok != 'Z!' else None), []
            if tok == 'Z':
                run('Z', [])
                cmd = None
        else:
            nums.append(tok)
    if not pts:
        raise DrawError(f'no points in path data {d[:30]!r}')
    return pts


def barbed_wire_paths(d, t, barbs, twist=None):
    """Barbed wire along path data, one drawing wherever a tattoo shows it: a cord t thick twisted
    from two strands (slanted marks of bare skin across it, 'twist' apart) and 'barbs' knots spread
    evenly along it, each a small knot with four short sharp points, two to each side, reaching
    little more than the cord's width out.
    Returns (cord, ticks, points): the cord's centre line (drawn as a stroke t wide), the twist
    marks (strokes about t/3 wide), and the barbs' filled shapes."""
    pts = path_points(d, step=t / 3)
    cum = [0.0]
    for a, b in zip(pts, pts[1:]):
        cum.append(cum[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = cum[-1]

    def at(s):
        s = min(max(s, 0.0), total)
        i = max(1, next((j for j, c in enumerate(cum) if c >= s), len(cum) - 1))
        a, b = pts[i - 1], pts[i]
        seg = (cum[i] - cum[i - 1]) or 1.0
        u = (s - cum[i - 1]) / seg
        ux, uy = (b[0] - a[0]) / seg, (b[1] - a[1]) / seg
        return a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u, ux, uy

    n = _num
    twist = twist or t * 2.0
    cord = 'M' + 'L'.join(f'{n(x)} {n(y)}' for x, y in pts)
    spots = [total * (i + 0.5) / barbs for i in range(barbs)] if barbs else []
    ticks = []
    s = twist / 2
    while s < total:
        if all(abs(s - b) > t * 1.4 for b in spots):
            x, y, ux, uy = at(s)
            # a slanted mark across the cord: the line between the two strands
            px, py = -uy, ux
            h = t * 0.5
            ticks.append(f'M{n(x + px * h + ux * h * 0.7)} {n(y + py * h + uy * h * 0.7)}'
                         f'L{n(x - px * h - ux * h * 0.7)} {n(y - py * h - uy * h * 0.7)}')
        s += twist
    points = []
    for b in spots:
        x, y, ux, uy = at(b)
        px, py = -uy, ux
        r = t * 0.8
        points.append(f'M{n(x - ux * r)} {n(y - uy * r)}L{n(x + px * r)} {n(y + py * r)}L{n(x + ux * r)} {n(y + uy * r)}'
                      f'L{n(x - px * r)} {n(y - py * r)}Z')
        # short points, reaching little more than the cord's width out to each side, so that even
        # on a small signet the barb reads as a knot in the wire and never as a cross
        L, w = t * 1.5, t * 0.36
        for sx, sy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
            # a point leaning out at about fifty degrees from the cord, broad at its root, sharp at its tip
            dx, dy = (ux * 0.62 * sx + px * 0.78 * sy), (uy * 0.62 * sx + py * 0.78 * sy)
            points.append(f'M{n(x + ux * w)} {n(y + uy * w)}L{n(x + dx * L)} {n(y + dy * L)}'
                          f'L{n(x - ux * w)} {n(y - uy * w)}Z')
    return cord, ''.join(ticks), ''.join(points)

# ---------------------------------------------------------------- the body

# The body a tattoo sits on, drawn as a tattoo artist hints it: a few sure contour lines. One set
# for every picture that shows where on the body a tattoo is, so the bodies look alike everywhere.
# Figure units: 100 across (the outer edges of the shoulders for the torso, of the hips for the
# legs), y downwards; 'at' places the figure's anchor (torso and back: the pit of the neck between
# the collarbones; legs: the fork between the thighs) as a fraction of the field, 'size' scales it
# (1: the figure 100 units across is as wide as the field's shorter side). A landmark (x, y) lies at
# at + size * (x - 50, y) / 100 in field fractions.
# Landmarks for placing tattoos on them, in figure units:
#   torso: collarbones from (47,5.5) out to (19,3) and (53,5.5)-(81,3), the neck's muscles running
#          down into the notch between them; under the collarbones (30,20)
#          and (70,20); shoulder tops (12,-2) and (88,-2); the chest muscles' lower edges level at
#          y 49 from the breastbone out to (22,45) and (78,45); nipples (33,39.5) and (67,39.5); navel (50,86)
#   back:  the spine from (50,4) down; shoulder blades round (30,26) and (70,26)
#   legs:  kneecaps centred on (26,56) and (74,56), 16 wide and 20 high (their lower rims drawn)
#   chest: the torso's frame (same neck, shoulders and collarbones), the chest muscles' lower edges
#          open curves from (45.5,46) out and up into the armpits at (16.5,36.5)
FIGURE_PARTS = {'torso': 'collarbones', 'back': 'spine,blades', 'legs': 'knees', 'chest': 'collarbones,chest'}


def _mirror(d):
    """Path data (absolute M, L, C, Q, Z only) mirrored about x = 50."""
    out, coord = [], 0
    for tok in re.findall(r'[A-Za-z]|-?\d*\.?\d+', d):
        if tok[0].isalpha():
            out.append(tok)
            coord = 0
            continue
        v = float(tok)
        out.append(_num(100 - v) if coord % 2 == 0 else tok)
        coord += 1
    return ' '.join(out)


# The torso's left half, front or back: the neck widening as it curves into the slope of the
# trapezius, the shoulder rounding over the deltoid into the outer line of the arm; the arm's inner
# line and the side of the chest meet in the armpit and part downwards, the chest's side running
# in a little towards the waist, so the figure reads as shoulders and arms, not as straight sides.
_TORSO_OUTLINE = ('M39 -40C38.6 -33 38.8 -27 37.6 -21C35.6 -12 29.5 -7.6 21.5 -4.8C12.5 -1.8 4.8 2.8 2.4 12'
                  'C0.4 20 0.3 40 1 70C1.4 88 1.8 100 2 112'
                  'M13.6 36C13 56 13 84 13.6 112M13.6 36Q15.4 32.6 17.6 33.4C20 46 22.6 62 22.8 80'
                  'C23 92 21.8 104 20.8 112')

# The chest seen close, for stars and emblems on it: the torso's neck, shoulders and outer arm line,
# but each arm parted from the chest by one line starting at the armpit, and the chest muscles'
# lower edges drawn as open curves rising into the armpits, so no line runs across the chest like a
# hem and no second line down the side like a vest's.
_CHEST_OUTLINE = ('M39 -40C38.6 -33 38.8 -27 37.6 -21C35.6 -12 29.5 -7.6 21.5 -4.8C12.5 -1.8 4.8 2.8 2.4 12'
                  'C0.4 20 0.3 40 1 70C1.4 88 1.8 100 2 112'
                  'M16 38.5C14.4 56 13.8 84 14.2 112')

_FIGURES = {
    # outline (left half), details (left half) by part
    'torso': (_TORSO_OUTLINE,
              {'collarbones': 'M47 5.5C41 3.5 34 7 27.5 5.8C24.5 5.2 22 4 19 3.2M47.5 7Q50 9 52.5 7'
                               'M40.5 -27C42.5 -17 44.5 -7 46.8 3.5',   # and the neck's muscles down to the notch
               # the chest muscles' lower edges: a man's flat, square chest, the line running
               # almost level from the breastbone and turning up only at the armpit
               'chest': 'M50 49L31 49.5C27 49.6 24 48 22 45',
               'nipples': 'M33 38C34.6 38 34.6 41 33 41C31.4 41 31.4 38 33 38',
               'navel': 'M48.8 86Q50 88.5 51.2 86'}),
    'chest': (_CHEST_OUTLINE,
              {'collarbones': 'M47 5.5C41 3.5 34 7 27.5 5.8C24.5 5.2 22 4 19 3.2M47.5 7Q50 9 52.5 7'
                               'M40.5 -27C42.5 -17 44.5 -7 46.8 3.5',
               'chest': 'M45 45.5C40 48.2 31 48.8 25 46.8C21 45.2 18.5 41.5 16.5 36.5',
               'nipples': 'M33 38C34.6 38 34.6 41 33 41C31.4 41 31.4 38 33 38'}),
    'back': (_TORSO_OUTLINE,
             {'spine': 'M50 4L50 100', 'blades': 'M41 13C34 11 26 13 22 19C25 29 31 38 39 43'}),
    'legs': ('M0 -16C0 6 5 28 12 44C9 51 9 61 13 68C9 80 9 96 14 122'
             'M46 2C44 16 41 32 39 44C41.5 51 41.5 61 39 68C41 82 40 100 37 122'
             'M46 2Q50 -3 54 2',
             # the kneecap's lower rim as an arc and the crease under it: a closed ring round the
             # kneecap would enclose a star tattooed on it like a wheel
             {'knees': 'M18.5 58C19.5 63.5 22.5 66.5 26 66.5C29.5 66.5 32.5 63.5 33.5 58'
                       'M22 70.5Q26 73.5 30 70.5',
              'groin': 'M44 -1C37 -6 27 -10 16 -14'}),
}


def figure_paths(name, parts):
    """Outline and detail path data of a figure (see FIGURE_PARTS), both halves."""
    if name not in _FIGURES:
        raise DrawError(f'unknown figure {name!r} (torso, chest, back, legs)')
    outline, details = _FIGURES[name]
    bad = [p for p in parts if p not in details]
    if bad:
        raise DrawError(f'figure {name} has no part {bad[0]!r} ({", ".join(sorted(details))})')
    out_d = outline + _mirror(outline)
    det = ''.join(details[p] + ('' if p == 'spine' else _mirror(details[p])) for p in parts)
    return out_d, det


def star_paths(cx, cy, r, k=8, inner=0.32):
    """A star of k rays: its outline, and one half of every ray (the shaded halves) as path data."""
    ri = r * inner
    pts = []
    for i in range(2 * k):
        a = math.pi * i / k - math.pi / 2
        rr = r if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    n = _num
    outline = 'M' + 'L'.join(f'{n(x)} {n(y)}' for x, y in pts) + 'Z'
    halves = ''.join(f'M{n(cx)} {n(cy)}L{n(pts[2 * i][0])} {n(pts[2 * i][1])}L{n(pts[2 * i + 1][0])} {n(pts[2 * i + 1][1])}Z'
                     for i in range(k))
    return outline, halves


def _local_half(d, seam):
    """A left-right symmetric shape from its right half (x >= 50, from the top of the middle line
    down to its bottom): both halves closed along the middle, each a little past it so they overlap."""
    pts = re.findall(r'-?\d*\.?\d+', d)
    top, bottom = pts[1], pts[-1]
    right = f'{d}L{_num(50 - seam)} {bottom}L{_num(50 - seam)} {top}Z'
    return right + _mirror(right)


# The dagger, drawn once in its own frame: 100 units from the top of the pommel (y = 0) to the
# point (y = 100), x = 0 on its axis. A round pommel, a bound grip, a crossguard ending in balls,
# and a short double-edged blade, broad at the guard, its edges running nearly straight and then
# curving in to a sharp point (a sword's blade would run parallel and be twice as long).
def dagger_paths(w=1.0):
    """Solid parts, the grip's binding and the blade's ridge (path data in the dagger's frame)."""
    n = _num
    pr, gw, bw = 5.6 * w, 3.6 * w, 7.4 * w
    solid = (f'M{n(-pr)} {n(pr)}A{n(pr)} {n(pr)} 0 1 0 {n(pr)} {n(pr)}A{n(pr)} {n(pr)} 0 1 0 {n(-pr)} {n(pr)}Z'
             f'M{n(-gw * 0.85)} {n(pr * 1.6)}L{n(gw * 0.85)} {n(pr * 1.6)}L{n(gw)} 30L{n(-gw)} 30Z'
             f'M{n(-16 * w)} 29.6L{n(16 * w)} 29.6Q{n(17.5 * w)} 32.8 {n(16 * w)} 36L{n(-16 * w)} 36'
             f'Q{n(-17.5 * w)} 32.8 {n(-16 * w)} 29.6Z'
             + ''.join(f'M{n(s * 16 * w - 3.3 * w)} 32.8A{n(3.3 * w)} {n(3.3 * w)} 0 1 0 {n(s * 16 * w + 3.3 * w)} 32.8'
                       f'A{n(3.3 * w)} {n(3.3 * w)} 0 1 0 {n(s * 16 * w - 3.3 * w)} 32.8Z' for s in (-1, 1))
             + f'M{n(-bw)} 35.5L{n(bw)} 35.5L{n(bw * 0.86)} 72C{n(bw * 0.7)} 84 {n(bw * 0.3)} 93 0 100'
               f'C{n(-bw * 0.3)} 93 {n(-bw * 0.7)} 84 {n(-bw * 0.86)} 72Z')
    binding = ''.join(f'M{n(-gw)} {n(y + 2.2)}L{n(gw)} {n(y - 2.2)}' for y in (16.5, 22, 27.5))
    ridge = 'M0 39L0 88'
    return solid, binding, ridge


def dagger_svg(cv, colour, x0, y0, x1, y1, fx, fy, fw, fh, w=1.0, gap=3.0, ridge=True, binding=True, line=0.0,
               snake=0.0, snake_w=1.0, flip=False, head_s=1.0, head_at=(0.0, 0.0)):
    """The dagger from the top of its pommel (x0, y0) to its point (x1, y1), in field units (0..100
    across the field's shorter side); a rim of bare skin gap units wide round it; its ridge and
    binding as lines of bare skin; line > 0 draws the blade as an outline line units wide, washed;
    snake > 0 coils a snake that many turns round the blade (snake_w: its thickness), flip mirrors it;
    head_s scales the snake's head and head_at moves it (out from the blade, up towards the pommel)."""
    n = _num
    length = math.hypot(x1 - x0, y1 - y0)
    k = length / 100
    ang = math.degrees(math.atan2(x0 - x1, y1 - y0))
    u = min(fw, fh) / 100
    tr = (f'translate({n(fx + (fw - 100 * u) / 2)} {n(fy + (fh - 100 * u) / 2)}) scale({u:.4f}) '
          f'translate({n(x0)} {n(y0)}) rotate({n(ang)}) scale({-k if flip else k:.4f} {k:.4f})')
    solid, bind, rdg = dagger_paths(w)
    ink, bare = cv.paint(colour), cv.paint('paper')
    out = ''
    thin = max(0.7 / (u * k), 1.1 / k)        # never thinner than 0.7 px
    if snake:
        back, front, over, tail, neck, head, eye, tongue, first = snake_paths(w * snake_w, snake, head_s, head_at)
        body = 6.4 * w * snake_w
        stroke = f'fill="none" stroke-linecap="round" stroke-linejoin="round" transform="{tr}"'
        halo = body + 2 * gap / k
        out += f'<path d="{back}" {stroke} stroke="{ink}" stroke-width="{n(body)}"/>'
        out += f'<path d="{tail}" {stroke} stroke="{ink}" stroke-width="{n(body * 0.6)}"/>'
        out += f'<path d="{neck}" {stroke} stroke="{ink}" stroke-width="{n(body * 0.8)}"/>'   # the neck narrower than the coils
        out += f'<path d="{head}" transform="{tr}" fill="{ink}"/><path d="{eye}" transform="{tr}" fill="{bare}"/>'
        out += f'<path d="{tongue}" {stroke} stroke="{ink}" stroke-width="{n(max(thin, 0.9 * w))}"/>'
    if gap > 0:
        out += ''.join(f'<path d="{d}" transform="{tr}" fill="{bare}" stroke="{bare}" '
                       f'stroke-width="{n(2 * gap / k)}" stroke-linejoin="round"/>' for d in subpaths(solid))
    out += ''.join(f'<path d="{d}" transform="{tr}" fill="{ink}"/>' for d in subpaths(solid))   # each part on its own
    if line > 0:
        blade = solid[solid.rfind('M'):]
        out += (f'<path d="{blade}" transform="{tr}" fill="{cv.paint("grey")}" stroke="{ink}" '
                f'stroke-width="{n(line / k)}" stroke-linejoin="round"/>')
        if ridge:
            out += (f'<path d="{rdg}" transform="{tr}" stroke="{ink}" stroke-width="{n(thin)}" '
                    f'stroke-linecap="round"/>')
    elif ridge:
        out += f'<path d="{rdg}" transform="{tr}" stroke="{bare}" stroke-width="{n(thin)}" stroke-linecap="round"/>'
    if binding:
        out += f'<path d="{bind}" transform="{tr}" stroke="{bare}" stroke-width="{n(thin)}"/>'
    if snake:
        out += f'<path d="{over}" {stroke} stroke="{bare}" stroke-width="{n(halo)}"/>'
        out += f'<path d="{front}" {stroke} stroke="{ink}" stroke-width="{n(body)}"/>'
    return out


# The snake coiled round the dagger, in the dagger's frame: its thick body winds turns times round
# the blade (each turn a slanted loop, as seen a little from above: in front of the blade on the
# way down, behind it on the way up), the tail thinning below; the neck rises beside the hilt to a
# viper's broad triangular head, its jaws gaping wide towards the grip and the forked tongue out.
_VIPER_HEAD = ('M0 -2.6C2 -7 6 -10.6 11.5 -10.8C17 -11 22.5 -7.6 27 -3.8L28.5 -1.9L11.5 1.2L24.5 10.5'
               'C20 13.2 14 13.6 9 12.6C5 11.6 2 8 0 3Z')


def snake_paths(w=1.0, turns=1.5, hs=1.0, head_at=(0.0, 0.0)):
    """(behind, in front, in front over the blade, tail, neck, head, eye, tongue, the coil's start) path data."""
    n = _num
    A, B = 15 * w, 7.5 * w
    y0, y1 = 44, 86
    steps = int(60 * turns)
    pts = []
    for i in range(steps + 1):
        t = math.pi / 2 + 2 * math.pi * turns * i / steps
        pts.append((A * math.sin(t), y0 + (y1 - y0) * i / steps + B * math.cos(t), math.cos(t) > 0))
    runs, cur, side = [], [], None
    for x, y, front in pts:
        if front != side and cur:
            runs.append((side, cur + [(x, y)]))
            cur = []
        cur.append((x, y))
        side = front
    runs.append((side, cur))

    def line(ps):
        return 'M' + 'L'.join(f'{n(x)} {n(y)}' for x, y in ps)
    back = ''.join(line(ps) for f, ps in runs if not f)
    front = ''.join(line(ps) for f, ps in runs if f)
    over = ''.join(line([(x, y) for x, y in ps if abs(x) < 7.4 * w + 5 * w]) for f, ps in runs if f
                   and any(abs(x) < 7.4 * w + 5 * w for x, y in ps))
    ex, ey = pts[-1][0], pts[-1][1]
    tail = f'M{n(ex)} {n(ey)}C{n(ex - 3 * w)} {n(ey + 5)} {n(ex - 6 * w)} {n(ey + 8)} {n(ex - 10 * w)} {n(ey + 9)}'
    hx, hy = 13 * w + head_at[0], 17 - head_at[1]      # head_at: a large head raised clear of the hilt
    neck = f'M{n(A)} {n(y0)}C{n(A + 8 * w)} {n(y0 - 9)} {n(A + 7 * w)} {n(hy + 10)} {n(hx + 9 * w)} {n(hy + 1)}'
    # the head turned to look at the grip and a little up: its frame's x axis points left
    s = 0.62 * w * hs
    tr = lambda px, py: (hx + 9 * w - px * s, hy + 1 + py * s - px * s * 0.28)  # noqa: E731

    head = ''
    for tok in re.findall(r'[A-Za-z]|-?\d*\.?\d+ -?\d*\.?\d+', _VIPER_HEAD):
        if tok[0].isalpha():
            head += tok
        else:
            px, py = (float(v) for v in tok.split())
            qx, qy = tr(px, py)
            head += f'{n(qx)} {n(qy)} '
    ex_, ey_ = tr(11.5, -4.2)
    er = 2 * s
    eye = (f'M{n(ex_ - er)} {n(ey_)}A{n(er)} {n(er)} 0 1 0 {n(ex_ + er)} {n(ey_)}'
           f'A{n(er)} {n(er)} 0 1 0 {n(ex_ - er)} {n(ey_)}Z')
    t0, t1, t2, t3 = tr(22, 1.4), tr(33, 1.4), tr(37, -1.6), tr(37, 4.4)
    tongue = (f'M{n(t0[0])} {n(t0[1])}L{n(t1[0])} {n(t1[1])}L{n(t2[0])} {n(t2[1])}'
              f'M{n(t1[0])} {n(t1[1])}L{n(t3[0])} {n(t3[1])}')
    first = line(runs[0][1][:8])          # where the coil leaves the neck, inked again over the neck's rim
    return back, front, over, tail, neck, head.strip(), eye, tongue, first


# The skull, drawn once, front view, 100 units wide and 108 high: the rounded cranium, the
# temples drawing in above the cheekbones, which stand out at the sides, the upper jaw below them
# with its row of teeth, the lower jaw and chin; the eye sockets, the nose cavity shaped as an
# upturned heart and the gaps between the teeth in bare skin.
_SKULL = ('M50 0C72 0 90 14 92 36C93 48 90 56 86 62C90 65 92 71 87 75.5C83 78.5 78 78 75 80'
          'L74 91C73 100 67 106 58 108L50 108')
_SKULL_EYE = 'M56 41C57 33 73 32 80 38C85 43 84 54 76 57.5C70 60 60 58 57 53C55.5 49.5 55.5 45 56 41Z'
_SKULL_NOSE = 'M50 60.5C53 64 57.5 70 56 74C54.5 76 51.5 75.5 50 72.5'


def skull_paths(teeth=6):
    """The skull's solid, its hollows (eye sockets and nose) and the lines between its teeth."""
    solid = _local_half(_SKULL, 1.0)
    hollows = _SKULL_EYE + _mirror(_SKULL_EYE) + _local_half(_SKULL_NOSE, 0.6)
    gaps = 'M32 92.5L68 92.5' if teeth else ''
    for i in range(teeth):
        x = 34 + 32 * (i + 0.5) / teeth
        gaps += f'M{_num(x)} 83.5L{_num(x)} 101'
    return solid, hollows, gaps


def skull_svg(cv, colour, cx, cy, size, fx, fy, fw, fh, teeth=6, gap=0.0, t=2.6):
    """The skull centred on (cx, cy), size units wide (field units as dagger_svg); the lines between
    the teeth t skull units wide (at least 0.8 px); gap > 0 a rim of bare skin round it."""
    n = _num
    u = min(fw, fh) / 100
    k = size / 100
    tr = (f'translate({n(fx + (fw - 100 * u) / 2)} {n(fy + (fh - 100 * u) / 2)}) scale({u:.4f}) '
          f'translate({n(cx - size / 2)} {n(cy - size * 0.54)}) scale({k:.4f})')
    solid, hollows, gaps = skull_paths(teeth)
    ink, bare = cv.paint(colour), cv.paint('paper')
    out = ''
    if gap > 0:
        out += ''.join(f'<path d="{d}" transform="{tr}" fill="{bare}" stroke="{bare}" '
                       f'stroke-width="{n(2 * gap / k)}" stroke-linejoin="round"/>' for d in subpaths(solid))
    # each subpath on its own: a shape and its mirror image wind opposite ways, and in one path
    # they would cancel where they overlap along the middle
    out += ''.join(f'<path d="{d}" transform="{tr}" fill="{ink}"/>' for d in subpaths(solid))
    hol = cv.paint('ink') if colour == 'paper' else bare     # a bare skull has inked hollows
    out += ''.join(f'<path d="{d}" transform="{tr}" fill="{hol}"/>' for d in subpaths(hollows))
    if gaps:
        tw = max(t, 0.8 / (u * k))
        out += f'<path d="{gaps}" transform="{tr}" stroke="{hol}" stroke-width="{n(tw)}"/>'
    return out


def drop_path(cx, cy, r):
    """A drop of blood falling: a round belly of radius r centred on (cx, cy), drawn up to a point."""
    n = _num
    return (f'M{n(cx)} {n(cy - 2.7 * r)}C{n(cx + 0.3 * r)} {n(cy - 1.7 * r)} {n(cx + r)} {n(cy - 0.9 * r)} '
            f'{n(cx + r)} {n(cy)}A{n(r)} {n(r)} 0 0 1 {n(cx - r)} {n(cy)}'
            f'C{n(cx - r)} {n(cy - 0.9 * r)} {n(cx - 0.3 * r)} {n(cy - 1.7 * r)} {n(cx)} {n(cy - 2.7 * r)}Z')


def blade_layer(cv, kind, pos, kv, fx, fy, fw, fh):
    """The layers dagger, skull and drop (see layer_svg)."""
    c = pos[0] if pos and pos[0] in ('ink', 'paper', 'grey') else 'ink'
    # dagger COLOUR from=x,y to=x,y (field units) [w=1] [gap=3] [plain] [line=2] [snake=1.5 body=1 head=1
    # [head_at=out,up]] [flip]
    if kind == 'dagger':
        (x0, y0), (x1, y1) = _pt(kv['from']), _pt(kv['to'])
        return dagger_svg(cv, c, x0, y0, x1, y1, fx, fy, fw, fh, float(kv.get('w', 1)),
                          float(kv.get('gap', 3)), 'plain' not in pos, 'plain' not in pos, float(kv.get('line', 0)),
                          float(kv.get('snake', 0)), float(kv.get('body', 1)), 'flip' in pos, float(kv.get('head', 1)),
                          _pt(kv.get('head_at', '0,0')))
    if kind == 'skull':                     # skull COLOUR at=x,y size=60 (field units) [teeth=6] [gap=0] [t=2.6]
        cx, cy = _pt(kv.get('at', '50,50'))
        return skull_svg(cv, c, cx, cy, float(kv.get('size', 60)), fx, fy, fw, fh, int(kv.get('teeth', 6)),
                         float(kv.get('gap', 0)), float(kv.get('t', 2.6)))
    # drop COLOUR at=x,y r=3 (field units) [gap=1.5]: drops of blood, at=x,y;x,y;... for several
    u = min(fw, fh) / 100
    tr = f'translate({_num(fx + (fw - 100 * u) / 2)} {_num(fy + (fh - 100 * u) / 2)}) scale({u:.4f})'
    r = float(kv.get('r', 3))
    d = ''.join(drop_path(*_pt(p), r) for p in kv['at'].split(';'))
    gap = float(kv.get('gap', 1.5))
    bare = cv.paint('paper')
    out = (f'<path d="{d}" transform="{tr}" fill="{bare}" stroke="{bare}" stroke-width="{_num(2 * gap)}" '
           f'stroke-linejoin="round"/>') if gap > 0 else ''
    return out + f'<path d="{d}" transform="{tr}" fill="{cv.paint(c)}"/>'


# ---------------------------------------------------------------- layers

def _kv(tokens):
    pos, kv = [], {}
    for t in tokens:
        if '=' in t:
            k, v = t.split('=', 1)
            kv[k] = v
        else:
            pos.append(t)
    return pos, kv


def _pt(s):
    a, b = s.split(',')
    return float(a), float(b)


def subpaths(d):
    """Path data split where each subpath starts (at every M); absolute commands only."""
    starts = [m.start() for m in re.finditer('M', d)]
    if not starts or starts[0] != d.find(next(ch for ch in d if not ch.isspace())):
        raise DrawError(f'path data must start with M: {d[:20]!r}')
    if re.search('[a-z]', d):
        raise DrawError(f'path data must use absolute commands: {d[:40]!r}')
    return [d[a:b].strip() for a, b in zip(starts, starts[1:] + [len(d)])]


def layer_svg(cv, layer, fx, fy, fw, fh):
    """SVG for one layer line drawn into the field box fx,fy,fw,fh."""
    words = None
    if '"' in layer:                        # text COLOUR "WORDS/NEXT LINE" size=0.2 at=x,y t=0.13 [arc=0.3]
        head, words, tail = layer.split('"', 2)
        layer = head + tail
    tokens = layer.split()
    if not tokens:
        raise DrawError('empty layer')
    kind, rest = tokens[0], tokens[1:]
    pos, kv = _kv(rest)
    X = lambda u: fx + u * fw  # noqa: E731
    Y = lambda v: fy + v * fh  # noqa: E731
    n = _num

    def col(i=0, default='ink'):
        c = pos[i] if len(pos) > i else kv.get('colour', default)
        return c

    def fill_attr(c):
        o = cv.opacity(c)
        return f'fill="{cv.paint(c)}"' + (f' fill-opacity="{o}"' if o != 1 else '')

    if kind == 'fill':
        c = col()
        return f'<rect x="{n(fx - 1)}" y="{n(fy - 1)}" width="{n(fw + 2)}" height="{n(fh + 2)}" {fill_attr(c)}/>'
    if kind == 'half':                      # half top|bottom|left|right|tl|tr|bl|br COLOUR
        side, c = pos[0], col(1)
        pts = {
            'top': [(0, 0), (1, 0), (1, .5), (0, .5)], 'bottom': [(0, .5), (1, .5), (1, 1), (0, 1)],
            'left': [(0, 0), (.5, 0), (.5, 1), (0, 1)], 'right': [(.5, 0), (1, 0), (1, 1), (.5, 1)],
            'tl': [(0, 0), (1, 0), (0, 1)], 'br': [(1, 0), (1, 1), (0, 1)],
            'tr': [(0, 0), (1, 0), (1, 1)], 'bl': [(0, 0), (1, 1), (0, 1)],
        }[side]
        d = 'M' + 'L'.join(f'{n(X(a) if a not in (0, 1) else fx - 1 + a * (fw + 2))} '
                           f'{n(Y(b) if b not in (0, 1) else fy - 1 + b * (fh + 2))}' for a, b in pts) + 'Z'
        return f'<path d="{d}" {fill_attr(c)}/>'
    if kind == 'band':                      # band h|v|diag|anti COLOUR w=0.2 at=0.5
        way, c = pos[0], col(1)
        bw = float(kv.get('w', 0.2))
        at = float(kv.get('at', 0.5))
        if way == 'h':
            return f'<rect x="{n(fx - 1)}" y="{n(Y(at - bw / 2))}" width="{n(fw + 2)}" height="{n(bw * fh)}" {fill_attr(c)}/>'
        if way == 'v':
            return f'<rect x="{n(X(at - bw / 2))}" y="{n(fy - 1)}" width="{n(bw * fw)}" height="{n(fh + 2)}" {fill_attr(c)}/>'
        ang = 45 if way == 'diag' else -45
        L = (fw + fh) * 1.5
        # 'at' moves the band across its own direction: along the other diagonal
        cx, cy = (X(at), Y(1 - at)) if way == 'diag' else (X(at), Y(at))
        return (f'<rect x="{n(cx - L / 2)}" y="{n(cy - bw * min(fw, fh) / 2)}" width="{n(L)}" height="{n(bw * min(fw, fh))}" '
                f'transform="rotate({ang} {n(cx)} {n(cy)})" {fill_attr(c)}/>')
    if kind == 'cross':                     # cross COLOUR w=0.2 at=0.5,0.5  (straight cross across the field)
        c = col()
        bw = float(kv.get('w', 0.2))
        ax, ay = _pt(kv.get('at', '0.5,0.5'))
        return (layer_svg(cv, f'band h {c} w={bw} at={ay}', fx, fy, fw, fh) +
                layer_svg(cv, f'band v {c} w={bw} at={ax}', fx, fy, fw, fh))
    if kind == 'saltire':
        c = col()
        bw = kv.get('w', '0.2')
        return (layer_svg(cv, f'band diag {c} w={bw}', fx, fy, fw, fh) +
                layer_svg(cv, f'band anti {c} w={bw}', fx, fy, fw, fh))
    if kind == 'checker':                   # checker N COLOUR
        k = int(pos[0])
        c = col(1)
        out = []
        for i in range(k):
            for j in range(k):
                if (i + j) % 2 == 0:
                    out.append(f'<rect x="{n(X(i / k))}" y="{n(Y(j / k))}" width="{n(fw / k + .02)}" height="{n(fh / k + .02)}" {fill_attr(c)}/>')
        return ''.join(out)
    if kind == 'stripes':                   # stripes h|v|diag N COLOUR
        way, k, c = pos[0], int(pos[1]), col(2)
        out = []
        for i in range(k):
            at = (i + 0.5) / k
            out.append(layer_svg(cv, f'band {way} {c} w={0.5 / k} at={at}', fx, fy, fw, fh))
        return ''.join(out)
    if kind == 'rays':                      # rays N COLOUR at=x,y w=0.5 (share of each sector inked) from=deg to=deg
        k, c = int(pos[0]), col(1)
        ax, ay = _pt(kv.get('at', '0.5,0.5'))
        share = float(kv.get('w', 0.5))
        a0, a1 = float(kv.get('from', 0)), float(kv.get('to', 360))
        cx, cy = X(ax), Y(ay)
        R = (fw + fh) * 1.5
        out = []
        step = (a1 - a0) / k
        for i in range(k):
            s = math.radians(a0 + i * step - 90 + step * (1 - share) / 2)
            e = s + math.radians(step * share)
            out.append(f'M{n(cx)} {n(cy)}L{n(cx + R * math.cos(s))} {n(cy + R * math.sin(s))}'
                       f'L{n(cx + R * math.cos(e))} {n(cy + R * math.sin(e))}Z')
        return f'<path d="{"".join(out)}" {fill_attr(c)}/>'
    if kind in ('dot', 'ring', 'box', 'diamond', 'tri'):   # dot COLOUR at=x,y r=0.1 / ring ... t=0.03
        c = col()
        ax, ay = _pt(kv.get('at', '0.5,0.5'))
        r = float(kv.get('r', 0.1)) * min(fw, fh)
        cx, cy = X(ax), Y(ay)
        if kind == 'dot':
            return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {fill_attr(c)}/>'
        if kind == 'ring':
            t = float(kv.get('t', 0.04)) * min(fw, fh)
            return (f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="none" stroke="{cv.paint(c)}" '
                    f'stroke-width="{n(t)}" stroke-opacity="{cv.opacity(c)}"/>')
        if kind == 'box':
            return f'<rect x="{n(cx - r)}" y="{n(cy - r)}" width="{n(2 * r)}" height="{n(2 * r)}" {fill_attr(c)}/>'
        if kind == 'diamond':
            return f'<path d="M{n(cx)} {n(cy - r)}L{n(cx + r)} {n(cy)}L{n(cx)} {n(cy + r)}L{n(cx - r)} {n(cy)}Z" {fill_attr(c)}/>'
        rot = f' transform="rotate({n(float(kv["rot"]))} {n(cx)} {n(cy)})"' if 'rot' in kv else ''
        return f'<path d="M{n(cx)} {n(cy - r)}L{n(cx + r * .87)} {n(cy + r / 2)}L{n(cx - r * .87)} {n(cy + r / 2)}Z" {fill_attr(c)}{rot}/>'
    if kind == 'frame':                     # frame COLOUR t=0.06 inset=0.08 shape=square
        c = col()
        t = float(kv.get('t', 0.06)) * min(fw, fh)
        ins = float(kv.get('inset', 0.08))
        shp = kv.get('shape', 'square')
        d = shape_path(shp, X(ins), Y(ins), fw * (1 - 2 * ins), fh * (1 - 2 * ins))
        return (f'<path d="{d}" fill="none" stroke="{cv.paint(c)}" stroke-width="{n(t)}" '
                f'stroke-opacity="{cv.opacity(c)}" stroke-linejoin="round"/>')
    if kind == 'shape':                     # shape NAME COLOUR at=x,y size=0.5 [h=0.5] [rot=deg] [stroke=COLOUR t=0.03]
        shp, c = pos[0], col(1)
        ax, ay = _pt(kv.get('at', '0.5,0.5'))
        sw = float(kv.get('size', 0.5))
        sh = float(kv.get('h', sw))
        d = shape_path(shp, X(ax - sw / 2), Y(ay - sh / 2), sw * fw, sh * fh)
        extra = ''
        if 'stroke' in kv:                  # stroke=COLOUR t=0.03: an outline round the shape
            extra = (f' stroke="{cv.paint(kv["stroke"])}" stroke-width="{n(float(kv.get("t", 0.03)) * min(fw, fh))}"'
                     f' stroke-linejoin="round"')
        if 'rot' in kv:
            extra += f' transform="rotate({n(float(kv["rot"]))} {n(X(ax))} {n(Y(ay))})"'
        return f'<path d="{d}" {fill_attr(c)}{extra}/>'
    if kind == 'line':                      # line COLOUR from=x,y to=x,y t=0.04
        c = col()
        x1, y1 = _pt(kv['from'])
        x2, y2 = _pt(kv['to'])
        t = float(kv.get('t', 0.04)) * min(fw, fh)
        return (f'<line x1="{n(X(x1))}" y1="{n(Y(y1))}" x2="{n(X(x2))}" y2="{n(Y(y2))}" stroke="{cv.paint(c)}" '
                f'stroke-opacity="{cv.opacity(c)}" stroke-width="{n(t)}" stroke-linecap="round"/>')
    if kind == 'path':                      # path COLOUR d=... (in field units 0..100) [stroke=0.04] [holes]
        c = col()
        d = kv['d'].replace('_', ' ')
        k = min(fw, fh) / 100
        tr = f'translate({n(fx + (fw - 100 * k) / 2)} {n(fy + (fh - 100 * k) / 2)}) scale({k:.4f})'
        if 'stroke' in kv:
            t = float(kv['stroke']) * 100
            return (f'<path d="{d}" transform="{tr}" fill="none" stroke="{cv.paint(c)}" stroke-width="{n(t)}" '
                    f'stroke-linecap="round" stroke-linejoin="round" stroke-opacity="{cv.opacity(c)}"/>')
        if 'holes' in pos:                  # holes: a subpath inside another cuts it out (even-odd)
            return f'<path d="{d}" transform="{tr}" fill-rule="evenodd" {fill_attr(c)}/>'
        # otherwise every subpath is filled on its own, so overlapping shapes always add up, whichever
        # way each is drawn (in one path, shapes drawn in opposite directions cancel where they overlap)
        return ''.join(f'<path d="{sub}" transform="{tr}" {fill_attr(c)}/>' for sub in subpaths(d))
    if kind == 'wire':                      # wire COLOUR d=... (field units) t=0.03 barbs=4 [twist=0.06] [gap=0.45]
        c = col()
        k = min(fw, fh) / 100
        tr = f'translate({n(fx + (fw - 100 * k) / 2)} {n(fy + (fh - 100 * k) / 2)}) scale({k:.4f})'
        t = float(kv.get('t', 0.03)) * 100
        tw = float(kv['twist']) * 100 if 'twist' in kv else None
        cord, ticks, points = barbed_wire_paths(kv['d'], t, int(kv.get('barbs', 4)), tw)
        gap = float(kv.get('gap', 0.45)) * t       # a thin gap of bare skin round the wire
        bare, ink = cv.paint('paper'), cv.paint(c)
        line = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
        out = ''
        if gap > 0:
            out += (f'<path d="{cord}" transform="{tr}" {line} stroke="{bare}" stroke-width="{n(t + 2 * gap)}"/>'
                    f'<path d="{points}" transform="{tr}" fill="{bare}" stroke="{bare}" stroke-width="{n(2 * gap)}" '
                    f'stroke-linejoin="round"/>')
        out += (f'<path d="{cord}" transform="{tr}" {line} stroke="{ink}" stroke-width="{n(t)}"/>'
                f'<path d="{points}" transform="{tr}" fill="{ink}"/>')
        if ticks:                           # the twist as half-tone marks, so the cord never reads as links
            out += f'<path d="{ticks}" transform="{tr}" {line} stroke="{cv.paint("grey")}" stroke-width="{n(t * 0.4)}"/>'
        return out
    if kind == 'text':
        if words is None:
            raise DrawError('text layer needs its words in double quotes')
        c = col()
        size = float(kv.get('size', 0.2)) * fh
        ax, ay = _pt(kv.get('at', '0.5,0.5'))
        t = float(kv.get('t', 0.13)) * size
        lines = words.split('/')
        gap = size * float(kv.get('leading', 1.45))
        top = Y(ay) - gap * (len(lines) - 1) / 2 + size / 2
        paths = []
        for i, ln in enumerate(lines):
            d, width = text_path(ln.upper(), X(ax), top + i * gap, size)
            if 'fit' in kv and width > float(kv['fit']) * fw:
                raise DrawError(f'text {ln!r} is wider than fit={kv["fit"]}')
            paths.append(d)
        return (f'<path d="{"".join(paths)}" fill="none" stroke="{cv.paint(c)}" stroke-width="{n(t)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    if kind == 'motif':                     # motif NAME COLOUR size=0.6 at=x,y rot=deg flip line=px wash=COLOUR
        name = pos[0]
        c = col(1)
        if name not in motifs():
            raise DrawError(f'unknown motif {name!r}')
        body = motifs()[name]
        size = float(kv.get('size', 0.7))
        sx = float(kv.get('w', size)) * fw
        sy = float(kv.get('h', size)) * fh
        s = min(sx, sy)
        ax, ay = _pt(kv.get('at', '0.5,0.5'))
        cx, cy = X(ax), Y(ay)
        flip = -1 if 'flip' in pos else 1
        if 'flip' in pos:
            pos.remove('flip')
        rot = float(kv.get('rot', 0))
        sc_x = sx / 512 if 'w' in kv and 'h' in kv else s / 512
        sc_y = sy / 512 if 'w' in kv and 'h' in kv else s / 512
        tr = (f'translate({n(cx)} {n(cy)}) rotate({n(rot)}) scale({flip * sc_x:.5f} {sc_y:.5f}) translate(-256 -256)')
        paint = cv.paint(c)
        o = cv.opacity(c)
        def coloured(p):
            return body.replace('currentColor', p)
        out = f'<g transform="{tr}" fill-opacity="{o}">{coloured(paint)}</g>'
        if 'halo' in kv:                    # halo=COLOUR t=px: drawn first, an even border round the motif
            hp = cv.paint(kv['halo'])
            hw = float(kv.get('t', 1)) * 2 / min(abs(sc_x), abs(sc_y))
            out = (f'<g transform="{tr}" stroke="{hp}" stroke-width="{_num(hw)}" stroke-linejoin="round">'
                   f'{coloured(hp)}</g>' + out)
        if 'line' in kv:                    # line=T: only an outline T px wide, the inside bare or washed
            t = float(kv['line'])
            fid = cv.uid('erode')
            cv.defs.append(f'<filter id="{fid}" x="-5%" y="-5%" width="110%" height="110%">'
                           f'<feMorphology operator="erode" radius="{_num(t)}"/></filter>')
            inside = cv.paint(kv.get('wash', 'paper' if c != 'paper' else 'ink'))
            out += f'<g filter="url(#{fid})"><g transform="{tr}">{coloured(inside)}</g></g>'
        return out
    if kind == 'figure':                    # figure torso|chest|back|legs COLOUR at=x,y size=1 t=0.03 [parts=a,b|none]
        c = col(1)
        ax, ay = (100 * v for v in _pt(kv.get('at', '0.5,0')))
        s = float(kv.get('size', 1))
        t = float(kv.get('t', 0.03)) * 100 / s
        parts = kv.get('parts', FIGURE_PARTS[pos[0]]).split(',') if kv.get('parts') != 'none' else []
        outline, details = figure_paths(pos[0], parts)
        k = min(fw, fh) / 100
        tr = (f'translate({n(fx + (fw - 100 * k) / 2)} {n(fy + (fh - 100 * k) / 2)}) scale({k:.4f}) '
              f'translate({n(ax)} {n(ay)}) scale({s:.4f}) translate(-50 0)')
        style = (f'fill="none" stroke="{cv.paint(c)}" stroke-linecap="round" stroke-linejoin="round" '
                 f'stroke-opacity="{cv.opacity(c)}"')
        out = f'<path d="{outline}" transform="{tr}" {style} stroke-width="{n(t)}"/>'
        if details:
            out += f'<path d="{details}" transform="{tr}" {style} stroke-width="{n(t * 0.85)}"/>'
        return out
    if kind == 'star':                      # star COLOUR at=x,y r=0.2 [n=8] [inner=0.32] [shaded t=0.02]
        c = col()
        ax, ay = (100 * v for v in _pt(kv.get('at', '0.5,0.5')))
        k = min(fw, fh) / 100
        tr = f'translate({n(fx + (fw - 100 * k) / 2)} {n(fy + (fh - 100 * k) / 2)}) scale({k:.4f})'
        outline, halves = star_paths(ax, ay, float(kv.get('r', 0.2)) * 100, int(kv.get('n', 8)),
                                     float(kv.get('inner', 0.32)))
        if 'shaded' not in pos:
            return f'<path d="{outline}" transform="{tr}" {fill_attr(c)}/>'
        t = float(kv.get('t', 0.02)) * 100
        return (f'<path d="{halves}" transform="{tr}" {fill_attr(c)}/>'
                f'<path d="{outline}" transform="{tr}" fill="none" stroke="{cv.paint(c)}" stroke-width="{n(t)}" '
                f'stroke-linejoin="round" stroke-opacity="{cv.opacity(c)}"/>')
    if kind in ('dagger', 'skull', 'drop'):
        return blade_layer(cv, kind, pos, kv, fx, fy, fw, fh)
    raise DrawError(f'unknown layer kind {kind!r}')


def draw_layers(cv, desc, fx, fy, fw, fh):
    return ''.join(layer_svg(cv, v, fx, fy, fw, fh) for k, v in desc if k == 'layer')


# ---------------------------------------------------------------- templates

def _seed(desc):
    return int(_get(desc, 'seed', '1'))


def ink_filter(cv, strength=0.75):
    """Softens ink as a photographed tattoo: ragged edges, slight bleed, blur."""
    fid = cv.uid('ink')
    s = cv.seed
    cv.defs.append(
        f'<filter id="{fid}" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.55" numOctaves="2" seed="{s}" result="n"/>'
        f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{_num(1.6 * strength)}" xChannelSelector="R" yChannelSelector="G" result="d"/>'
        f'<feGaussianBlur in="d" stdDeviation="{_num(0.55 * strength)}" result="b"/>'
        f'<feGaussianBlur in="d" stdDeviation="{_num(1.6 * strength)}" result="bleed"/>'
        f'<feComponentTransfer in="bleed" result="bleed2"><feFuncA type="linear" slope="0.25"/></feComponentTransfer>'
        f'<feMerge><feMergeNode in="bleed2"/><feMergeNode in="b"/></feMerge></filter>')
    return fid


def skin_ground(cv, x=0, y=0, w=None, h=None, tone=0):
    """A patch of skin: a soft gradient with pores and a little unevenness."""
    w = cv.w if w is None else w
    h = cv.h if h is None else h
    gid = cv.uid('skin')
    tid = cv.uid('tex')
    light, mid, dark = SKIN_LIGHT, SKIN_MID, SKIN_DARK
    cv.defs.append(
        f'<radialGradient id="{gid}" cx="0.42" cy="0.38" r="0.8">'
        f'<stop offset="0" stop-color="{light}"/><stop offset="0.6" stop-color="{mid}"/>'
        f'<stop offset="1" stop-color="{dark}"/></radialGradient>'
        f'<filter id="{tid}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="3" seed="{cv.seed + 7}" result="n"/>'
        f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.25  0 0 0 0 0.15  0 0 0 -1.1 0.62" result="p"/>'
        f'<feComposite in="p" in2="SourceGraphic" operator="in"/></filter>')
    n = _num
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="url(#{gid})"/>'
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="#000" filter="url(#{tid})" opacity="0.35"/>')


LETTERING_GROUND = '<g id="lettering-ground"'


def lettering_ground(w, h, seed=1):
    """The ground of the album's sayings: skin seen in greyscale, as in a black-and-white
    photograph. As light as the colour pictures' skin seen in grey (between its lit middle and
    its mid tone) and nearly even, with a soft light from the top left and fine pores, so beside
    them it reads as the same skin rather than as grey paper; no darkening towards the edges."""
    n = _num
    return (f'<defs><linearGradient id="lground{seed}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="#d3d3d3"/><stop offset="0.55" stop-color="#cccccc"/>'
            f'<stop offset="1" stop-color="#c5c5c5"/></linearGradient>'
            f'<filter id="lpores{seed}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="3" seed="{seed}" result="n"/>'
            f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.3  0 0 0 0 0.3  0 0 0 0 0.3  0 0 0 -1.1 0.62" result="p"/>'
            f'<feComposite in="p" in2="SourceGraphic" operator="in"/></filter></defs>'
            f'<rect width="{n(w)}" height="{n(h)}" fill="url(#lground{seed})"/>'
            f'<rect width="{n(w)}" height="{n(h)}" fill="#000" filter="url(#lpores{seed})" opacity="0.22"/>')


def with_grounds(svg, w, h):
    """Fills an SVG drawing's empty ground placeholder, <g id="lettering-ground" data-seed="N"/>,
    with the shared lettering ground, so every saying stands on the same skin."""
    start = svg.find(LETTERING_GROUND)
    if start < 0:
        return svg
    end = svg.find('/>', start)
    if end < 0:
        raise DrawError('unclosed lettering ground placeholder')
    tag = svg[start:end]
    seed = 1
    if 'data-seed="' in tag:
        seed = int(tag.split('data-seed="', 1)[1].split('"', 1)[0])
    return svg[:start] + lettering_ground(w, h, seed) + svg[end + 2:]


def t_paper(desc, w, h, model):
    cv = Canvas(w, h, 'paper', _seed(desc))
    cv.body.append(f'<rect width="{w}" height="{h}" fill="#fff"/>')
    m = float(_get(desc, 'margin', '0.04'))
    cv.body.append(_zoomed(desc, draw_layers(cv, desc, w * m, h * m, w * (1 - 2 * m), h * (1 - 2 * m)), w, h))
    return cv.svg()


def _signet_plate(cv, desc, x, y, s_w, s_h, line):
    """A signet face with a bevelled rim: the design is clipped to the inner face. Light comes from
    the top left, so the rim's inner edge is drawn heavier along its lower right half: solid lines
    only, which stay clean at real size and under compression (hatching there breaks into fuzz)."""
    shape = _get(desc, 'shape', 'square')
    n = _num
    rim = max(1.6, min(s_w, s_h) * 0.07)
    outer = shape_path(shape, x, y, s_w, s_h)
    inner = shape_path(shape, x + rim, y + rim, s_w - 2 * rim, s_h - 2 * rim)
    clip = cv.uid('face')
    cv.defs.append(f'<clipPath id="{clip}"><path d="{inner}"/></clipPath>')
    # the lower right half of the plate, below the diagonal from its top right to its bottom left
    cv.defs.append(
        f'<clipPath id="{clip}rim"><path d="M{n(x + s_w + 2)} {n(y - 2)}L{n(x - 2)} {n(y + s_h + 2)}H{n(x + s_w + 2)}Z'
        f'"/></clipPath>')
    return ''.join([
        f'<path d="{outer}" fill="#fff" stroke="{INK_PAPER}" stroke-width="{n(line * 1.25)}" stroke-linejoin="round"/>',
        f'<g clip-path="url(#{clip})"><path d="{inner}" fill="#fff"/>'
        + draw_layers(cv, desc, x + rim, y + rim, s_w - 2 * rim, s_h - 2 * rim) + '</g>',
        f'<path d="{inner}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line * 0.8)}" stroke-linejoin="round"/>',
        f'<path d="{inner}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line * 1.7)}" stroke-linejoin="round" '
        f'clip-path="url(#{clip}rim)"/>',
    ])


def t_signet(desc, w, h, model):
    """A finger ring seen from the front: the shank as a band, the signet plate on it."""
    cv = Canvas(w, h, 'paper', _seed(desc))
    n = _num
    line = max(1.0, min(w, h) / 60)
    size = float(_get(desc, 'size', '0.74'))
    aspect = float(_get(desc, 'aspect', '1'))
    s_h = min(h, w) * size
    s_w = s_h * aspect
    if s_w > w * 0.9:
        s_w = w * 0.9
    x = (w - s_w) / 2
    y = (h - s_h) / 2 - h * 0.04
    cv.body.append(f'<rect width="{w}" height="{h}" fill="#fff"/>')
    # the shank: an ellipse band behind the plate, seen a little from above; its underside, away
    # from the light, solid ink between the outer edge and a line inside it
    bcx, bcy = w / 2, y + s_h * 0.62
    rx, ry = w * 0.47, h * 0.27
    bw = max(2.4, h * 0.06)
    sx, sy = rx - bw * 0.5, ry - bw * 0.4
    cv.body.append(
        f'<path d="M{n(bcx - rx)} {n(bcy)}A{n(rx)} {n(ry)} 0 0 0 {n(bcx + rx)} {n(bcy)}'
        f'L{n(bcx + sx)} {n(bcy)}A{n(sx)} {n(sy)} 0 0 1 {n(bcx - sx)} {n(bcy)}Z" fill="{INK_PAPER}"/>'
        f'<ellipse cx="{n(bcx)}" cy="{n(bcy)}" rx="{n(rx)}" ry="{n(ry)}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line)}"/>'
        f'<ellipse cx="{n(bcx)}" cy="{n(bcy)}" rx="{n(rx - bw)}" ry="{n(ry - bw * 0.8)}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line * 0.7)}"/>')
    # the plate's thickness shows as a solid edge down and to the right
    off = max(1.0, s_h * 0.035)
    cv.body.append(f'<path d="{shape_path(_get(desc, "shape", "square"), x + off, y + off, s_w, s_h)}" fill="{INK_PAPER}" '
                   f'stroke="{INK_PAPER}" stroke-width="{n(line * 1.25)}" stroke-linejoin="round"/>')
    cv.body.append(_signet_plate(cv, desc, x, y, s_w, s_h, line))
    return cv.svg()


# The finger on the ring grid pages is the same width on every picture (the pictures are 44 to 76
# px wide), so the signets line up as one set.
FINGER_WIDTH = 40
FINGER_SIGNET = 0.84


def t_finger(desc, w, h, model):
    """A finger segment, upright, with the ring design tattooed across it: solid lines only (the
    shadow side is a heavier contour, not hatching), so it stays clean at real size."""
    cv = Canvas(w, h, 'paper', _seed(desc))
    n = _num
    line = 1.0
    fw = FINGER_WIDTH
    if fw > w - 4:
        raise DrawError(f'the finger ({fw} px) does not fit a picture {w} px wide')
    x0 = (w - fw) / 2
    x1 = x0 + fw
    cv.body.append(f'<rect width="{w}" height="{h}" fill="#fff"/>')
    # finger outline: slightly waisted between the knuckles, the right side (away from the light) heavier
    wa = fw * 0.05
    cv.body.append(
        f'<path d="M{n(x0)} 0C{n(x0 + wa)} {n(h * .35)} {n(x0 + wa)} {n(h * .65)} {n(x0)} {n(h)}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line * 1.2)}"/>'
        f'<path d="M{n(x1)} 0C{n(x1 - wa)} {n(h * .35)} {n(x1 - wa)} {n(h * .65)} {n(x1)} {n(h)}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line * 2.2)}"/>')
    # knuckle creases at the top and bottom
    for yy, k in ((h * 0.07, 1), (h * 0.12, 0.6), (h * 0.93, 1)):
        cv.body.append(
            f'<path d="M{n(x0 + fw * .24)} {n(yy)}Q{n(x0 + fw * .5)} {n(yy + 2.2 * k)} {n(x1 - fw * .24)} {n(yy)}" fill="none" '
            f'stroke="{INK_PAPER}" stroke-width="{n(line * .9)}" stroke-linecap="round"/>')
    # the tattooed ring: a solid band round the finger and the signet on it with the design
    shape = _get(desc, 'shape', 'square')
    aspect = float(_get(desc, 'aspect', '1'))
    s_h = fw * FINGER_SIGNET / max(1, aspect)
    s_w = s_h * aspect
    cy = h * float(_get(desc, 'at', '0.52'))
    sx = (w - s_w) / 2
    sy = cy - s_h / 2
    gap = s_h * 0.11
    cv.body.append(
        f'<path d="M{n(x0 + 0.6)} {n(cy - gap)}Q{n(w / 2)} {n(cy - gap + 3)} {n(x1 - 0.6)} {n(cy - gap)}V{n(cy + gap)}'
        f'Q{n(w / 2)} {n(cy + gap + 3)} {n(x0 + 0.6)} {n(cy + gap)}Z" fill="{INK_PAPER}"/>')
    face = shape_path(shape, sx, sy, s_w, s_h)
    clip = cv.uid('face')
    cv.defs.append(f'<clipPath id="{clip}"><path d="{face}"/></clipPath>')
    cv.body.append(f'<path d="{face}" fill="#fff"/>')
    cv.body.append(f'<g clip-path="url(#{clip})">' + draw_layers(cv, desc, sx, sy, s_w, s_h) + '</g>')
    cv.body.append(f'<path d="{face}" fill="none" stroke="{INK_PAPER}" stroke-width="{n(line * 1.3)}" stroke-linejoin="round"/>')
    return cv.svg()


def _zoomed(desc, svg, w, h):
    """Applies the optional 'zoom: k' and 'pan: dx,dy' settings (fractions of the picture) to a design."""
    k = float(_get(desc, 'zoom', '1'))
    dx, dy = _pt(_get(desc, 'pan', '0,0'))
    if k == 1 and dx == 0 and dy == 0:
        return svg
    cx, cy = w / 2, h / 2
    return (f'<g transform="translate({_num(cx + dx * w)} {_num(cy + dy * h)}) scale({k:.4f}) '
            f'translate({_num(-cx)} {_num(-cy)})">{svg}</g>')


def t_skin(desc, w, h, model):
    """A tattoo on skin: blue-black ink softened as in a photograph."""
    cv = Canvas(w, h, 'skin', _seed(desc))
    cv.body.append(skin_ground(cv))
    m = float(_get(desc, 'margin', '0.05'))
    fid = ink_filter(cv, float(_get(desc, 'soft', '0.75')))
    inner = _zoomed(desc, draw_layers(cv, desc, w * m, h * m, w * (1 - 2 * m), h * (1 - 2 * m)), w, h)
    mid = cv.uid('design')
    cv.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
                   f'<rect width="{w}" height="{h}" fill="#000"/>{inner}</mask>')
    ink = float(_get(desc, 'ink', '0.88'))
    cv.body.append(f'<g filter="url(#{fid})"><rect width="{w}" height="{h}" fill="{INK_SKIN}" '
                   f'fill-opacity="{_num(ink)}" mask="url(#{mid})"/></g>')
    # a faint sheen over everything, as light on skin
    gid = cv.uid('sheen')
    cv.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.16"/>'
                   f'<stop offset="0.5" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#5a3020" stop-opacity="0.10"/></linearGradient>')
    cv.body.append(f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>')
    return cv.svg()


TEMPLATES = {'signet': t_signet, 'finger': t_finger, 'skin': t_skin, 'paper': t_paper}


def expand(desc, w, h, model):
    name = _get(desc, 'template')
    if name not in TEMPLATES:
        raise DrawError(f'template must be one of {sorted(TEMPLATES)}, got {name!r}')
    return TEMPLATES[name](desc, w, h, model)


def stand_in(w, h, model):
    """A plain field with a faint outline, for a picture not drawn yet."""
    ground = '#ffffff' if model == 'grey' else SKIN_MID
    line = '#d8d8d8' if model == 'grey' else '#c79a7c'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="{ground}"/>'
            f'<rect x="2.5" y="2.5" width="{max(1, w - 5)}" height="{max(1, h - 5)}" fill="none" stroke="{line}"/></svg>\n')
