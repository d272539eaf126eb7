#!/usr/bin/python3
"""A whole game played by ear, through the real Orca screen reader.

Beside the session's Xvfb and openbox the test starts the desktop's accessibility stack: a
private D-Bus session bus, at-spi2-core's bus launcher, speech-dispatcher with the stock
configuration (its symbol processing included) but for espeak-ng's audio, which goes to ALSA's
null device (the stock one waits for a sound server, and Orca gives up on speech after 10 s),
and Orca itself, all in the Russian locale a Russian player has. Orca writes every
phrase it speaks to its debug log as a `SPEECH OUTPUT:` line; it writes that log through
Python's buffered file, which is line-buffered only on a terminal, so Orca logs to its own
standard output under script(1), whose pseudo-terminal makes the lines arrive as spoken.

The game is driven by keyboard only, as a blind player would: Space on the focused button,
Tab to the next one. After each press the test reads what Orca said and checks it against the
game's rules: the rolls are the game's own (it offers no seed), so the test reads the level
and the counts from the speech and checks that they agree with each other. It also uses Orca's
own commands: the window title, where am I, flat review and its left click.

Usage: screen_reader.py GAME [TRANSCRIPT]: TRANSCRIPT gets every key and what Orca said after it.
"""

import os
import re
import signal
import subprocess
import sys
import time

from session import Failure, Session, log, wait_until
from xsession import die_with_the_parent, stop

STARTED = time.monotonic()  # for the times in the log

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

STOCK_SPEECHD_CONF = "/etc/speech-dispatcher/speechd.conf"
SPEECHD_CONF = """\
# Added by the test: no sound server, audio to ALSA's null device, espeak-ng speaking.
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
LogLevel 1
LogDir "{log_dir}"
"""

# Orca logs the phrase quoted, then the voice it used.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\[?\{.*\}\]?|None)?\r?$", re.M)


def descendants(pid):
    """The processes below pid, breadth first, from /proc's parent links."""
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


def _signal(pid, number):
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        pass


def _alive(pid):
    """True while pid runs; a zombie, waiting for its parent, counts as gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


class ScreenReader:
    """The accessibility bus, speech server and Orca for one session, and Orca's speech."""

    def __init__(self, session):
        self.session = session
        self.dir = os.path.join(session.tmp, "a11y")
        os.mkdir(self.dir, 0o700)
        self.processes = []  # (name, Popen), in start order
        self.bus = None
        self.orca_log = os.path.join(self.dir, "orca.log")
        self.read_to = 0  # the phrases up to here have been heard

    def env(self, **extra):
        return self.session.env(
            DBUS_SESSION_BUS_ADDRESS=self.bus,
            SPEECHD_ADDRESS=f"unix_socket:{self.dir}/speechd.sock",
            # Orca's own words (role names, "уведомление") in Russian, like the game's.
            LANG="ru_RU.UTF-8",
            LANGUAGE="ru",
            **extra,
        )

    def _start(self, name, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        with open(os.path.join(self.dir, f"{name}.stderr"), "w") as errors:
            process = subprocess.Popen(command, stderr=errors, preexec_fn=die_with_the_parent, **kwargs)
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
        # The bus launcher starts the accessibility bus and its registry, the session bus may
        # start services, and script(1) runs Orca: each of those is stopped by PID, deepest
        # first, before the process the test started itself.
        for name, process in reversed(self.processes):
            # Deepest first, each waited for until its parent has reaped it. Orca takes
            # seconds to shut down politely; nothing of its is kept, so it gets one.
            for pid in reversed(descendants(process.pid)):
                for number in (signal.SIGTERM, signal.SIGKILL):
                    _signal(pid, number)
                    deadline = time.monotonic() + 1
                    while os.path.exists(f"/proc/{pid}") and time.monotonic() < deadline:
                        time.sleep(0.02)
                    if not _alive(pid):
                        break
            # script(1) ends with Orca and reaps it: an Orca left unreaped would still count as
            # running for the next Orca to start on this machine.
            try:
                process.wait(2 if name == "orca" else 0)
            except subprocess.TimeoutExpired:
                stop(process)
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
        with open(STOCK_SPEECHD_CONF) as stock, open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(stock.read() + "\n" + SPEECHD_CONF.format(log_dir=self.dir))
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
        # Orca refuses to start beside another Orca of the same user, anywhere on the machine:
        # another test's, say, which ends soon enough.
        wait_until(lambda: subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                          stdout=subprocess.DEVNULL).returncode == 1, 60, "another Orca to end")
        # script(1) copies its standard input to Orca: a pipe that stays open and silent.
        orca = self._start("orca", ["script", "-qfec", f"orca --user-prefs={prefs} --debug-file=/dev/stdout",
                                    self.orca_log], stdin=subprocess.PIPE, env=self.env())
        wait_until(lambda: "ORCA: Starting ATSPI registry" in self.log_text() or orca.poll() is not None, 20,
                   "Orca to start")
        if orca.poll() is not None:
            raise Failure(f"Orca ended at start, with status {orca.returncode}:\n{self.log_text()[-2000:]}")

    # -- what Orca said ---------------------------------------------------------------------

    def log_text(self):
        try:
            with open(self.orca_log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def settle(self, quiet=0.2, timeout=10):
        """Waits until Orca's log has not grown for `quiet` seconds: Orca is idle."""
        last, since = -1, time.monotonic()
        deadline = since + timeout
        while time.monotonic() < deadline:
            size = os.path.getsize(self.orca_log)
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.02)

    def spoken(self):
        return SPEECH_LINE.findall(self.log_text())

    def hear(self, pattern, timeout=10, what=None, since=None):
        """Waits until a phrase matching pattern has been spoken after the phrase `since`
        (by default after the last one heard); returns its match."""
        regex = re.compile(pattern)
        start = self.read_to if since is None else since
        found = []

        def heard():
            lines = self.spoken()
            for i in range(start, len(lines)):
                match = regex.search(lines[i])
                if match:
                    found.append(match)
                    if i >= self.read_to:
                        log(f"  heard: {' | '.join(lines[self.read_to : i + 1])}")
                    self.read_to = max(self.read_to, i + 1)
                    return True
            return False

        try:
            wait_until(heard, timeout, what or f"Orca to say /{pattern}/")
        except Failure as failure:
            raise Failure(f"{failure}; said since: {self.spoken()[start:]}") from None
        return found[0]


