"""Tests of the picture pipeline: the manifest and its checks, the committed pictures, the generator.

    python3 -m unittest discover -s tools/pictures -p 'test_*.py'
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import draw  # noqa: E402
import generate  # noqa: E402
import manifest  # noqa: E402
import sync_shows  # noqa: E402

HEADER = '\t'.join(manifest.HEADER)


def jpeg_facts(data):
    """Reads a JPEG's markers: JFIF, frame type, precision, size and per-component sampling."""
    facts = {'jfif': False, 'sof': None}
    if data[:2] != b'\xff\xd8':
        raise ValueError('no SOI')
    pos = 2
    while pos < len(data):
        if data[pos] != 0xff:
            raise ValueError('marker expected')
        marker = data[pos + 1]
        if marker == 0xd9:
            break
        length = struct.unpack('>H', data[pos + 2:pos + 4])[0]
        body = data[pos + 4:pos + 2 + length]
        if marker == 0xe0 and body[:5] == b'JFIF\x00':
            facts['jfif'] = True
        if 0xc0 <= marker <= 0xcf and marker not in (0xc4, 0xc8, 0xcc):
            precision, h, w, n = struct.unpack('>BHHB', body[:6])
            sampling = [(body[6 + 3 * i + 1] >> 4, body[6 + 3 * i + 1] & 15) for i in range(n)]
            facts.update(sof=marker, precision=precision, width=w, height=h, sampling=sampling)
        if marker == 0xda:
            break
        pos += 2 + length
    return facts


EXPECTED_SAMPLING = {
    'grey': [(1, 1)],
    'ycc420': [(2, 2), (1, 1), (1, 1)],
    'ycc444': [(1, 1), (1, 1), (1, 1)],
}


