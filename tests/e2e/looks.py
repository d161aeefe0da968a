"""How the program looks on real desktops, read back from the X server's pixels.

1. Tooltips are the desktop's: the program's tooltip equals, pixel for pixel, the tooltip a bare Qt
   program (tooltip_reference, built with the tests) shows for the same text on the same desktop:
   the desktop's tooltip font and colours, not the main menu's bold serif.
2. On a dark desktop (Qt's GTK theme with GNOME's Adwaita dark) the screens keep their light
   design: the text tattoos list and a catalogue page's description after a picture click are
   dark text on a light background at a WCAG contrast of at least 4.5 : 1, and the tooltip is
   still the desktop's own, readable.

Every screen looked at is saved as a PNG in the work folder (kept with E2E_KEEP=1).
"""

import os
import subprocess

import desktop
import pixels
from layout import centre
from program import Program

DARK_DESKTOP = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
LIGHT_DESKTOP = {"QT_QPA_PLATFORMTHEME": ""}

MENU_HINT = ("Panel1", "Перстаки")  # the main menu's first button and its hint
# Inside the text tattoos list's text box, clear of its frame and scroll bars.
TEXT_LIST_TEXT = (4, 4, 500, 270)
# Inside rings page 1's description box (RichEdit1 at 8,16 in GroupBox1 at 7,264, 409 x 57).
RINGS_1_DESCRIPTION = (7 + 8 + 3, 264 + 16 + 3, 409 - 6, 57 - 6)


