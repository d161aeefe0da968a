"""What the X server shows: pixels read back from a display (python3-xlib), the colours of text and
its background, the contrast between them as WCAG 2 defines it, and the windows of a process.
"""

import collections
import struct
import zlib

from Xlib import X
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.protocol import display as protocol_display
from Xlib.protocol import event as xevent

# What asking about a window that has just gone away raises.
GONE = (xerror.BadWindow, xerror.BadDrawable, xerror.BadMatch)

# Text meant to be read needs at least this contrast against its background (WCAG 2, level AA).
READABLE = 4.5


class Picture:
    """Pixels as rows of (r, g, b)."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def __eq__(self, other):
        return (self.width, self.height, self.rows) == (other.width, other.height, other.rows)

    def crop(self, left, top, width, height):
        return Picture(width, height, [row[left:left + width] for row in self.rows[top:top + height]])

    def colours(self):
        return collections.Counter(pixel for row in self.rows for pixel in row)

    def save_png(self, path):
        """Writes the picture as a PNG, for a person to look at."""
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel)
                       for row in self.rows)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def grab(display, left, top, width, height):
    """The screen's pixels in a rectangle of the root window (24-bit TrueColor displays)."""
    root = display.screen().root
    image = root.get_image(left, top, width, height, X.ZPixmap, 0xffffffff)
    data = image.data
    stride = len(data) // height
    rows = []
    for y in range(height):
        line = data[y * stride:y * stride + 4 * width]
        rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, 4 * width, 4)])
    return Picture(width, height, rows)


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def text_and_background(picture):
    """(ink, background): the commonest colour is the background, the next commonest the text's
    own colour, which anti-aliasing leaves in the core of the strokes. Ink is None where the
    picture has one colour only."""
    common = picture.colours().most_common(2)
    return (common[1][0] if len(common) > 1 else None), common[0][0]


def describe(colour):
    return "none" if colour is None else "#%02x%02x%02x" % colour


def open_display(name):
    # python-xlib keeps extension events in a table shared by every display it opens; a second X
    # server numbering its extensions differently breaks it. The tests read replies, not events:
    # each display starts from the plain table.
    protocol_display.Display.event_classes = xevent.event_class.copy()
    return xdisplay.Display(name)


def atom(display, name):
    return display.intern_atom(name)


def property_value(display, window, name, kind=X.AnyPropertyType):
    reply = window.get_full_property(atom(display, name), kind)
    return None if reply is None else reply.value


def windows_of(display, pid):
    """The viewable windows of a process (by _NET_WM_PID), anywhere in the window tree, each with
    its title (_NET_WM_NAME), its _NET_WM_STATE atoms' names and whether it is override-redirect
    (tooltips and menus)."""
    found = []

    def visit(window):
        try:
            attributes = window.get_attributes()
            if attributes.map_state == X.IsViewable:
                owner = property_value(display, window, "_NET_WM_PID")
                if owner is not None and len(owner) and owner[0] == pid:
                    name = property_value(display, window, "_NET_WM_NAME")
                    states = property_value(display, window, "_NET_WM_STATE") or []
                    found.append({
                        "window": window,
                        "title": None if name is None else bytes(name).decode("utf-8"),
                        "states": {display.get_atom_name(a) for a in states},
                        "override_redirect": bool(attributes.override_redirect),
                    })
            for child in window.query_tree().children:
                visit(child)
        except GONE:
            pass  # it went away while it was looked at
    visit(display.screen().root)
    return found


def position(display, window):
    """The window's top-left corner on the root window, and its size."""
    geometry = window.get_geometry()
    origin = display.screen().root.translate_coords(window, 0, 0)
    return origin.x, origin.y, geometry.width, geometry.height


def ask_to_close(display, window):
    """What a window manager's close box does: WM_DELETE_WINDOW, which the client may act on."""
    message = xevent.ClientMessage(
        window=window, client_type=atom(display, "WM_PROTOCOLS"),
        data=(32, [atom(display, "WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    display.flush()