class ManifestTest(unittest.TestCase):
    def setUp(self):
        self.entries = manifest.load()
        with open(manifest.MANIFEST, encoding='utf-8') as f:
            self.text = f.read()

    def test_committed_manifest_meets_every_picture_fact(self):
        self.assertEqual(manifest.check(self.entries), [])

    def test_malformed_manifests_are_refused(self):
        row = 'ringspage1\tImage1\t2\t2\t81\t81\tno\t78\t74\tgrey\ttools/pictures/src/x.pic\tx'
        cases = {
            'wrong header': 'unit\tcontrol\n' + row,
            'missing column': HEADER + '\n' + row.rsplit('\t', 1)[0],
            'size not a number': HEADER + '\n' + row.replace('\t78\t', '\tabc\t'),
            'unknown model': HEADER + '\n' + row.replace('grey', 'cmyk'),
            'autosize not yes/no': HEADER + '\n' + row.replace('\tno\t', '\ttrue\t'),
            'zero size': HEADER + '\n' + row.replace('\t78\t74\t', '\t0\t74\t'),
            'no header at all': '# only a comment\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                with self.assertRaises(manifest.ManifestError):
                    manifest.parse(text)

    def test_comments_and_blank_lines_are_skipped(self):
        text = '# a comment\n\n' + HEADER + '\n# another\nringspage1\tImage1\t2\t2\t81\t81\tno\t78\t74\tgrey\ts\tx\n\n'
        self.assertEqual(len(manifest.parse(text)), 1)

    def mutate(self, unit, name, **changes):
        out = []
        for e in self.entries:
            if (e.unit, e.control) == (unit, name):
                e = e._replace(**changes)
            out.append(e)
        return out

    def test_check_catches_broken_facts(self):
        cases = [
            ('thieves page 1 Image3 cut by 6 rows, not 7', self.mutate('thievespage1', 'Image3', height=71), 'thievespage1 Image3'),
            ('banner not 400 x 19', self.mutate('mainmenu', 'Image1', width=393), 'mainmenu Image1'),
            ('rings page 1 picture not 78 wide', self.mutate('ringspage1', 'Image4', width=77), 'ringspage1 Image4'),
            ('a second 98-wide picture on rings page 2', self.mutate('ringspage2', 'Image3', width=98), 'ringspage2 Image3'),
            ('ring grid picture too narrow', self.mutate('ringgridpage1', 'Image5', width=43), 'ringgridpage1 Image5'),
            ('wrong colour model', self.mutate('ringgridpage1', 'Image5', model='ycc420'), 'ringgridpage1 Image5'),
            ('auto-size on the wrong page', self.mutate('thievespage1', 'Image1', autosize='yes'), 'thievespage1 Image1'),
            ('auto-sized box not its picture', self.mutate('thievespage2', 'Image1', box_width=75), 'thievespage2 Image1'),
            ('album picture 117 px off its box', self.mutate('tattooalbum', 'Image2', height=220), 'tattooalbum Image2'),
            ('source outside tools/pictures', self.mutate('ringspage1', 'Image1', source='x.svg'), 'ringspage1 Image1'),
            ('a second exact match', self.mutate('tattooalbum', 'Image1', width=137, height=153), 'matching their picture'),
            ('a 50th picture larger than its box', self.mutate('tattooalbum', 'Image1', width=140), 'wider or taller'),
            ('a slot missing', [e for e in self.entries if e.control != 'Image7' or e.unit != 'loweredalbum'], 'loweredalbum Image7: missing'),
            ('a slot listed twice', self.entries + [self.entries[5]], 'listed twice'),
            ('a slot that does not exist', self.mutate('thievespage2', 'Image22', control='Image6'), 'thievespage2 Image6: no such'),
        ]
        for name, entries, expect in cases:
            with self.subTest(name):
                problems = manifest.check(entries)
                self.assertTrue(any(expect in p for p in problems), problems)

    def test_relation_of_picture_to_box(self):
        e = self.entries[0]
        for (w, h, bw, bh), want in [((10, 10, 10, 10), 'same'), ((11, 9, 10, 10), 'larger'),
                                     ((9, 11, 10, 10), 'larger'), ((9, 10, 10, 10), 'smaller')]:
            with self.subTest(size=(w, h, bw, bh)):
                self.assertEqual(manifest.relation(e._replace(width=w, height=h, box_width=bw, box_height=bh)), want)


class CommittedPicturesTest(unittest.TestCase):
    """The JPEGs the program embeds are what the manifest promises."""

    def test_every_picture_is_a_baseline_jfif_of_its_size_and_model_at_each_scale(self):
        for e in manifest.load():
            for scale in manifest.SCALES:
                with self.subTest(f'{e.unit}/{e.control} at {scale}x'):
                    with open(manifest.picture_path(e, scale=scale), 'rb') as f:
                        facts = jpeg_facts(f.read())
                    self.assertTrue(facts['jfif'])
                    self.assertEqual(facts['sof'], 0xc0, 'baseline frame')
                    self.assertEqual(facts['precision'], 8)
                    self.assertEqual((facts['width'], facts['height']), (e.width * scale, e.height * scale))
                    self.assertEqual(facts['sampling'], EXPECTED_SAMPLING[e.model])

    def test_no_stray_picture_files(self):
        want = {os.path.relpath(manifest.picture_path(e, scale=scale), manifest.ROOT)
                for e in manifest.load() for scale in manifest.SCALES}
        base = os.path.join(manifest.ROOT, 'content', 'pictures')
        have = set()
        for d, _, files in os.walk(base):
            have |= {os.path.relpath(os.path.join(d, f), manifest.ROOT) for f in files if f.endswith('.jpg')}
        self.assertEqual(have, want)

    def test_every_drawn_picture_has_its_source(self):
        for e in manifest.load():
            if not manifest.is_stand_in(e):
                with self.subTest(f'{e.unit}/{e.control}'):
                    self.assertTrue(os.path.exists(os.path.join(manifest.ROOT, e.source)), e.source)

    def test_every_motif_in_the_library_is_used_by_a_picture(self):
        # motifs/game.json is what CREDITS.md credits: a silhouette no picture draws any more is
        # dropped from it rather than credited and carried along
        named = set()
        for d, _, files in os.walk(os.path.join(HERE, 'src')):
            for f in files:
                with open(os.path.join(d, f), encoding='utf-8') as src:
                    named |= set(re.findall(r'\b((?:game|own):[a-z0-9-]+)', src.read()))
        for code in ('draw.py', 'letter_sayings.py'):
            with open(os.path.join(HERE, code), encoding='utf-8') as src:
                named |= set(re.findall(r'\b((?:game|own):[a-z0-9-]+)', src.read()))
        self.assertEqual(sorted(set(draw.motifs()) - named), [])

    def test_icon_is_a_32_pixel_palette_png(self):
        with open(os.path.join(manifest.ROOT, 'content', 'icon.png'), 'rb') as f:
            data = f.read()
        self.assertEqual(data[:8], b'\x89PNG\r\n\x1a\n')
        w, h, depth, ctype = struct.unpack('>IIBB', data[16:26])
        self.assertEqual((w, h, depth, ctype), (32, 32, 8, 3))
        plte = data.index(b'PLTE')
        n = struct.unpack('>I', data[plte - 4:plte])[0]
        self.assertLessEqual(n // 3, 256)

    def test_icon_pixels_are_the_png_premultiplied(self):
        # The program builds its window icon from icon.rgba; installed desktops show icon.png.
        with open(os.path.join(manifest.ROOT, 'content', 'icon.png'), 'rb') as f:
            data = f.read()
        chunks, pos = {}, 8
        while pos < len(data):
            n, kind = struct.unpack('>I4s', data[pos:pos + 8])
            chunks[kind] = chunks.get(kind, b'') + data[pos + 8:pos + 8 + n]
            pos += 12 + n
        plte, trns = chunks[b'PLTE'], chunks.get(b'tRNS', b'')
        raw = zlib.decompress(chunks[b'IDAT'])
        self.assertTrue(all(raw[y * 33] == 0 for y in range(32)))  # the generator filters no row
        pixels = []
        for y in range(32):
            for i in raw[y * 33 + 1:(y + 1) * 33]:
                pixels.append(tuple(plte[3 * i:3 * i + 3]) + (trns[i] if i < len(trns) else 255,))
        with open(os.path.join(manifest.ROOT, 'content', 'icon.rgba'), 'rb') as f:
            self.assertEqual(f.read(), generate.premultiplied_rgba(pixels))


@unittest.skipUnless(shutil.which('rsvg-convert') and shutil.which('cjpeg'), 'needs rsvg-convert and cjpeg')
class GeneratorTest(unittest.TestCase):
    def test_committed_pictures_are_what_the_sources_make(self):
        # also shows that generating is deterministic: these files were made by an earlier run
        res = subprocess.run([sys.executable, os.path.join(HERE, 'generate.py'), '--check'],
                             capture_output=True, text=True)
        self.assertEqual(res.returncode, 0, res.stdout + res.stderr)

    def test_stand_in_is_made_for_a_missing_source_only_when_marked(self):
        with tempfile.TemporaryDirectory() as root:
            row = 'tattooalbum\tImage1\t88\t168\t137\t153\tno\t{w}\t{h}\t{m}\ttools/pictures/src/none.svg\t{s}'
            e = manifest.parse(HEADER + '\n' + row.format(w=30, h=20, m='ycc420', s='(to be drawn) a cat'))[0]
            data, _ = generate.make_jpeg(e, root)
            facts = jpeg_facts(data)
            self.assertEqual((facts['width'], facts['height'], facts['sampling']), (30, 20, EXPECTED_SAMPLING['ycc420']))
            drawn = e._replace(shows='a cat')
            with self.assertRaises(generate.GenerateError):
                generate.make_jpeg(drawn, root)

    def test_each_model_and_source_kind_gives_its_jpeg(self):
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, 'tools', 'pictures', 'src')
            os.makedirs(src)
            with open(os.path.join(src, 'a.svg'), 'w') as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="21" height="13"><rect width="21" height="7" fill="#123"/></svg>')
            with open(os.path.join(src, 'b.pic'), 'w') as f:
                f.write('template: skin\nlayer: motif game:owl ink\n')
            for source, model in [('a.svg', 'grey'), ('a.svg', 'ycc444'), ('b.pic', 'ycc420')]:
                for scale in manifest.SCALES:
                    with self.subTest(source=source, model=model, scale=scale):
                        e = manifest.parse(HEADER + f'\ntattooalbum\tImage1\t0\t0\t1\t1\tno\t21\t13\t{model}\ttools/pictures/src/{source}\tx')[0]
                        data, _ = generate.make_jpeg(e, root, scale)
                        facts = jpeg_facts(data)
                        self.assertEqual((facts['width'], facts['height']), (21 * scale, 13 * scale))
                        self.assertEqual(facts['sampling'], EXPECTED_SAMPLING[model])
                        self.assertEqual(generate.make_jpeg(e, root, scale)[0], data, 'same input, same bytes')

    def test_one_run_writes_and_checks_both_sizes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'tools', 'pictures', 'src'))
            os.makedirs(os.path.join(root, 'content', 'pictures'))
            with open(os.path.join(root, 'tools', 'pictures', 'src', 'a.svg'), 'w') as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="21" height="13" viewBox="0 0 21 13">'
                        '<rect width="21" height="7" fill="#123"/></svg>')
            with open(os.path.join(root, 'content', 'pictures', 'manifest.tsv'), 'w') as f:
                f.write(HEADER + '\ntattooalbum\tImage1\t0\t0\t1\t1\tno\t21\t13\tgrey\ttools/pictures/src/a.svg\tx\n')
            run = lambda *a: subprocess.run([sys.executable, os.path.join(HERE, 'generate.py'), '--root', root,  # noqa: E731
                                             'tattooalbum', *a], capture_output=True, text=True)
            run()  # fails on the one-line manifest's totals, but writes the pictures
            e = manifest.load(os.path.join(root, 'content', 'pictures', 'manifest.tsv'))[0]
            for scale in manifest.SCALES:
                with open(manifest.picture_path(e, root, scale), 'rb') as f:
                    facts = jpeg_facts(f.read())
                self.assertEqual((facts['width'], facts['height']), (21 * scale, 13 * scale))
            with open(manifest.picture_path(e, root, 2), 'ab') as f:
                f.write(b'\0')
            out = run('--check').stdout
            self.assertIn('out of date: tattooalbum/Image1@2x.jpg', out)
            self.assertNotIn('out of date: tattooalbum/Image1.jpg', out)

    def test_png_reader_matches_what_was_drawn(self):
        # rsvg-convert picks a PNG row filter per row; a wrong unfilter shows as wrong pixels
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">'
               '<rect width="8" height="4" fill="#fff"/><rect width="4" height="2" fill="#ff0000"/>'
               '<rect x="4" y="2" width="4" height="2" fill="#0000ff"/></svg>')
        w, h, ch, rows = generate.read_png(generate.render_png(svg, 8, 4))
        ppm = generate.flatten(w, h, ch, rows, grey=False)
        pixels = ppm[len(b'P6\n8 4\n255\n'):]
        at = lambda x, y: tuple(pixels[(y * 8 + x) * 3:(y * 8 + x) * 3 + 3])  # noqa: E731
        self.assertEqual(at(0, 0), (255, 0, 0))
        self.assertEqual(at(7, 0), (255, 255, 255))
        self.assertEqual(at(7, 3), (0, 0, 255))
        self.assertEqual(at(0, 3), (255, 255, 255))


