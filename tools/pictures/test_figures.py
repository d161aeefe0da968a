"""Tests of shared drawing pieces: the body figures and stars tattoos are placed on, overlapping fills.

    python3 -m unittest discover -s tools/pictures -p 'test_*.py'
"""
import math
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw  # noqa: E402
import generate  # noqa: E402


def points(d):
    nums = [float(v) for v in re.findall(r'-?\d*\.?\d+', d)]
    return sorted((round(x, 2), round(y, 2)) for x, y in zip(nums[0::2], nums[1::2]))


class FigureTest(unittest.TestCase):
    def test_figures_are_symmetric_about_their_middle(self):
        for name, (outline, details) in draw._FIGURES.items():
            for part in [None] + sorted(details):
                with self.subTest(figure=name, part=part):
                    out, det = draw.figure_paths(name, [part] if part else [])
                    d = det if part else out
                    pts = points(d)
                    self.assertEqual(pts, sorted((round(100 - x, 2), y) for x, y in pts))

    def test_every_default_part_exists_and_an_unknown_one_is_named(self):
        for name, parts in draw.FIGURE_PARTS.items():
            with self.subTest(figure=name):
                draw.figure_paths(name, parts.split(','))
        with self.assertRaisesRegex(draw.DrawError, "no part 'tail'.*collarbones"):
            draw.figure_paths('torso', ['tail'])
        with self.assertRaisesRegex(draw.DrawError, 'unknown figure'):
            draw.figure_paths('arm ', [])

    def test_figure_layer_draws_into_the_field(self):
        cv = draw.Canvas(72, 72, 'skin')
        svg = draw.layer_svg(cv, 'figure legs ink at=0.5,0.06 size=1 parts=knees', 0, 0, 72, 72)
        self.assertEqual(svg.count('<path'), 2)   # the contour, and the knees thinner
        widths = [float(w) for w in re.findall(r'stroke-width="([\d.]+)"', svg)]
        self.assertGreater(widths[0], widths[1])


class StarTest(unittest.TestCase):
    def test_star_alternates_tips_and_notches_and_shades_half_of_each_ray(self):
        for k, inner in ((8, 0.4), (5, 0.38), (4, 0.3)):
            with self.subTest(rays=k):
                outline, halves = draw.star_paths(50, 50, 20, k, inner)
                nums = [float(v) for v in re.findall(r'-?\d*\.?\d+', outline)]
                radii = [math.hypot(x - 50, y - 50) for x, y in zip(nums[0::2], nums[1::2])]
                self.assertEqual(len(radii), 2 * k)
                for i, r in enumerate(radii):
                    self.assertAlmostEqual(r, 20 if i % 2 == 0 else 20 * inner, delta=0.02)
                self.assertEqual(halves.count('Z'), k)
                self.assertAlmostEqual(radii[0], 20, delta=0.02)


class OverlapTest(unittest.TestCase):
    """Shapes of one path layer that overlap add up, whichever way each is drawn; 'holes' cuts out."""

    def centre_grey(self, layer):
        svg = draw.expand(draw.parse_pic('template: paper\nmargin: 0\n' + layer), 40, 40, 'grey')
        w, h, ch, rows = generate.read_png(generate.render_png(svg, 40, 40))
        return rows[20][20 * ch]

    def test_overlapping_shapes_fill_and_holes_cut(self):
        clockwise = 'M10_10H90V90H10Z'
        cases = [
            ('drawn the same way', f'layer: path ink d={clockwise}M30_30H70V70H30Z', True),
            ('drawn the other way', f'layer: path ink d={clockwise}M30_30V70H70V30Z', True),
            ('a hole asked for', f'layer: path ink d={clockwise}M30_30H70V70H30Z holes', False),
        ]
        for name, layer, inked in cases:
            with self.subTest(name):
                grey = self.centre_grey(layer)
                self.assertEqual(grey < 60, inked, grey)

    def test_relative_path_data_is_refused(self):
        with self.assertRaisesRegex(draw.DrawError, 'absolute'):
            draw.subpaths('M10 10h20v20z')


