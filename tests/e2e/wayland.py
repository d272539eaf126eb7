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

Headless Weston has no input devices. The test's module e2e_weston_close_windows makes Weston
send xdg_toplevel.close on SIGUSR1, as a title bar's close button would, and the game must
then end by itself with status 0.

Usage: wayland.py GAME WESTON_CLOSE_MODULE APP_ID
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
    """Every xdg_toplevel in the log: its client, title, app id, window geometry, the size of
    the buffer last committed on its surface, and whether it was asked to close."""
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
            top = {"client": client, "title": None, "app_id": None, "geometry": None, "buffer": None, "closed": False}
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
            elif message == "close":
                top["closed"] = True
    return found


class Weston:
    """Weston on the headless back end with pixman, on a socket in a private runtime folder."""

    def __init__(self, close_module):
        self.tmp = tempfile.mkdtemp(prefix="enchant-wayland-")
        self.runtime_dir = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.log_path = os.path.join(self.tmp, "weston.log")
        self.close_module = close_module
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
             "--idle-time=0", f"--modules={self.close_module}", "--logger-scopes=log,proto",
             f"--log={self.log_path}"],
            env=self.env(), stdin=subprocess.DEVNULL, stdout=self.weston_err, stderr=self.weston_err,
            start_new_session=True, preexec_fn=die_with_the_parent)
        # Weston binds its socket only after its shell and modules are loaded.
        socket = os.path.join(self.runtime_dir, SOCKET)
        wait_until(lambda: os.path.exists(socket) or self.weston.poll() is not None, 10, "Weston's socket")
        if self.weston.poll() is not None:
            raise Failure(f"Weston ended with status {self.weston.returncode}:\n{self.read_log()}")
        return self

    def start_game(self, game):
        self.game_err = open(os.path.join(self.tmp, "game.err"), "w+b")
        self.game = subprocess.Popen(
            [game], env=self.env(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland",
                                 QT_WAYLAND_DISABLE_WINDOWDECORATION="1"),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.game_err, preexec_fn=die_with_the_parent)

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
        self.weston.send_signal(signal.SIGUSR1)

    def __exit__(self, *exc):
        # The game first, then Weston and the helper clients it started in its own group.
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


def main():
    game, close_module, app_id = sys.argv[1:4]
    close_module = os.path.abspath(close_module)
    # Weston's helper clients (its panel, its on-screen keyboard) outlive it by a moment; as a
    # subreaper this process gets them and waits for them, so none is left behind unreaped.
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1)
    with Weston(close_module) as weston:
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
            log(f"PASS: {top['title']!r} ({top['app_id']}) committed {top['buffer'][0]} x {top['buffer'][1]}, "
                "nothing on standard error; closed by the compositor, the game ended with status 0")
        except Failure:
            log("game's standard error:\n" + weston.game_stderr())
            log("Weston's log, without the protocol:\n"
                + "\n".join(l for l in weston.read_log().splitlines() if "[proto]" not in l))
            raise


if __name__ == "__main__":
    main()