class DrawTest(unittest.TestCase):
    def test_bad_descriptions_are_refused(self):
        cases = {
            'unknown template': 'template: oil\n',
            'unknown layer': 'template: paper\nlayer: smudge ink\n',
            'unknown motif': 'template: paper\nlayer: motif game:unicorn-rainbow ink\n',
            'unknown colour': 'template: paper\nlayer: fill purple\n',
            'unknown shape': 'template: signet\nshape: star\n',
            'line without a key': 'template: paper\nfill ink\n',
            'letter the lettering lacks': 'template: paper\nlayer: text ink "ЗЛО@"\n',
            'text without quoted words': 'template: paper\nlayer: text ink size=0.2\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                with self.assertRaises(draw.DrawError):
                    draw.expand(draw.parse_pic(text), 40, 40, 'grey')

    def test_every_template_and_layer_kind_draws(self):
        layers = ['fill grey', 'half tl ink', 'band diag paper w=0.2', 'cross ink', 'saltire ink',
                  'checker 3 ink', 'stripes h 3 ink', 'rays 8 ink', 'dot paper r=0.1', 'ring ink',
                  'box ink', 'diamond ink', 'tri ink', 'frame ink', 'shape heart ink', 'line ink from=0,0 to=1,1',
                  'path ink d=M10_10L90_90 stroke=0.05', 'motif game:owl paper size=0.5 line=1',
                  'text ink "ЗЛО/ВОР 1937" size=0.15']
        for template in sorted(draw.TEMPLATES):
            with self.subTest(template):
                text = f'template: {template}\nshape: shield\n' + ''.join(f'layer: {l}\n' for l in layers)
                svg = draw.expand(draw.parse_pic(text), 57, 73, 'grey')
                self.assertIn('width="57" height="73"', svg)


class LetteringGroundTest(unittest.TestCase):
    def ground_pixels(self, svg, w, h):
        gw, gh, ch, rows = generate.read_png(generate.render_png(draw.with_grounds(svg, w, h), w, h))
        return [sum(row[x * ch:x * ch + 3]) / 3 for row in rows for x in range(gw)]

    def test_ground_is_light_skin_without_dark_edges(self):
        w, h = 90, 40
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
               '<g id="lettering-ground" data-seed="3"/></svg>')
        px = self.ground_pixels(svg, w, h)
        mean = sum(px) / len(px)
        # as light as the lit skin of the colour pictures (grey 190-215), not a mid grey
        self.assertGreater(mean, 195)
        corners = [px[0], px[w - 1], px[(h - 1) * w], px[-1]]
        for c in corners:
            self.assertGreater(c, mean - 25, 'the ground darkens towards a corner')

    def test_placeholder_is_replaced_once_and_other_drawings_kept(self):
        plain = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>'
        self.assertEqual(draw.with_grounds(plain, 4, 4), plain)
        filled = draw.with_grounds(plain.replace('<rect', '<g id="lettering-ground" data-seed="9"/><rect'), 4, 4)
        self.assertNotIn('id="lettering-ground"', filled)
        self.assertIn('seed="9"', filled)
        self.assertTrue(filled.endswith('<rect width="4" height="4"/></svg>'))
        with self.assertRaises(draw.DrawError):
            draw.with_grounds('<svg><g id="lettering-ground" data-seed="9"', 4, 4)

    def test_every_album_saying_stands_on_the_lettering_ground(self):
        for e in manifest.load():
            if e.unit == 'tattooalbum' and e.model == 'grey':
                with self.subTest(e.control):
                    with open(os.path.join(manifest.ROOT, e.source), encoding='utf-8') as f:
                        self.assertIn(draw.LETTERING_GROUND, f.read())