class Player:
    """Presses keys on the session and hears Orca's answer, logging both."""

    def __init__(self, session, reader):
        self.session, self.reader = session, reader
        self.mark = 0
        self.presses = [("(start)", 0)]  # each key, and how many phrases were said before it

    def press(self, key, pattern, what, timeout=10):
        # A key of Orca's own that comes before Orca has caught up with the last one may slip
        # past it to the game (Up on the keypad moves the focus), so those wait until Orca has
        # gone quiet; the game's own keys reach the game either way.
        if key.startswith(("KP_", "Insert")):
            self.reader.settle()
        log(f"{time.monotonic() - STARTED:5.1f} s  {key}:")
        self.mark = len(self.reader.spoken())
        self.presses.append((key, self.mark))
        self.session.key(*key.split())
        return self.reader.hear(pattern, timeout, what, since=self.mark)

    def heard(self, pattern, what):
        """A phrase spoken since the last press, in whatever order with the others."""
        return self.reader.hear(pattern, what=what, since=self.mark)

    def said_since_press(self):
        self.reader.settle()
        return self.reader.spoken()[self.mark :]

    def transcript(self):
        lines = self.reader.spoken()
        marks = [mark for _, mark in self.presses[1:]] + [len(lines)]
        return "".join(f"{key:<20}{' | '.join(lines[mark:end])}\n" for (key, mark), end in zip(self.presses, marks))


ATTEMPT = r"^уведомление заточено на (?P<level>\d+), точек (?P<scrolls>\d+)\.?$"
# A break moves the focus off the disabled Заточить, which tells the state with it.
BROKEN = r"^сломано на (?P<broken_level>\d+), точек (?P<broken_scrolls>\d+), пух (?P<weapons>\d+)\.?$"
TURN = r"^уведомление снесли (?P<hit>\d+) хп, хп гравнока (?P<boss>\d+) из 100, ваше хп (?P<player>\d+) из 100\.?$"
BATTLE_STATE = (r"заточено на (?P<level>\d+), снесли (?P<hit>\d+) хп, хп гравнока (?P<boss>\d+) из 100, "
                r"ваше хп (?P<player>\d+) из 100")
