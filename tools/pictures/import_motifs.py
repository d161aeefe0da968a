#!/usr/bin/env python3
"""Copies silhouettes from the game-icons set (CC BY 3.0) into motifs/game.json.

The generator never needs npm: only the motifs we use are kept in the project. To add some:

    cd /tmp && npm pack @iconify-json/game-icons && tar xzf iconify-json-game-icons-*.tgz
    python3 tools/pictures/import_motifs.py /tmp/package/icons.json cat-head spider-web ...

then use them in a .pic file as 'game:cat-head' and list them in CREDITS.md.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'motifs', 'game.json')


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    with open(argv[0], encoding='utf-8') as f:
        src = json.load(f)
    size = (src.get('width', 16), src.get('height', 16))
    if size != (512, 512):
        print('expected a 512 x 512 icon set, got', size)
        return 1
    data = {'about': 'Silhouettes from game-icons (CC BY 3.0), see ../CREDITS.md', 'icons': {}}
    if os.path.exists(OUT):
        with open(OUT, encoding='utf-8') as f:
            data = json.load(f)
    for name in argv[1:]:
        if name not in src['icons']:
            print('no such icon:', name)
            return 1
        data['icons'][name] = src['icons'][name]['body']
    data['icons'] = dict(sorted(data['icons'].items()))
    with open(OUT, 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=0)
        f.write('\n')
    print(len(data['icons']), 'motifs in', OUT)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
