"""The program on a Wayland desktop, started as a user's menu would start it: no Qt platform
chosen, the session saying it is Wayland.

1. Under weston (headless, with XWayland): the program comes up through XWayland as an X11 client,
   so the window manager's placement, title-bar and taskbar rules reach it. A few screens are shown
   (through AT-SPI: weston's headless backend has no input devices) and closed as a close box
   does (WM_DELETE_WINDOW); after each step exactly one of its windows lacks the skip-taskbar
   state; the main menu's close ends it with exit code 0. weston's own X window manager places X11
   windows itself, so placement stays checked on openbox (walk.py).
2. Under sway (headless, XWayland off): with no X server the program runs as a native Wayland
   client; it shows the main menu, a screen opens and closes, and the compositor's close on the
   main menu ends it with exit code 0.
"""

import glob
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import tempfile

import pyatspi

import desktop
import pixels
from accessibility import live, press, showing
from layout import SCREENS

MENU = SCREENS["MainForm"].caption
CAPTIONS = {name: SCREENS[name].caption for name in ("MainForm", "Form6", "Form7", "Form11")}


class Compositor:
    """A compositor in a process group of its own, ended with everything it started."""

    def __init__(self, args, log, env):
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                            stdout=output, stderr=subprocess.STDOUT,
                                            start_new_session=True)

    def log_text(self):
        try:
            with open(self.log, errors="replace") as output:
                return output.read()
        except OSError:
            return ""

    def wait_for(self, what, probe, timeout=15):
        def check():
            if self.process.poll() is not None:
                tail = " | ".join(self.log_text().strip().splitlines()[-3:])
                raise AssertionError(f"the compositor ended with {self.process.returncode}: {tail}")
            return probe()
        return desktop.wait_until(what, check, timeout=timeout)

    def stop(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(5)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(5)


def session_env(**extra):
    """The user's environment on a Wayland session, with nothing chosen for Qt."""
    env = dict(os.environ)
    for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env.update(XDG_SESSION_TYPE="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **extra)
    return env


class Running:
    """One run of the program, found on the accessibility bus."""

    def __init__(self, path, log, env):
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen([path], env=env, stdin=subprocess.DEVNULL,
                                            stdout=output, stderr=subprocess.STDOUT)
        self.app = None

    def output(self):
        with open(self.log, errors="replace") as output:
            return output.read()

    def ensure_running(self):
        if self.process.poll() is not None:
            tail = " | ".join(self.output().strip().splitlines()[-3:])
            raise AssertionError(f"the program ended with exit code {self.process.returncode}"
                                 f"{' (' + tail + ')' if tail else ''}")

    def accessible(self):
        def find():
            self.ensure_running()
            for app in live(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == self.process.pid:
                    return app
            return None
        self.app = desktop.wait_until("the program on the accessibility bus", find, timeout=10)

    def press_menu(self, caption):
        """Presses a main menu button through AT-SPI, as a screen reader user would."""
        def menu():
            return next((w for w in live(self.app) if w.name == MENU and showing(w)), None)
        frame = desktop.wait_until("the main menu on the accessibility bus", menu)
        button = next((b for b in live(frame) if b.name == caption), None)
        if button is None:
            raise AssertionError(f"no button {caption!r} on the main menu")
        press(button)

    def wait_exit(self, timeout=5.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {timeout:g}s later")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(3)


# --- weston with XWayland -----------------------------------------------------------------------

def closing_main_menu_ends_cleanly(walk, outcome):
    """Asks the compositor or window manager to close the main menu; the program must end with
    exit code 0."""
    walk.close("MainForm")
    code = walk.run.wait_exit()
    assert code == 0, f"exit code {code}"
    outcome.reason = "exit code 0"


class XWaylandWalk:
    def __init__(self, report, program_path, work):
        self.report = report
        self.path = program_path
        self.work = work
        self.weston = None
        self.display = None
        self.run = None
        self.socket = None
        self.entries = []   # (step, problem or None)

    def start_weston(self):
        with self.report.check("weston with XWayland started, headless") as outcome:
            socket = f"velorna-e2e-{os.getpid()}"
            env = dict(os.environ)
            env.pop("DISPLAY", None)
            env.pop("WAYLAND_DISPLAY", None)
            self.weston = Compositor(
                ["weston", "--backend=headless-backend.so", "--xwayland", f"--socket={socket}",
                 "--width=1280", "--height=1024", "--idle-time=0"],
                os.path.join(self.work, "weston.log"), env)
            name = self.weston.wait_for(
                "weston's X display", lambda: (lambda m: m and m.group(1))(
                    re.search(r"xserver listening on display (:\d+)", self.weston.log_text())))
            self.socket, self.display_name = socket, name
            outcome.reason = f"Wayland socket {socket}, XWayland on {name}"

    def visible(self):
        """Titles of the program's viewable client windows on XWayland, and their states."""
        self.run.ensure_running()
        windows = [w for w in pixels.windows_of(self.display, self.run.process.pid)
                   if not w["override_redirect"] and w["title"] is not None]
        return windows

    def titles(self):
        return sorted(w["title"] for w in self.visible())

    def step(self, what, action, screens):
        """Runs an action, waits for exactly these screens, and notes the taskbar entries."""
        action()
        wanted = sorted(CAPTIONS[s] for s in screens)
        try:
            desktop.wait_until(f"screens {wanted}", lambda: self.titles() == wanted)
            desktop.settle(self.titles, quiet=0.3)
        except desktop.TimedOut:
            raise AssertionError(f"after {what}: windows {self.titles()}, expected {wanted}")
        # The main menu's entry while it is visible, else the first visible screen's in
        # creation order (the order of SCREENS).
        owner = CAPTIONS[next(name for name in SCREENS if name in screens)]

        def entries():
            return sorted(w["title"] for w in self.visible()
                          if "_NET_WM_STATE_SKIP_TASKBAR" not in w["states"])
        try:
            desktop.wait_until("one taskbar entry", lambda: entries() == [owner], timeout=2)
            self.entries.append((what, None))
        except desktop.TimedOut:
            self.entries.append((what, f"after {what}: entries for {entries()}, "
                                       f"expected [{owner!r}]"))

    def close(self, screen):
        window = next(w["window"] for w in self.visible() if w["title"] == CAPTIONS[screen])
        pixels.ask_to_close(self.display, window)

    def walk(self):
        with self.report.check("on a Wayland session with no Qt platform chosen the program "
                               "comes up on XWayland as an X11 client") as outcome:
            self.display = pixels.open_display(self.display_name)
            env = session_env(WAYLAND_DISPLAY=self.socket, DISPLAY=self.display_name)
            self.run = Running(self.path, os.path.join(self.work, "xwayland.log"), env)
            self.step("start", lambda: None, {"MainForm"})
            self.run.accessible()
            outcome.reason = f"the main menu is an X window on {self.display_name}"
        if self.run is None or self.run.app is None:
            return
        with self.report.check("under weston's window manager, screens shown and closed keep "
                               "one taskbar entry: the main menu's, else the first visible "
                               "screen's") as outcome:
            run = self.run
            self.step("Аббревиатуры", lambda: run.press_menu("Аббревиатуры"),
                      {"MainForm", "Form6"})
            self.step("Текстовые", lambda: run.press_menu("Текстовые "),
                      {"MainForm", "Form6", "Form7"})
            self.step("closing the abbreviation index", lambda: self.close("Form6"),
                      {"MainForm", "Form7"})
            self.step("Блатные...", lambda: run.press_menu("Блатные..."), {"Form7", "Form11"})
            self.step("closing the text tattoos list", lambda: self.close("Form7"), {"Form11"})
            self.step("closing the thieves' page", lambda: self.close("Form11"), {"MainForm"})
            problems = [problem for _, problem in self.entries if problem]
            assert not problems, f"{len(problems)} of {len(self.entries)} steps wrong: " \
                                 f"{problems[0]}"
            outcome.reason = f"{len(self.entries)} steps, _NET_WM_STATE_SKIP_TASKBAR on the others"
        with self.report.check("under weston, closing the main menu ends the program with exit "
                               "code 0") as outcome:
            closing_main_menu_ends_cleanly(self, outcome)

    def stop(self):
        if self.run:
            self.run.stop()
        if self.display:
            self.display.close()
        if self.weston:
            self.weston.stop()


# --- sway without X -----------------------------------------------------------------------------

class NativeRun:
    def __init__(self, report, program_path, work):
        self.report = report
        self.path = program_path
        self.work = work
        self.sway = None
        self.folder = None
        self.run = None
        self.socket = None

    def start_sway(self):
        with self.report.check("sway started headless, without XWayland") as outcome:
            # sway refuses to run as root; it gets a runtime folder of its own, owned by the user
            # it runs as, and the program (whoever runs it) reaches its socket by path.
            user = pwd.getpwnam("nobody") if os.geteuid() == 0 else None
            self.folder = tempfile.mkdtemp(prefix="velorna-sway.")
            config = os.path.join(self.folder, "config")
            with open(config, "w") as out:
                out.write("xwayland disable\n")
            if user:
                for path in (self.folder, config):
                    os.chown(path, user.pw_uid, user.pw_gid)
            env = {"PATH": os.environ["PATH"], "HOME": self.folder,
                   "XDG_RUNTIME_DIR": self.folder, "WLR_BACKENDS": "headless",
                   "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
            args = ["sway", "-c", config]
            if user:
                args = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                        "--clear-groups"] + args
            self.sway = Compositor(args, os.path.join(self.work, "sway.log"), env)

            def sockets():
                wayland = glob.glob(os.path.join(self.folder, "wayland-[0-9]"))
                ipc = glob.glob(os.path.join(self.folder, "sway-ipc.*.sock"))
                return (wayland[0], ipc[0]) if wayland and ipc else None
            self.socket, self.ipc = self.sway.wait_for("sway's sockets", sockets)
            outcome.reason = os.path.basename(self.socket)

    def swaymsg(self, *args):
        return desktop.run("swaymsg", "-s", self.ipc, *args)

    def views(self):
        """The program's windows that sway shows: title -> sway's id."""
        self.run.ensure_running()
        found = {}

        def visit(node):
            if node.get("pid") == self.run.process.pid and node.get("visible"):
                found[node.get("name")] = node["id"]
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                visit(child)
        visit(json.loads(self.swaymsg("-t", "get_tree")))
        return found

    def expect(self, what, screens):
        wanted = sorted(CAPTIONS[s] for s in screens)
        try:
            desktop.wait_until(f"windows {wanted}", lambda: sorted(self.views()) == wanted)
        except desktop.TimedOut:
            raise AssertionError(f"after {what}: windows {sorted(self.views())}, "
                                 f"expected {wanted}")

    def close(self, screen):
        self.swaymsg(f"[con_id={self.views()[CAPTIONS[screen]]}]", "kill")

    def walk(self):
        with self.report.check("with no X server the program runs as a native Wayland client "
                               "and shows the main menu alone") as outcome:
            env = session_env(WAYLAND_DISPLAY=self.socket)
            self.run = Running(self.path, os.path.join(self.work, "wayland.log"), env)
            self.expect("start", {"MainForm"})
            self.run.accessible()
            outcome.reason = "a sway window titled with the main menu's caption"
        if self.run is None or self.run.app is None:
            return
        with self.report.check("on Wayland a screen opens and closes, the X11-only taskbar "
                               "rule doing nothing") as outcome:
            self.run.press_menu("Аббревиатуры")
            self.expect("Аббревиатуры", {"MainForm", "Form6"})
            self.close("Form6")
            self.expect("closing the abbreviation index", {"MainForm"})
            outcome.reason = "abbreviation index shown, closed by sway"
        with self.report.check("on Wayland the compositor's close on the main menu ends the "
                               "program with exit code 0") as outcome:
            closing_main_menu_ends_cleanly(self, outcome)

    def stop(self):
        if self.run:
            self.run.stop()
        if self.sway:
            self.sway.stop()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)


def run(report, program_path, work):
    for session, start in ((XWaylandWalk(report, program_path, work), "start_weston"),
                           (NativeRun(report, program_path, work), "start_sway")):
        try:
            getattr(session, start)()
            if session.socket:
                session.walk()
        except Exception as error:
            report.line(False, f"Wayland: {type(session).__name__} broke off",
                        f"{type(error).__name__}: {error}")
        finally:
            session.stop()
