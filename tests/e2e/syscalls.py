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


# The reader itself, on lines as strace writes them: a reader that misses a write passes anything.
READER_CASES = [
    ('1 openat(AT_FDCWD, "/usr/lib/x.so", O_RDONLY|O_CLOEXEC) = 3', False),
    ('1 openat(AT_FDCWD, "/tmp/out.txt", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 4', True),
    ('1 open("/home/u/.config/v.conf", O_RDWR) = -1 ENOENT (No such file or directory)', True),
    ('1 openat(AT_FDCWD, "/tmp/log", O_WRONLY|O_APPEND <unfinished ...>', True),
    ('1 creat("/tmp/new", 0644) = 5', True),
    ('1 openat(AT_FDCWD, "/dev/null", O_RDWR|O_CLOEXEC) = 5', False),
    ('1 openat(AT_FDCWD, "/c/fontconfig/x.cache-8", O_RDWR|O_CREAT, 0666) = 5', False),
    ('1 openat(AT_FDCWD, "/c/other/x", O_RDWR|O_CREAT, 0666) = 5', True),
    ('1 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3', False),
    ('1 socket(AF_INET, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_IP) = 9', True),
    ('1 socket(AF_INET6, SOCK_DGRAM|SOCK_CLOEXEC, IPPROTO_IP) = 9', True),
    ('1 connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X7"}, 20) = 0', False),
    ('1 connect(3, {sa_family=AF_UNIX, sun_path="/tmp/.X11-unix/X8"}, 20) = 0', True),
    ('1 connect(7, {sa_family=AF_UNIX, sun_path="/tmp/dbus-abc"}, 22) = 0', False),
    ('1 connect(8, {sa_family=AF_UNIX, sun_path="/r/at-spi/bus_0"}, 42) = 0', False),
    ('1 connect(9, {sa_family=AF_UNIX, sun_path="/run/other.sock"}, 22) = 0', True),
    ('1 connect(9, {sa_family=AF_INET, sin_port=htons(80), sin_addr=inet_addr("1.2.3.4")}, 16)'
     ' = -1 ENETUNREACH', True),
]


def check_reader(report):
    with report.check(f"the strace log reader tells {len(READER_CASES)} sample calls apart "
                      f"(writes, creat, network sockets, foreign connects)") as outcome:
        wrong = []
        for line, flagged in READER_CASES:
            found, _, _ = problems([line], ":7", "unix:path=/tmp/dbus-abc,guid=1", "/r", "/c")
            if bool(found) != flagged:
                wrong.append(f"{line!r} {'missed' if flagged else 'flagged'}")
        assert not wrong, "; ".join(wrong)
        outcome.reason = "all told apart"


def run(report, log, display, session_bus, runtime_dir, cache_dir):
    check_reader(report)
    with report.check("over the walk the program opened no file for writing and no network "
                      "socket (strace)") as outcome:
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
        outcome.reason = f"{opens} opens, all read-only or allowed; {sockets} sockets, all AF_UNIX"
