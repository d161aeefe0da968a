"""What the program asked the kernel for during the walk: it writes no file and uses no network.

The walk ran under `strace -f -e trace=open,openat,creat,socket,connect`. Allowed:
- opening anything read-only;
- opening for writing under /dev/ (device nodes, e.g. /dev/null or a terminal: nothing is kept);
- opening for writing in fontconfig's cache folder ($XDG_CACHE_HOME/fontconfig/), which the
  font library itself refreshes when the system's cache is out of date; the program's own code
  writes nothing;
- sockets of the AF_UNIX family only, connected to the X display's socket, the session bus and
  the accessibility bus (a path under $XDG_RUNTIME_DIR/at-spi/, which at-spi-bus-launcher
  creates).
Anything else fails the check: an AF_INET or AF_INET6 socket, a connect to any other address,
a creat(), or an open with O_WRONLY, O_RDWR, O_CREAT, O_TRUNC or O_APPEND elsewhere.
"""

import re

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")

OPEN = re.compile(r'^\d+\s+(open|openat)\((?:[^,]+, )?"((?:[^"\\]|\\.)*)"(?:\.\.\.)?, ([A-Z_|]+)')
CREAT = re.compile(r'^\d+\s+creat\("((?:[^"\\]|\\.)*)"')
SOCKET = re.compile(r'^\d+\s+socket\((\w+)')
CONNECT = re.compile(r'^\d+\s+connect\(\d+, \{sa_family=(\w+)(?:, sun_path=(@?)"((?:[^"\\]|\\.)*)")?')


def _bus_path(address):
    match = re.search(r"(?:path|abstract)=([^,;]+)", address or "")
    return match.group(1) if match else None


def problems(lines, display, session_bus, runtime_dir, cache_dir):
    display_number = re.match(r"^:(\d+)", display).group(1)
    allowed_sockets = {
        f"/tmp/.X11-unix/X{display_number}": "the X display",
        _bus_path(session_bus): "the session bus",
    }
    found = []
    opens = sockets = 0
    for line in lines:
        match = OPEN.match(line)
        if match:
            opens += 1
            path, flags = match.group(2), match.group(3).split("|")
            if any(flag in WRITE_FLAGS for flag in flags):
                if not (path.startswith("/dev/")
                        or path.startswith(cache_dir.rstrip("/") + "/fontconfig/")):
                    found.append(f"{match.group(1)} {path} {match.group(3)}")
            continue
        match = CREAT.match(line)
        if match:
            found.append(f"creat {match.group(1)}")
            continue
        match = SOCKET.match(line)
        if match:
            sockets += 1
            if match.group(1) != "AF_UNIX":
                found.append(f"socket {match.group(1)}")
            continue
        match = CONNECT.match(line)
        if match:
            family, path = match.group(1), match.group(3)
            if family != "AF_UNIX":
                found.append(f"connect to {family}")
            elif path not in allowed_sockets and not path.startswith(
                    runtime_dir.rstrip("/") + "/at-spi/"):
                found.append(f"connect to {match.group(2)}{path}")
    return found, opens, sockets


def run(report, log, display, session_bus, runtime_dir, cache_dir):
    with report.check("over the walk the program opened no file for writing and no network "
                      "socket (strace)"):
        try:
            with open(log, errors="replace") as source:
                lines = source.read().splitlines()
        except OSError as error:
            raise AssertionError(f"no strace log: {error}")
        found, opens, sockets = problems(lines, display, session_bus, runtime_dir, cache_dir)
        # A log without the program's own opens means strace saw nothing: not a pass.
        assert opens > 50 and sockets >= 1, (
            f"the log holds only {opens} opens and {sockets} sockets: was it traced?")
        assert not found, f"{len(found)} calls: " + "; ".join(sorted(set(found))[:8])