def ink_rows(svg, w, h):
    gw, gh, ch, rows = generate.read_png(generate.render_png(svg, w, h))
    return [[rows[y][x * ch] < 128 for x in range(w)] for y in range(h)]


class PenTest(unittest.TestCase):
    """Lettering written with a broad pen: thick across the pen's edge, thin along it."""

    def inked(self, text, h=60, **pen):
        d, width = draw.pen_path(text, 60, 80, h, **pen)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100">'
               f'<rect width="120" height="100" fill="#fff"/><path d="{d}" fill="#000"/></svg>')
        return ink_rows(svg, 120, 100), width

    def test_stem_thick_bar_thinner_at_the_pen_angle(self):
        # Г: a stem from the top left down, a bar along the top; the pen at 30 degrees makes the
        # stem about nib * cos 30 wide and the bar about nib * sin 30 high
        for nib, angle in ((0.25, 30), (0.2, 40)):
            with self.subTest(nib=nib, angle=angle):
                px, width = self.inked('Г', nib=nib, angle=angle)
                stem = sum(px[65])                              # a row through the stem only
                col = next(x for x in range(120) if px[65][x]) + 20
                bar = sum(px[y][col] for y in range(100))       # a column through the bar only
                self.assertAlmostEqual(stem, nib * 60 * math.cos(math.radians(angle)), delta=2.5)
                self.assertAlmostEqual(bar, nib * 60 * math.sin(math.radians(angle)), delta=2.5)

    def test_stroke_along_the_pen_keeps_a_hairline(self):
        # a stroke drawn exactly along the pen's edge would vanish without the hairline
        d, _ = draw.pen_path('-', 0, 12, 12, nib=0.3, angle=0, hairline=0.1)
        self.assertTrue(d)
        px, _ = self.inked('-', nib=0.3, angle=0, hairline=0.1)
        self.assertTrue(any(any(r) for r in px))

    def test_narrow_letters_take_less_width_and_unknown_letters_are_named(self):
        _, wide = draw.pen_path('НЕТ', 0, 0, 12)
        _, narrow = draw.pen_path('НЕТ', 0, 0, 12, narrow=0.8)
        self.assertLess(narrow, wide)
        with self.assertRaisesRegex(draw.DrawError, "no letter 'Q'"):
            draw.pen_path('QЕ', 0, 0, 12)


def pieces(px):
    """How many separate pieces of ink (4-connected) a rendering holds."""
    h, w = len(px), len(px[0])
    seen = [[False] * w for _ in range(h)]
    count = 0
    for y0 in range(h):
        for x0 in range(w):
            if px[y0][x0] and not seen[y0][x0]:
                count += 1
                stack = [(y0, x0)]
                seen[y0][x0] = True
                while stack:
                    y, x = stack.pop()
                    for yy, xx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                        if 0 <= yy < h and 0 <= xx < w and px[yy][xx] and not seen[yy][xx]:
                            seen[yy][xx] = True
                            stack.append((yy, xx))
    return count