REFUSED = r"^уведомление вы можете жахнуть только несломанной пухой\.?$"
# What the game has speech say in its own words holds no sign that speech reads out as a word.
OWN_WORDS = re.compile(r"^[\w ,.!]*$")


def check(condition, message):
    if not condition:
        raise Failure(message)


def attempts(player, level, scrolls, count):
    for _ in range(count):
        heard = player.press("space", ATTEMPT, f"a free attempt to {level + 1}")
        check((int(heard["level"]), int(heard["scrolls"])) == (level + 1, scrolls - 1), f"attempt: {heard[0]}")
        level, scrolls = level + 1, scrolls - 1
    return scrolls


def enchant(player):
    """Start, the title, three safe attempts, where am I and flat review, then on until a break.
    Returns the scrolls left and whether the weapon broke."""
    reader = player.reader
    reader.hear(r"^Заточить нажимаемая кнопка", what="the focus on Заточить")
    reader.hear(r"^заточено на 0, точек 40, пух 7\.?$", what="Заточить's description of the start")
    player.press("Insert+KP_Enter", r"^Эмулятор энчанта ор7", "the enchant window's title")
    scrolls = attempts(player, 0, 40, 3)
    player.press("KP_Enter", r"^Заточить нажимаемая кнопка заточено на 3, точек 37, пух 7", "where am I")
    # Flat review, from the focused button's line down: the level line, then the counter line
    # with the counters where they stand.
    player.press("KP_Page_Up", r"^заточено на:\s+\+ 3$", "flat review of the level line")
    player.press("KP_Page_Up", r"^лимит пух/точек 7 / 37$", "flat review of the counter line")

    level = 3
    for _ in range(12):
        heard = player.press("space", f"{ATTEMPT}|{BROKEN}", "an attempt at 70 per cent")
        scrolls -= 1
        if heard["broken_level"] is not None:
            # A broken weapon keeps its level, and the break is heard once.
            check((int(heard["broken_level"]), int(heard["broken_scrolls"]), heard["weapons"]) == (level, scrolls, "7"),
                  f"the break: {heard[0]}")
            player.heard(r"^сброс нажимаемая кнопка", "the focus moving to сброс")
            breaks = [line for line in player.said_since_press() if "сломано" in line.lower()]
            check(len(breaks) == 1, f"the break told {len(breaks)} times: {breaks}")
            return scrolls, True
        check(int(heard["scrolls"]) == scrolls, f"one scroll spent: {heard[0]}")
        check(int(heard["level"]) == level + 1, f"the level rose by one: {heard[0]}")
        level += 1
    log("no break in 12 attempts at 70 per cent: a reset instead")
    return scrolls, False


def reset_after_break(player):
    """What a broken weapon shows and refuses, and the reset."""
    line = player.press("KP_Page_Up", r"СЛОМАНО", "flat review of the covered level line")[0]
    check("заточено" not in line, f"flat review read the covered level line: {line!r}")
    player.press("Tab", r"^ЖАХНУТЬ! нажимаемая кнопка", "the focus on ЖАХНУТЬ!")
    player.press("space", REFUSED, "the refused fight")
    # Tab passes over the disabled Заточить.
    player.press("Tab", r"^сброс нажимаемая кнопка", "the focus back on сброс")


def bonus_and_automatic_fight(player, scrolls):
    """A fresh weapon to 3, the equipment through Orca's click on its picture, and resets until
    the last weapon starts the fight by itself."""
    player.press("shift+Tab", r"^Заточить нажимаемая кнопка", "the focus on Заточить")
    attempts(player, 0, scrolls, 3)
    # Flat review: left of Заточить on its line lies the weapon's picture.
    player.press("KP_Left", r"^меч$", "flat review of the weapon picture")
    # Orca 43's left click clicks the mouse there and asks for the picture's "click" action only
    # when the pointer did not move; two of its clicks make the double-click the picture takes.
    player.press("KP_Divide KP_Divide", r"^уведомление ваша экипировка Скарлион боу", "the bonus through Orca's click")
    player.press("Tab", r"^сброс нажимаемая кнопка", "the focus on сброс")
    for weapons in range(5, 0, -1):
        player.press("space", rf"^уведомление новая пуха, пух {weapons}\.?$", f"a reset to {weapons} weapons")
    player.press("space", r"^уведомление пухи кончились, бой с гравноком\.?$", "the fight the last weapon started")