class SyncShowsTest(unittest.TestCase):
    def test_mark_follows_whether_the_source_exists(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'src'))
            open(os.path.join(root, 'src', 'drawn.pic'), 'w').close()
            text = '\n'.join([
                '# comment stays',
                HEADER,
                'ringspage1\tImage1\t2\t2\t81\t81\tno\t78\t74\tgrey\tsrc/drawn.pic\t(to be drawn) old words',
                'ringspage1\tImage2\t2\t2\t81\t81\tno\t78\t74\tgrey\tsrc/missing.pic\ta ring',
                'ringspage1\tImage3\t2\t2\t81\t81\tno\t78\t74\tgrey\tsrc/missing.pic\t(to be drawn)',
            ]) + '\n'
            shows = {('ringspage1', 'Image1'): 'a white cross on black', ('ringspage1', 'Image3'): 'a crown'}
            out = sync_shows.sync(text, shows, root)
            got = {e.control: e.shows for e in manifest.parse(out)}
            self.assertEqual(got, {'Image1': 'a white cross on black', 'Image2': '(to be drawn) a ring',
                                   'Image3': '(to be drawn) a crown'})
            self.assertTrue(out.startswith('# comment stays\n'))
            self.assertEqual(sync_shows.sync(out, shows, root), out)


if __name__ == '__main__':
    unittest.main()