class BlackletterTest(unittest.TestCase):
    """Textura lettering: every letter stands apart with its own diamond feet."""

    def columns(self, text, xh=24):
        d, width = draw.blackletter_path(text, 100, 60, xh)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80" viewBox="0 0 200 80">'
               f'<rect width="200" height="80" fill="#fff"/><path d="{d}" fill="#000"/></svg>')
        px = ink_rows(svg, 200, 80)
        return px, [any(px[y][x] for y in range(80)) for x in range(200)], width

    def test_letters_never_run_into_each_other(self):
        # pairs a gothic hand easily fuses: each letter one piece of ink, skin round it
        for word in ('нет', 'мне', 'Бог', 'жизни', 'видать', 'счастья', 'воли'):
            with self.subTest(word=word):
                px, _, width = self.columns(word)
                self.assertEqual(pieces(px), len(word))
                self.assertLess(width, 200)

    def test_stems_end_in_pointed_feet(self):
        # the foot of a stem, written down to the right, tapers: the bottom row of ink is much
        # narrower than the stem above it
        px, cols, _ = self.columns('н')
        rows = [y for y in range(80) if any(px[y])]
        stem = sum(px[rows[0] + 12][:100])
        foot = sum(px[rows[-1]][:100])
        self.assertGreaterEqual(stem, 4)
        self.assertLessEqual(foot, stem / 2)

    def test_bar_of_n_is_heavier_than_the_join_of_i(self):
        # н and и share their stems; at real size they are told apart by what lies between them:
        # the bar of н a stroke of the pen, the join of и a hairline (slanted, so a column crosses
        # more of it than its width, yet still thinner). Ink down the letter's middle column:
        def between(ch):
            px, cols, _ = self.columns(ch, xh=48)
            inked = [x for x in range(200) if cols[x]]
            mid = (inked[0] + inked[-1]) // 2
            return sum(px[y][mid] for y in range(80))
        self.assertGreater(between('н'), 1.25 * between('и'))

    def test_unknown_letters_are_named(self):
        with self.assertRaisesRegex(draw.DrawError, "no letter 'Q'"):
            draw.blackletter_path('нQ', 0, 0, 12)


class LetteredSayingsTest(unittest.TestCase):
    """The sayings' SVG sources are what letter_sayings.py writes from the lettering as it is now."""

    def test_sources_are_up_to_date(self):
        import letter_sayings
        for control, make in [(c, letter_sayings.saying_svg) for c in letter_sayings.SAYINGS] + \
                             [(c, letter_sayings.slanted_svg) for c in letter_sayings.SLANTED]:
            with self.subTest(control=control):
                with open(os.path.join(letter_sayings.OUT, control + '.svg'), encoding='utf-8') as f:
                    self.assertEqual(f.read(), make(control),
                                     'run python3 tools/pictures/letter_sayings.py, then generate.py')


class BarbedWireTest(unittest.TestCase):
    """One barbed-wire drawing: a twisted cord with barbs spread evenly along it."""

    def knots(self, points):
        # every barb is a knot (4 corners) and four points (3 corners each)
        subs = draw.subpaths(points)
        return [s for s in subs if s.count('L') == 3], subs

    def test_barbs_spread_evenly_and_twist_marks_keep_clear_of_them(self):
        for barbs in (1, 4, 7):
            with self.subTest(barbs=barbs):
                cord, ticks, points = draw.barbed_wire_paths('M0_10L100_10', 2, barbs)
                knots, subs = self.knots(points)
                self.assertEqual(len(knots), barbs)
                self.assertEqual(len(subs), 5 * barbs)
                centres = [sum(float(v) for v in re.findall(r'-?\d*\.?\d+', k)[0::2]) / 4 for k in knots]
                for i, c in enumerate(centres):
                    self.assertAlmostEqual(c, 100 * (i + 0.5) / barbs, delta=0.3)
                marks = [float(v) for v in re.findall(r'M(-?[\d.]+)', ticks)]
                self.assertTrue(marks)
                for m in marks:
                    self.assertTrue(all(abs(m - c) > 2 for c in centres), (m, centres))

    def test_wire_follows_curves_and_refuses_what_it_cannot_follow(self):
        pts = draw.path_points('M0_0Q50_40_100_0', step=2)
        self.assertEqual(pts[0], (0.0, 0.0))
        self.assertAlmostEqual(pts[-1][0], 100)
        self.assertAlmostEqual(max(y for x, y in pts), 20, delta=0.2)   # a quadratic bows halfway
        with self.assertRaisesRegex(draw.DrawError, "not 'H'"):
            draw.path_points('M0_0H100')

    def test_wire_layer_keeps_a_gap_of_skin_unless_told_not_to(self):
        cv = draw.Canvas(100, 100, 'skin')
        with_gap = draw.layer_svg(cv, 'wire ink d=M0_50L100_50 t=0.03 barbs=3', 0, 0, 100, 100)
        without = draw.layer_svg(cv, 'wire ink d=M0_50L100_50 t=0.03 barbs=3 gap=0', 0, 0, 100, 100)
        bare = cv.paint('paper')
        self.assertIn(f'stroke="{bare}"', with_gap)
        self.assertNotIn(f'stroke="{bare}"', without)


