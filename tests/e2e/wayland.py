#!/usr/bin/python3
"""The game as a native Wayland client, on Debian's Weston running headless.

What the game asks of the compositor is read from Weston's own protocol log (the "proto" log
scope, written with --log): every request and event of every client, as the compositor saw
it. Reading it on the compositor's side keeps the game's standard error free for the check
that nothing is printed there (WAYLAND_DEBUG would print on it), and it records exactly what
a desktop acts on: the toplevel's title and app id, and the size of what it commits.

Qt draws its own title bar on compositors without server-side decorations, such as Weston,
inside the same surface; QT_WAYLAND_DISABLE_WINDOWDECORATION leaves it out, so the committed
buffer and the window geometry are the client area alone.

Headless Weston has no input devices and takes no screenshots. The test's module
e2e_weston_test_desk takes commands on a FIFO: it sends xdg_toplevel.close, as a title bar's
close button would, and the game must then end by itself with status 0; it presses keys on a
keyboard of its own; and it writes each window's surface, pixels and all, with where Weston
placed it.

A second game, with Qt's own title bars, is played by keyboard to its end: its closing message
box must ask to be the battle window's dialog (xdg_toplevel.set_parent), which is all a
Wayland client can ask of where a window opens, and its title bar must show its whole title:
as many columns of title as the enchant window's bar shows of the same title, that window
being wide enough for it (less its icon, which the box has not).

Usage: wayland.py GAME WESTON_TEST_DESK_MODULE APP_ID
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xsession import die_with_the_parent, stop  # noqa: E402

ENCHANT_TITLE = "Эмулятор энчанта ор7"
CLIENT_SIZE = (461, 245)
SOCKET = "wayland-e2e"

# Linux input codes
KEY_TAB, KEY_ENTER, KEY_SPACE = 15, 28, 57
# A battle lasts about 13 turns; see whole_game.py for why 80 always end it.
MAX_TURNS = 80

# [time][proto] client 0x55d0795757b0 rq xdg_toplevel@14.set_title("...")
PROTO_LINE = re.compile(r"\[proto\] client (0x[0-9a-f]+) (rq|ev) (\w+@\d+)\.(\w+)\((.*)\)$")


class Failure(AssertionError):
    pass


def log(message):
    print(message, flush=True)


_PR_SET_CHILD_SUBREAPER = 36


def reap_orphans():
    """Waits for Weston's helper clients, which end with it and are handed to this process."""
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG) == (0, 0):
                return
        except ChildProcessError:
            return


def wait_until(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while not (value := predicate()):
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout} s waiting for {what}")
        time.sleep(0.05)
    return value


def toplevels(proto_log):
    """Every xdg_toplevel in the log: its client, object, title, app id, window geometry, the
    size of the buffer last committed on its surface, its parent, and whether it was asked to
    close."""
    found = []
    surface_of = {}  # (client, xdg_surface) -> wl_surface
    toplevel_of = {}  # (client, xdg_surface or xdg_toplevel or wl_surface) -> dict
    buffers = {}  # (client, wl_buffer) -> (width, height)
    attached = {}  # (client, wl_surface) -> wl_buffer
    for line in proto_log.splitlines():
        match = PROTO_LINE.search(line)
        if not match:
            continue
        client, _, target, message, args = match.groups()
        fields = [a.strip() for a in args.split(",")] if args else []
        new_id = fields[0].removeprefix("new id ") if fields else None
        if message == "get_xdg_surface":
            surface_of[client, new_id] = fields[1]
        elif message == "get_toplevel":
            top = {"client": client, "id": new_id, "title": None, "app_id": None, "geometry": None, "buffer": None,
                   "parent": None, "closed": False}
            found.append(top)
            toplevel_of[client, new_id] = toplevel_of[client, target] = top
            toplevel_of[client, surface_of[client, target]] = top
        elif message == "create_buffer":
            buffers[client, new_id] = (int(fields[2]), int(fields[3]))
        elif message == "attach":
            attached[client, target] = fields[0]
        elif (client, target) in toplevel_of:
            top = toplevel_of[client, target]
            if message in ("set_title", "set_app_id"):
                top[message.removeprefix("set_")] = args.strip('"')
            elif message == "set_window_geometry":
                top["geometry"] = tuple(int(f) for f in fields[2:4])
            elif message == "commit" and attached.get((client, target), "nil") != "nil":
                top["buffer"] = buffers.get((client, attached[client, target]))
            elif message == "set_parent":
                top["parent"] = args
            elif message == "close":
                top["closed"] = True
    return found