def fight(player):
    """The battle window, its title, flat review, "X", and turns until the closing box."""
    reader = player.reader
    player.heard(r"^Form2", "the battle window")
    player.heard(r"^жахнуть еще! нажимаемая кнопка", "the focus on жахнуть еще!")
    # The first reading tells the state that the start-up turn left: at level 0 a hit is 999 k.
    state = player.heard(BATTLE_STATE, "жахнуть еще!'s description")
    check(state["level"] == "0" and int(state["hit"]) % 999 == 0 and int(state["hit"]) <= 8991, state[0])
    player.press("Insert+KP_Enter", r"^Form2", "the battle window's title")
    line = player.press("KP_Home", r"^вы жахнули гравнока и снесли ему (\d+) хп!$", "flat review of the hit line")
    check(line[1] == state["hit"], f"flat review's hit {line[1]} against {state['hit']}")
    player.press("KP_Home", r"^заточено на\s+:\s+\+ 0$", "flat review of the battle level")
    bar = player.press("KP_Home", r"(\d+) процент\w*\.? ваше хп$", "flat review of the player's bar")
    check(bar[1] == state["player"], f"the bar reads {bar[1]} per cent, the state {state['player']}")
    player.press("Tab", r"^X нажимаемая кнопка", "the focus on X")
    player.heard(r"^конец игры, заточено на 0", "what X does")
    player.press("Tab", r"^жахнуть еще! нажимаемая кнопка", "the focus back on жахнуть еще!")

    # A turn at a time, each heard before the next: Orca drops events when they pile up.
    boss = int(state["boss"])
    for turn in range(1, 61):
        heard = player.press("space", TURN, f"turn {turn}")
        check(int(heard["hit"]) % 999 == 0 and int(heard["hit"]) <= 8991, f"a hit at level 0 is 999 k: {heard[0]}")
        check(int(heard["boss"]) <= boss, f"the boss bar only shrinks: {boss} then {heard[0]}")
        boss = int(heard["boss"])
        # A bar left at exactly 0 survives; the box shows only once one has run out.
        player.session.sync()
        if "message" in player.session.windows():
            break
    else:
        raise Failure("no bar ran out in 60 turns")
    # The closing box is read after the last turn was told, and names the bar told as empty.
    box = reader.hear(r"^(you win!|Gravnok win!)$", what="the closing box")
    emptied = "boss" if box[1] == "you win!" else "player"
    check(heard[emptied] == "0", f"{box[1]!r} after {heard[0]!r}")
    reader.hear(r"^OK нажимаемая кнопка", what="the box's OK")
    player.press("space", r".", "the box closed")
    status = player.session.wait_exit()
    check(status == 0, f"the game ended with status {status}")


def main():
    game = sys.argv[1]
    transcript = sys.argv[2] if len(sys.argv) > 2 else None
    with Session(game) as session, ScreenReader(session) as reader:
        player = Player(session, reader)
        try:
            log(f"Orca ready after {time.monotonic() - STARTED:.1f} s")
            session.start_game(env=reader.env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
            scrolls, broken = enchant(player)
            if broken:
                reset_after_break(player)
            else:
                player.press("Tab", r"^сброс нажимаемая кнопка", "the focus on сброс")
            player.press("space", r"^уведомление новая пуха, пух 6\.?$", "the reset")
            bonus_and_automatic_fight(player, scrolls)
            fight(player)
            told = [line for line in reader.spoken() if line.startswith("уведомление ")]
            noisy = [line for line in told if not OWN_WORDS.match(line)]
            check(not noisy, f"announcements with signs that speech reads out: {noisy}")
            log(f"PASS: a whole game heard through Orca in {time.monotonic() - STARTED:.1f} s")
        except Failure:
            log("Orca's log, last lines:")
            log(reader.log_text()[-6000:])
            log(session.game_stderr())
            raise
        finally:
            if transcript:
                with open(transcript, "w") as f:
                    f.write(player.transcript())


if __name__ == "__main__":
    main()