class Looks:
    def __init__(self, report, program_path, work, scheme, env):
        self.report = report
        self.work = work
        self.scheme = scheme
        self.env = env
        self.reference_path = os.path.join(os.path.dirname(program_path), "tests",
                                           "tooltip_reference")
        self.p = Program(program_path, os.path.join(work, f"{scheme}.log"), desktop_env=env)
        self.display = pixels.open_display(os.environ["DISPLAY"])

    def save(self, picture, name):
        picture.save_png(os.path.join(self.work, f"{self.scheme}-{name}.png"))

    def client_picture(self, screen):
        x, y, width, height = self.p.client(screen)
        picture = desktop.settle(lambda: pixels.grab(self.display, x, y, width, height),
                                 quiet=0.3)
        self.save(picture, screen)
        return picture

    def tooltip_of(self, pid):
        """The pixels of a process's tooltip once they have stopped changing (a fading tooltip
        shows through a window of its own first)."""
        def picture():
            tips = [w for w in pixels.windows_of(self.display, pid) if w["override_redirect"]]
            try:
                return tips and pixels.grab(self.display,
                                            *pixels.position(self.display, tips[0]["window"]))
            except pixels.GONE:
                return None
        desktop.wait_until("a tooltip", picture, timeout=4)
        found = desktop.settle(picture, quiet=0.3)
        assert found, "the tooltip went away"
        return found

    def reference_tooltip(self, text):
        """The tooltip a bare Qt program shows on this desktop, and the desktop's window colour."""
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", **self.env)
        _, height = desktop.display_size()
        process = subprocess.Popen([self.reference_path, text, "20", str(height - 80)], env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        try:
            window = process.stdout.readline().split()[-1]
            assert process.stdout.readline().strip() == "shown", "the reference shows no tooltip"
            return self.tooltip_of(process.pid), window
        finally:
            process.kill()
            process.wait(3)

    def tooltip(self, readable=False):
        """Hovers the main menu's first button; its tooltip must equal the desktop's own."""
        control, hint = MENU_HINT
        x, y, _, _ = self.p.client("MainForm")
        cx, cy = centre("MainForm", control)
        desktop.run("xdotool", "mousemove", "--sync", str(x + cx), str(y + cy))
        try:
            found = self.tooltip_of(self.p.process.pid)
        finally:
            desktop.run("xdotool", "mousemove", "--sync", "0", "0")
        self.save(found, "tooltip")
        wanted, window = self.reference_tooltip(hint)
        self.save(wanted, "tooltip-reference")
        assert (found.width, found.height) == (wanted.width, wanted.height), (
            f"tooltip {found.width}x{found.height}, the desktop's {wanted.width}x{wanted.height}: "
            f"not the desktop's font")
        assert found == wanted, "same size as the desktop's tooltip, other pixels"
        ink, background = pixels.text_and_background(found)
        ratio = pixels.contrast(ink, background) if ink else 0
        if readable:
            assert ratio >= pixels.READABLE, (
                f"tooltip text {pixels.describe(ink)} on {pixels.describe(background)}: "
                f"contrast {ratio:.2f}")
        return (f"{found.width}x{found.height}, as the desktop's; text {pixels.describe(ink)} on "
                f"{pixels.describe(background)} ({ratio:.1f} : 1)"), window

    def readable(self, picture, what):
        ink, background = pixels.text_and_background(picture)
        assert ink is not None, f"{what}: no text found"
        ratio = pixels.contrast(ink, background)
        assert pixels.luminance(background) > 0.5, (
            f"{what}: background {pixels.describe(background)} is not light (text "
            f"{pixels.describe(ink)}, contrast {ratio:.2f})")
        assert ratio >= pixels.READABLE, (
            f"{what}: text {pixels.describe(ink)} on {pixels.describe(background)}, contrast "
            f"{ratio:.2f}")
        return f"{pixels.describe(ink)} on {pixels.describe(background)} ({ratio:.1f} : 1)"

    def close(self):
        self.p.stop()
        self.display.close()


def light(report, program_path, work):
    looks = Looks(report, program_path, work, "light", LIGHT_DESKTOP)
    try:
        with report.check("tooltips on openbox are the desktop's: the menu button's tooltip "
                          "equals a bare Qt program's, pixel for pixel") as outcome:
            looks.p.step("start", lambda: None, {"MainForm"})
            outcome.reason, _ = looks.tooltip()
    finally:
        looks.close()


def dark(report, program_path, work):
    looks = Looks(report, program_path, work, "dark", DARK_DESKTOP)
    p = looks.p
    try:
        with report.check("on a dark desktop (GTK theme, Adwaita dark) the tooltip is the "
                          "desktop's own and readable") as outcome:
            p.step("start", lambda: None, {"MainForm"})
            reason, window = looks.tooltip(readable=True)
            shade = pixels.luminance(tuple(int(window[i:i + 2], 16) for i in (1, 3, 5)))
            assert shade < 0.1, f"the desktop's window colour is {window}: not a dark desktop"
            outcome.reason = f"desktop windows {window}; tooltip {reason}"
        looks.client_picture("MainForm")
        with report.check("on a dark desktop the text tattoos list is dark text on a light "
                          "background, contrast at least 4.5 : 1") as outcome:
            p.step("MainForm.Panel7", lambda: p.click("MainForm", centre("MainForm", "Panel7")),
                   {"MainForm", "Form7"})
            picture = looks.client_picture("Form7")
            outcome.reason = looks.readable(picture.crop(*TEXT_LIST_TEXT), "text tattoos list")
        with report.check("on a dark desktop rings page 1's description after a picture click "
                          "is dark text on a light background, contrast at least "
                          "4.5 : 1") as outcome:
            p.step("MainForm.Panel1", lambda: p.click("MainForm", centre("MainForm", "Panel1")),
                   {"MainForm", "Form1", "Form7"})
            before = looks.client_picture("Form1").crop(*RINGS_1_DESCRIPTION)
            p.click("Form1", centre("Form1", "Image12"))
            desktop.wait_until("the description to change", lambda: looks.client_picture(
                "Form1").crop(*RINGS_1_DESCRIPTION) != before)
            picture = looks.client_picture("Form1")
            outcome.reason = looks.readable(picture.crop(*RINGS_1_DESCRIPTION),
                                            "rings page 1's description")
    finally:
        looks.close()