class BladeTest(unittest.TestCase):
    """The one dagger and the one skull every picture of them uses."""

    def test_no_path_holds_a_shape_and_its_mirror_image(self):
        # a half and its mirror image wind opposite ways: in one path they cancel along the middle
        cv = draw.Canvas(72, 72, 'skin')
        for layer in ('skull ink at=50,50 size=60', 'skull paper at=50,50 size=20 teeth=0',
                      'dagger ink from=50,0 to=50,100', 'dagger ink from=50,0 to=50,100 snake=1.5'):
            with self.subTest(layer):
                svg = draw.layer_svg(cv, layer, 0, 0, 72, 72)
                filled = [e for e in re.findall(r'<path [^>]*>', svg) if 'stroke=' not in e]
                self.assertTrue(filled)
                for e in filled:
                    self.assertEqual(re.search(r' d="([^"]+)"', e).group(1).count('M'), 1, e[:80])

    def test_skull_halves_are_mirror_images(self):
        solid, hollows, gaps = draw.skull_paths()
        for d in (solid, hollows, gaps):
            pts = points(d)
            self.assertEqual(pts, sorted((round(100 - x, 2), y) for x, y in pts))

    def test_dagger_keeps_a_rim_of_skin_unless_told_not_to(self):
        cv = draw.Canvas(72, 72, 'skin')
        bare = cv.paint('paper')
        rimmed = draw.layer_svg(cv, 'dagger ink from=50,0 to=50,100', 0, 0, 72, 72)
        plain = draw.layer_svg(cv, 'dagger ink from=50,0 to=50,100 gap=0 plain', 0, 0, 72, 72)
        self.assertIn(f'fill="{bare}" stroke="{bare}"', rimmed)
        self.assertNotIn(bare, plain)

    def test_dagger_points_where_it_is_told(self):
        for x1, y1, turn in ((50, 100, 0), (0, 50, 90), (100, 50, -90)):
            with self.subTest(to=(x1, y1)):
                svg = draw.layer_svg(draw.Canvas(100, 100, 'skin'), f'dagger ink from=50,50 to={x1},{y1}', 0, 0, 100, 100)
                self.assertIn(f'rotate({turn})', svg)


class OneDrawingTest(unittest.TestCase):
    """Rings whose texts say the same are one drawing on every page: the same layers, placed to fit
    each signet (size and position may differ), so a change to one cannot leave the others behind."""

    SAME = [
        ('sun behind barbed wire', ['ringspage2/Image14', 'ringgridpage1/Image1', 'ringgridpage2/Image16']),
        ('poppy', ['ringspage2/Image3', 'ringgridpage1/Image3']),
        ('rising sun', ['ringspage1/Image4', 'ringgridpage2/Image2']),
        ('cross in rays', ['ringspage2/Image15', 'ringgridpage1/Image15']),
        ('cross on black', ['ringgridpage1/Image16', 'ringgridpage2/Image6']),
        ('crown of an authority', ['ringspage1/Image8', 'ringgridpage1/Image18', 'ringgridpage2/Image9',
                                   'ringgridpage2/Image19']),
        ('revolver', ['ringspage2/Image4', 'ringgridpage1/Image14']),
        ('white eight-pointed star', ['ringspage2/Image13', 'ringgridpage2/Image21']),
    ]

    @staticmethod
    def drawing(source):
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'src', source + '.pic'),
                  encoding='utf-8') as f:
            desc = draw.parse_pic(f.read())
        return [' '.join(w for w in v.split() if not w.startswith(('size=', 'at=')))
                for k, v in desc if k == 'layer']

    def test_rings_that_mean_the_same_share_one_drawing(self):
        for motif, sources in self.SAME:
            with self.subTest(motif):
                first = self.drawing(sources[0])
                self.assertTrue(first)
                for other in sources[1:]:
                    self.assertEqual(self.drawing(other), first, other)


if __name__ == '__main__':
    unittest.main()
