"""One run of the program on the test desktop, and its screens as X windows.

A screen's X window is created at its first showing and kept until exit, so once a window is
known as a screen's it stays that screen's. Visible means managed by the window manager: mapped,
or minimised (a minimised screen still counts as visible); a hidden screen is withdrawn.
"""

import os
import subprocess
import time

import desktop
from layout import SCREENS

TRACED_CALLS = "trace=open,openat,creat,socket,connect"


class Program:
    def __init__(self, path, log, strace_log=None, accessible=False, desktop_env=None):
        """desktop_env: variables that make the desktop different, a colour scheme for one."""
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "xcb"
        env.update(desktop_env or {})
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        args = [path]
        if strace_log:
            args = ["strace", "-f", "-qq", "-e", TRACED_CALLS, "-o", strace_log] + args
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                            stdout=output, stderr=subprocess.STDOUT)
        self.windows = {}    # screen name -> X window
        self._ours = {}      # X window -> whether it is this program's
        self.taskbar = []    # (step, problem or None)

    # --- process ---------------------------------------------------------------------------

    def exit_code(self):
        return self.process.poll()

    def ensure_running(self):
        code = self.process.poll()
        if code is not None:
            raise AssertionError(f"the program ended unexpectedly with exit code {code}"
                                 f"{self._log_tail()}")

    def _log_tail(self):
        try:
            with open(self.log, errors="replace") as output:
                tail = output.read().strip().splitlines()[-3:]
        except OSError:
            return ""
        return f" (output: {' | '.join(tail)})" if tail else ""

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(3)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(3)

    # --- windows ---------------------------------------------------------------------------

    def own_windows(self):
        """This program's windows that the window manager holds, in its order."""
        self.ensure_running()
        found = []
        for window in desktop.client_list():
            if window not in self._ours:
                try:
                    self._ours[window] = "velorna" in desktop.wm_class(window)
                except RuntimeError:
                    continue  # gone already
            if self._ours[window]:
                found.append(window)
        return found

    def name_of(self, window):
        for name, known in self.windows.items():
            if known == window:
                return name
        return f"unknown window {hex(window)} {desktop.title(window)!r}"

    def visible(self):
        return {self.name_of(w) for w in self.own_windows()}

    def window(self, name):
        if name not in self.windows:
            raise AssertionError(f"{name} has not been shown yet")
        return self.windows[name]

    def frame(self, name):
        """The screen's outer rectangle once the window manager and the program have settled."""
        window = self.window(name)
        return desktop.settle(lambda: desktop.frame_rect(window))

    def client(self, name):
        return desktop.client_rect(self.window(name))

    def step(self, what, action, visible):
        """Runs a user action and waits until exactly the screens in `visible` are visible.

        A screen gets a new X window at its first showing and also after the window manager
        closed it (Qt 6 destroys the native window of an accepted close and makes a new one at the
        next show): a window that appears while exactly one expected screen lacks its window is
        taken as that screen's, if its title is the screen's caption."""
        action()
        visible = set(visible)

        def current():
            own = self.own_windows()
            fresh = [w for w in own if w not in self.windows.values()]
            missing = [n for n in visible if self.windows.get(n) not in own]
            if len(fresh) == 1 and len(missing) == 1 and \
                    desktop.title(fresh[0]) == SCREENS[missing[0]].caption:
                self.windows[missing[0]] = fresh[0]
                own = self.own_windows()
            return {self.name_of(w) for w in own}
        try:
            desktop.wait_until(f"visible screens {sorted(visible)}", lambda: current() == visible)
            final = desktop.settle(current, quiet=0.2)
        except desktop.TimedOut:
            final = current()
        if final != visible:
            raise AssertionError(f"after {what}: visible {sorted(final)}, expected {sorted(visible)}")
        self._note_taskbar(what, visible)

    def _note_taskbar(self, what, visible):
        """One taskbar entry: of the program's windows, exactly one lacks the skip-taskbar state,
        the main menu while it is visible, otherwise the visible thieves' page."""
        if "MainForm" in visible:
            owner = "MainForm"
        else:
            pages = [name for name in ("Form11", "Form12") if name in visible]
            owner = pages[0] if len(pages) == 1 else None

        def entries():
            return sorted(self.name_of(w) for w in self.own_windows()
                          if "_NET_WM_STATE_SKIP_TASKBAR" not in desktop.net_wm_state(w))
        try:
            found = desktop.wait_until("one taskbar entry", lambda: entries() == [owner],
                                       timeout=2)
            problem = None if found else "?"
        except desktop.TimedOut:
            problem = f"after {what}: entries for {entries()}, expected [{owner}]"
        self.taskbar.append((what, problem))

    # --- input -----------------------------------------------------------------------------

    def click(self, name, control_centre):
        """A left click at a point of the screen's client area, the screen brought to the front
        first if it is not the active window."""
        window = self.window(name)
        if desktop.active_window() != window:
            desktop.activate(window)
        x, y, _, _ = desktop.client_rect(window)
        desktop.click_at(x + control_centre[0], y + control_centre[1])

    def wait_exit(self, timeout=5.0):
        deadline = time.monotonic() + timeout
        while self.process.poll() is None:
            if time.monotonic() > deadline:
                raise AssertionError(f"the program still runs {timeout:g}s later")
            time.sleep(0.03)
        return self.process.returncode
