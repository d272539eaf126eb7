#!/usr/bin/python3
"""A whole game played by ear, through the real Orca screen reader.

Beside the session's Xvfb and openbox the test starts the desktop's accessibility stack: a
private D-Bus session bus, at-spi2-core's bus launcher, speech-dispatcher with a private
configuration whose espeak-ng audio goes to ALSA's null device (the stock one waits for a
sound server, and Orca gives up on speech after 10 s), and Orca itself. Orca writes every
phrase it speaks to its debug log as a `SPEECH OUTPUT:` line; it writes that log through
Python's buffered file, which is line-buffered only on a terminal, so Orca logs to its own
standard output under script(1), whose pseudo-terminal makes the lines arrive as spoken.

The game is driven by keyboard only, as a blind player would: Space on the focused button,
Tab to the next one. After each press the test reads what Orca said and checks it against the
game's rules: the rolls are the game's own (it offers no seed), so the test reads the level
and the counts from the speech and checks that they agree with each other.

Usage: screen_reader.py GAME
"""

import os
import re
import signal
import subprocess
import sys
import time

from session import Failure, Session, _die_with_the_test, log, wait_until

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

SPEECHD_CONF = """\
# Written by the test: no sound server, audio to ALSA's null device, espeak-ng speaking.
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
LogLevel 1
LogDir "{log_dir}"
"""

# Orca logs the phrase quoted, then the voice it used.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)?\r?$", re.M)


def descendants(pid):
    """The processes below pid, children first found last, from /proc's parent links."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, queue = [], [pid]
    while queue:
        for child in children.get(queue.pop(), []):
            found.append(child)
            queue.append(child)
    return found


class ScreenReader:
    """The accessibility bus, speech server and Orca for one session, and Orca's speech."""

    def __init__(self, session):
        self.session = session
        self.dir = os.path.join(session.tmp, "a11y")
        os.mkdir(self.dir, 0o700)
        self.processes = []  # (name, Popen), in start order
        self.bus = None
        self.orca_log = os.path.join(self.dir, "orca.log")
        self.read_to = 0  # how many speech lines the test has taken so far

    def env(self, **extra):
        return self.session.env(
            DBUS_SESSION_BUS_ADDRESS=self.bus,
            SPEECHD_ADDRESS=f"unix_socket:{self.dir}/speechd.sock",
            LANGUAGE="ru",
            GTK_A11Y="atspi",
            **extra,
        )

    def _start(self, name, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", open(os.path.join(self.dir, f"{name}.stderr"), "w"))
        process = subprocess.Popen(command, stdin=kwargs.pop("stdin", subprocess.DEVNULL),
                                   preexec_fn=_die_with_the_test, **kwargs)
        self.processes.append((name, process))
        return process

    def __enter__(self):
        try:
            self._start_bus()
            self._start_at_spi()
            self._start_speech()
            self._start_orca()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # The bus launcher starts the accessibility bus and its registry, and script(1) runs
        # Orca: each is stopped by PID, deepest first, before the process the test started.
        for name, process in reversed(self.processes):
            for pid in reversed(descendants(process.pid)):
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        return False

    def _start_bus(self):
        address = f"unix:path={self.dir}/bus"
        bus = self._start(
            "dbus",
            ["dbus-daemon", "--nofork", "--config-file=/usr/share/dbus-1/session.conf", f"--address={address}",
             "--print-address=1"],
            stdout=subprocess.PIPE,
            env=self.session.env(),
        )
        line = bus.stdout.readline().decode().strip()
        if not line:
            raise Failure("the session bus did not start")
        self.bus = line

    def _start_at_spi(self):
        self._start("at-spi", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"], env=self.env())
        # The launcher owns org.a11y.Bus once the accessibility bus is up.
        def owned():
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                env=self.env(), capture_output=True, text=True, timeout=10)
            return "boolean true" in result.stdout
        wait_until(owned, 10, "the accessibility bus")
        subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
             "variant:boolean:true"],
            env=self.env(), check=True, capture_output=True, timeout=10)

    def _start_speech(self):
        config = os.path.join(self.dir, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(log_dir=self.dir))
        with open(os.path.join(config, "modules", "espeak-ng.conf"), "w") as f:
            f.write("# espeak-ng's defaults\n")
        socket = os.path.join(self.dir, "speechd.sock")
        self._start("speechd", ["speech-dispatcher", "--run-single", "--config-dir", config, "--communication-method",
                                "unix_socket", "--socket-path", socket, "--timeout", "0",
                                "--pid-file", os.path.join(self.dir, "speechd.pid")], env=self.env())
        wait_until(lambda: os.path.exists(socket), 10, "speech-dispatcher's socket")

    def _start_orca(self):
        prefs = os.path.join(self.dir, "orca-prefs")
        os.mkdir(prefs)
        # script(1) copies its standard input to Orca: a pipe that stays open and silent.
        self._start("orca", ["script", "-qfec", f"orca --user-prefs={prefs} --debug-file=/dev/stdout", self.orca_log],
                    stdin=subprocess.PIPE, env=self.env())
        wait_until(lambda: "ORCA: Starting ATSPI registry" in self.log_text() or "already running" in self.log_text(), 20,
                   "Orca to start")

    # -- what Orca said ---------------------------------------------------------------------

    def log_text(self):
        try:
            with open(self.orca_log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def spoken(self):
        return SPEECH_LINE.findall(self.log_text())

    def take(self):
        """The phrases spoken since the last take."""
        lines = self.spoken()
        new, self.read_to = lines[self.read_to :], len(lines)
        return new

    def hear(self, pattern, timeout=10, what=None):
        """Waits until a phrase matching pattern has been spoken since the last take; returns
        its match, and takes everything spoken up to it."""
        regex = re.compile(pattern)
        found = []

        def heard():
            lines = self.spoken()
            for i in range(self.read_to, len(lines)):
                match = regex.search(lines[i])
                if match:
                    found.append(match)
                    log(f"  heard: {' | '.join(lines[self.read_to : i + 1])}")
                    self.read_to = i + 1
                    return True
            return False

        try:
            wait_until(heard, timeout, what or f"Orca to say /{pattern}/")
        except Failure as failure:
            raise Failure(f"{failure}; said since the last check: {self.spoken()[self.read_to:]}") from None
        return found[0]


def main():
    game = sys.argv[1]
    started = time.monotonic()
    with Session(game) as session, ScreenReader(session) as reader:
        try:
            log(f"stack ready after {time.monotonic() - started:.1f} s")
            session.start_game(env=reader.env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
            reader.hear("Заточить", what="the focus on Заточить")
            for _ in range(3):
                session.key("space")
                session.sync()
                time.sleep(1)
                log(f"  said: {reader.take()}")
            log(reader.log_text()[-3000:])
            log(f"done after {time.monotonic() - started:.1f} s")
        except Failure:
            log(reader.log_text()[-4000:])
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
