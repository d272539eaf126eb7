"""A private X session: Xvfb on a free display and, unless asked not to, openbox managing it.

Every end-to-end test, screenshot, package test and benchmark runs its programs in one of these.
The session has a runtime folder and a home of its own and no session bus, so nothing of the
caller's desktop is read or written, and every process it starts dies with it, even when the
caller is killed.

As a module: `with XSession() as x: x.spawn([...], env=x.env())`.
As a command: `xsession.py [--no-wm] [--screen WxHxD] COMMAND [ARGUMENT...]` runs the command in
a session, with DISPLAY, HOME and XDG_RUNTIME_DIR set, and exits with its status.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display as xdisplay

_PR_SET_PDEATHSIG = 1


class Failure(AssertionError):
    pass


def die_with_the_parent():
    """A preexec_fn: the child is killed when the process that started it goes."""
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def stop(process, timeout=5):
    """Asks a process to end, and kills it if it has not within timeout s."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def wait_until(predicate, timeout, what):
    """Polls until predicate() gives something true; a Failure naming `what` after timeout s."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout} s waiting for {what}")
        time.sleep(0.02)


class XSession:
    def __init__(self, window_manager=True, screen="1280x1024x24"):
        self.window_manager = window_manager
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="enchant-x-")
        self.runtime_dir = os.path.join(self.tmp, "runtime")
        self.home = os.path.join(self.tmp, "home")
        os.mkdir(self.runtime_dir, 0o700)
        os.mkdir(self.home, 0o700)
        self.number = self.display = self.root = None
        self._processes = []
        self._atoms = {}

    def __enter__(self):
        try:
            self._start_x()
            if self.window_manager:
                self._start_wm()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # The last started first: the programs, then the window manager, then the server.
        for process in reversed(self._processes):
            stop(process)
        if self.display is not None:
            try:
                self.display.close()
            except Exception:
                pass
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def env(self, **extra):
        """The caller's environment without its desktop, pointed at this session."""
        env = {
            k: v
            for k, v in os.environ.items()
            if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_", "XAUTHORITY", "SESSION_MANAGER", "DISPLAY"))
        }
        env.update(
            DISPLAY=f":{self.number}",
            HOME=self.home,
            XDG_RUNTIME_DIR=self.runtime_dir,
            DBUS_SESSION_BUS_ADDRESS="disabled:",
            QT_QPA_PLATFORM="xcb",
        )
        env.update(extra)
        return env

    def spawn(self, argv, **kwargs):
        """Starts a program that the session stops at its end, if it has not ended by then."""
        kwargs.setdefault("env", self.env())
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(argv, preexec_fn=die_with_the_parent, **kwargs)
        self._processes.append(process)
        return process

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.display.intern_atom(name)
        return self._atoms[name]

    def client_ids(self):
        """The windows the window manager manages now, that is the shown ones."""
        prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        return list(prop.value) if prop else []

    def _start_x(self):
        """Xvfb picks the first free display itself and writes its number once it accepts
        clients; its lock files keep sessions started side by side apart."""
        read_end, write_end = os.pipe()
        with open(os.path.join(self.tmp, "xvfb.log"), "w") as errors:
            self.spawn(
                ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset", "-screen", "0", self.screen],
                pass_fds=[write_end],
                stdout=subprocess.DEVNULL,
                stderr=errors,
            )
        os.close(write_end)
        ready = b""
        deadline = time.monotonic() + 30
        while not ready.endswith(b"\n") and time.monotonic() < deadline:
            if select.select([read_end], [], [], 0.5)[0]:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                ready += chunk
        os.close(read_end)
        if not ready.strip().isdigit():
            with open(os.path.join(self.tmp, "xvfb.log"), errors="replace") as f:
                raise Failure(f"Xvfb did not start\n{f.read()}")
        self.number = int(ready)
        self.display = xdisplay.Display(f":{self.number}")
        self.root = self.display.screen().root

    def _start_wm(self):
        """Starts openbox and waits until it manages a new window: it announces itself on the
        root window before it adopts windows, so only a managed probe window proves it ready."""
        self.spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        probe = self.root.create_window(0, 0, 10, 10, 0, X.CopyFromParent)
        try:
            # A window mapped while openbox takes over may slip past it: map it again then.
            for _ in range(20):
                probe.map()
                self.display.flush()
                try:
                    wait_until(lambda: probe.id in self.client_ids(), 1, "openbox to manage windows")
                    break
                except Failure:
                    probe.unmap()
            else:
                raise Failure("openbox manages no window")
        finally:
            probe.destroy()
            self.display.flush()
        wait_until(lambda: not self.client_ids(), 10, "openbox to let the probe window go")


def main():
    parser = argparse.ArgumentParser(description="Runs a command in a private X session.")
    parser.add_argument("--no-wm", action="store_true", help="no window manager")
    parser.add_argument("--screen", default="1280x1024x24")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not args.command:
        parser.error("no command")
    # A signal that stops the command's caller stops the session too, through __exit__.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    with XSession(window_manager=not args.no_wm, screen=args.screen) as session:
        command = session.spawn(args.command, env=session.env(), stdin=None)
        sys.exit(command.wait())


if __name__ == "__main__":
    main()