class Weston:
    """Weston on the headless back end with pixman, on a socket in a private runtime folder."""

    def __init__(self, desk_module):
        self.tmp = tempfile.mkdtemp(prefix="enchant-wayland-")
        self.runtime_dir = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.log_path = os.path.join(self.tmp, "weston.log")
        self.desk_module = desk_module
        self.commands_path = os.path.join(self.tmp, "commands")
        os.mkfifo(self.commands_path)
        self.commands = None
        self.shots = 0
        self.weston = self.game = None

    def env(self, **extra):
        keep = {
            k: v
            for k, v in os.environ.items()
            if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_", "DISPLAY", "XAUTHORITY", "SESSION_MANAGER"))
        }
        return dict(keep, XDG_RUNTIME_DIR=self.runtime_dir, DBUS_SESSION_BUS_ADDRESS="disabled:", **extra)

    def __enter__(self):
        self.weston_err = open(os.path.join(self.tmp, "weston.err"), "w+b")
        # --no-config: no weston.ini of this machine's user changes the compositor.
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}", "--no-config",
             "--idle-time=0", f"--modules={self.desk_module}", "--logger-scopes=log,proto",
             f"--log={self.log_path}"],
            env=self.env(E2E_WESTON_COMMANDS=self.commands_path), stdin=subprocess.DEVNULL, stdout=self.weston_err, stderr=self.weston_err,
            start_new_session=True, preexec_fn=die_with_the_parent)
        # Weston binds its socket only after its shell and modules are loaded.
        socket = os.path.join(self.runtime_dir, SOCKET)
        wait_until(lambda: os.path.exists(socket) or self.weston.poll() is not None, 10, "Weston's socket")
        if self.weston.poll() is not None:
            raise Failure(f"Weston ended with status {self.weston.returncode}:\n{self.read_log()}")
        # The module holds the FIFO open for writing too, so this open does not wait.
        self.commands = open(self.commands_path, "w")
        return self

    def start_game(self, game, title_bars=False):
        self.game_err = open(os.path.join(self.tmp, "game.err"), "w+b")
        env = self.env(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        if not title_bars:
            env["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1"
        self.game = subprocess.Popen(
            [game], env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.game_err, preexec_fn=die_with_the_parent)

    def send(self, command):
        self.commands.write(command + "\n")
        self.commands.flush()

    def key(self, code):
        self.send(f"key {code}")

    def shoot(self):
        """Every window on the desktop: its title, where Weston placed it, its size and its RGBA rows."""
        self.shots += 1
        folder = os.path.join(self.tmp, f"shot-{self.shots}")
        os.mkdir(folder)
        self.send(f"shoot {folder}")
        wait_until(lambda: os.path.exists(os.path.join(folder, "done")), 5, "Weston's screenshot")
        windows = []
        for name in sorted(os.listdir(folder)):
            if name.endswith(".window"):
                with open(os.path.join(folder, name), "rb") as f:
                    head, _, pixels = f.read().partition(b"\n")
                fields = head.decode().split(" ", 4)
                x, y, width, height = map(int, fields[:4])
                rows = [pixels[r * width * 4:(r + 1) * width * 4] for r in range(height)]
                windows.append({"title": fields[4], "place": (x, y), "size": (width, height), "rows": rows})
        return windows

    def game_stderr(self):
        self.game_err.seek(0)
        return self.game_err.read().decode(errors="replace")

    def read_log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def ask_windows_to_close(self):
        self.send("close")

    def __exit__(self, *exc):
        # The game first, then Weston and the helper clients it started in its own group.
        if self.commands is not None:
            self.commands.close()
        for process, group in ((self.game, False), (self.weston, True)):
            if process is None or process.poll() is not None:
                continue
            if group:
                os.killpg(process.pid, signal.SIGTERM)
            stop(process)
        if self.weston is not None:
            try:
                os.killpg(self.weston.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            time.sleep(0.1)
            reap_orphans()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False


def title_columns(window, icon):
    """Columns of a window's title bar that hold its title: those with anything drawn on the
    bar's background, but for the three buttons at its right end, the last three runs of them,
    and for a window with an icon the icon at its left end, the first run."""
    width = window["size"][0]
    rows = window["rows"]

    def pixel(x, y):
        return rows[y][x * 4:x * 4 + 3]

    background = pixel(width // 2, 1)
    ink = sorted({x for y in range(3, 27) for x in range(width)
                  if max(abs(a - b) for a, b in zip(pixel(x, y), background)) > 60})
    runs = []
    for x in ink:
        if runs and x == runs[-1][-1] + 1:
            runs[-1].append(x)
        else:
            runs.append([x])
    if len(runs) < 4 + icon:
        raise Failure(f"the title bar of {window['title']!r} shows {len(runs)} runs of ink: no title and buttons")
    return sum(len(run) for run in runs[icon:-3])


def the_window(windows, title, size):
    found = [w for w in windows if w["title"] == title and w["size"] == size]
    if len(found) != 1:
        raise Failure(f"expected one window {title!r} of {size}, Weston shows {[(w['title'], w['size']) for w in windows]}")
    return found[0]


def closing_box(weston, game):
    """A game with Qt's own title bars, played by keyboard until its closing message box."""
    clients_before = {t["client"] for t in toplevels(weston.read_log())}
    weston.start_game(game, title_bars=True)

    def ours():
        if weston.game.poll() is not None:
            raise Failure(f"the game ended with status {weston.game.returncode}")
        return [t for t in toplevels(weston.read_log()) if t["client"] not in clients_before and t["buffer"]]

    enchant = wait_until(ours, 10, "the enchant window with its title bar")[0]
    # Qt's title bar is painted with the window's first frame.
    time.sleep(0.3)
    whole = title_columns(the_window(weston.shoot(), ENCHANT_TITLE, enchant["buffer"]), icon=True)
    # The focus starts on "Заточить"; Tab, Tab reaches "ЖАХНУТЬ!", and the battle window takes
    # the focus on "жахнуть еще!".
    for code in (KEY_TAB, KEY_TAB, KEY_SPACE):
        weston.key(code)
        time.sleep(0.1)
    battle = wait_until(lambda: [t for t in ours() if t["title"] == "Form2"], 10, "the battle window")[0]
    for turn in range(MAX_TURNS):
        time.sleep(0.1)
        boxes = [t for t in ours()[ours().index(battle) + 1:] if t["title"] == ENCHANT_TITLE]
        if boxes:
            break
        weston.key(KEY_SPACE)
    else:
        raise Failure(f"no message box after {MAX_TURNS} turns")
    time.sleep(0.3)
    box = [t for t in ours() if t["id"] == boxes[0]["id"]][0]
    if box["parent"] != battle["id"]:
        raise Failure(f"the box {box['id']} asks for the parent {box['parent']}, not the battle window {battle['id']}")
    windows = weston.shoot()
    shown = title_columns(the_window(windows, ENCHANT_TITLE, box["buffer"]), icon=False)
    if abs(shown - whole) > 2:
        raise Failure(f"the box's title bar shows {shown} columns of its title, the enchant window's {whole}: cut")
    placed = the_window(windows, ENCHANT_TITLE, box["buffer"])["place"]
    log(f"  the box {box['buffer']} is the battle window's dialog and shows its whole title ({shown} columns); "
        f"Weston placed it at {placed}, the battle window at {the_window(windows, 'Form2', battle['buffer'])['place']}")
    weston.key(KEY_ENTER)
    try:
        status = weston.game.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the game still runs 10 s after OK") from None
    if status != 0:
        raise Failure(f"the game ended with status {status} after OK")


def main():
    game, desk_module, app_id = sys.argv[1:4]
    desk_module = os.path.abspath(desk_module)
    # Weston's helper clients (its panel, its on-screen keyboard) outlive it by a moment; as a
    # subreaper this process gets them and waits for them, so none is left behind unreaped.
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1)
    with Weston(desk_module) as weston:
        try:
            weston.start_game(game)

            def enchant_committed():
                if weston.game.poll() is not None:
                    raise Failure(f"the game ended with status {weston.game.returncode} before showing a window")
                return [t for t in toplevels(weston.read_log()) if t["buffer"]]

            shown = wait_until(enchant_committed, 10, "a committed toplevel surface")
            # Whatever else the game might have shown by now has been logged too.
            time.sleep(0.3)
            shown = [t for t in toplevels(weston.read_log()) if t["buffer"]]
            if len(shown) != 1:
                raise Failure(f"expected the enchant window alone, the game shows {shown}")
            top = shown[0]
            wanted = {"title": ENCHANT_TITLE, "app_id": app_id, "geometry": CLIENT_SIZE, "buffer": CLIENT_SIZE}
            wrong = {k: (top[k], v) for k, v in wanted.items() if top[k] != v}
            if wrong:
                raise Failure("the enchant surface differs (shown, wanted): " + repr(wrong))

            weston.ask_windows_to_close()
            try:
                status = weston.game.wait(10)
            except subprocess.TimeoutExpired:
                raise Failure("the game still runs 10 s after the compositor asked its window to close") from None
            if not toplevels(weston.read_log())[0]["closed"]:
                raise Failure("the game ended before the compositor asked it to close")
            if status != 0:
                raise Failure(f"the game ended with status {status} after the close request")
            if weston.game_stderr():
                raise Failure("the game printed on standard error:\n" + weston.game_stderr())
            log(f"  {top['title']!r} ({top['app_id']}) committed {top['buffer'][0]} x {top['buffer'][1]}, "
                "nothing on standard error; closed by the compositor, the game ended with status 0")
            closing_box(weston, game)
            log("PASS")
        except Failure:
            log("game's standard error:\n" + weston.game_stderr())
            log("Weston's log, without the protocol:\n"
                + "\n".join(l for l in weston.read_log().splitlines() if "[proto]" not in l))
            raise


if __name__ == "__main__":
    main()
