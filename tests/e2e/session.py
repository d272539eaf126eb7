"""One end-to-end session: the game in a private X session (scripts/xsession.py), real input, screenshots.

Input goes through xdotool, which uses the XTest extension, so the game sees the same events a
mouse and a keyboard would send. Everything the tests read comes from the X server: the
window manager's client list, window properties and the pixels of the game's windows.

After every input a test waits for the game with _NET_WM_PING: the game's event loop answers it
only once it has handled every event queued before it, so the ping is both the point from
which the screen can be read and the proof that the game still responds. A hung event loop
never answers, and the test says so instead of waiting for ever.

The session stops whatever is still running at its end, so neither an X server nor a game
outlives the test, even when it fails.
"""

import os
import select
import signal
import subprocess
import sys
import time

from Xlib import X, Xatom, Xutil, error as xerror, protocol

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xsession import Failure, XSession, wait_until  # noqa: E402

ENCHANT_TITLE = "Эмулятор энчанта ор7"
BATTLE_TITLE = "Form2"

# Control boxes in pixels from the client area's top-left corner: left, top, width, height.
ENCHANT = {
    "Command1": (56, 40, 97, 49),  # "Заточить"
    "Command2": (152, 40, 97, 49),  # "сброс"
    "Command3": (48, 176, 217, 41),  # "ЖАХНУТЬ!"
    "Label3": (168, 96, 97, 33),  # the level
    "Label4": (16, 96, 257, 41),  # "СЛОМАНО!=("
    "Image1": (8, 40, 48, 48),  # the weapon picture
}
BATTLE = {
    "Command1": (344, 16, 25, 25),  # "X"
    "Command3": (16, 464, 353, 41),  # "жахнуть еще!"
    "Label2": (256, 432, 65, 25),  # the hit
}
# The bars' 10-pixel red strokes: the rows they cover and the widest they reach, from x = 32
# (480 twips) to x = 320 (4800 twips).
BOSS_BAR_ROWS = range(11, 21)
PLAYER_BAR_ROWS = range(371, 381)
BAR_RIGHTMOST = 320

def log(message):
    print(message, flush=True)


class Shot:
    """A screenshot of a window's client area, or of a band of its rows."""

    def __init__(self, width, height, bgrx, top=0):
        self.width, self.height, self.top = width, height, top
        self._data = bgrx

    def pixel(self, x, y):
        i = ((y - self.top) * self.width + x) * 4
        return self._data[i + 2], self._data[i + 1], self._data[i]

    def crop(self, box):
        left, top, width, height = box
        return [[self.pixel(x, y) for x in range(left, left + width)] for y in range(top, top + height)]

    def count(self, box, is_wanted):
        return sum(is_wanted(p) for row in self.crop(box) for p in row)


def is_green_text(p):
    r, g, b = p
    return g >= 80 and g - r >= 50 and g - b >= 50


def is_dark_red_text(p):
    r, g, b = p
    return r >= 80 and r - g >= 50 and r - b >= 50 and r <= 200


def is_bar_red(p):
    r, g, b = p
    return r >= 200 and g <= 60 and b <= 60


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P6" and fields[3] == b"255", path
    width, height, raw = int(fields[1]), int(fields[2]), fields[4]
    return [
        [tuple(raw[(y * width + x) * 3 : (y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)
    ]


def differing_pixels(a, b):
    """Pixels that differ by more than anti-aliasing noise; every pixel counts if sizes differ."""
    if len(a) != len(b) or len(a[0]) != len(b[0]):
        return max(len(a) * len(a[0]), len(b) * len(b[0]))
    return sum(
        max(abs(p[0] - q[0]), abs(p[1] - q[1]), abs(p[2] - q[2])) > 48
        for row_a, row_b in zip(a, b)
        for p, q in zip(row_a, row_b)
    )


def classify(image, references):
    """The text whose reference is nearest to image, and every text's distance, nearest first."""
    distances = sorted((differing_pixels(image, ref), text) for text, ref in references.items())
    return distances[0][1], distances


class Window:
    def __init__(self, session, xwindow):
        self.session = session
        self.x = xwindow
        self.id = xwindow.id

    def _prop(self, name, kind):
        try:
            prop = self.x.get_full_property(self.session.atom(name), kind)
        except (xerror.BadWindow, xerror.BadValue):
            return None
        return prop.value if prop else None

    @property
    def title(self):
        value = self._prop("_NET_WM_NAME", self.session.atom("UTF8_STRING"))
        if value is None:
            return None
        return value.decode() if isinstance(value, bytes) else value

    @property
    def pid(self):
        value = self._prop("_NET_WM_PID", Xatom.CARDINAL)
        return int(value[0]) if value is not None and len(value) else None

    @property
    def is_dialog(self):
        types = self._prop("_NET_WM_WINDOW_TYPE", Xatom.ATOM) or []
        return self.session.atom("_NET_WM_WINDOW_TYPE_DIALOG") in types

    @property
    def role(self):
        if self.is_dialog:
            return "message"
        return {ENCHANT_TITLE: "enchant", BATTLE_TITLE: "battle"}.get(self.title, "other")

    def geometry(self):
        """The client area in root coordinates: left, top, width, height."""
        g = self.x.get_geometry()
        origin = self.x.translate_coords(self.session.root, 0, 0)
        return -origin.x, -origin.y, g.width, g.height

    def shot(self, rows=None):
        _, _, width, height = self.geometry()
        top, count = (0, height) if rows is None else (rows.start, len(rows))
        image = self.x.get_image(0, top, width, count, X.ZPixmap, 0xFFFFFFFF)
        return Shot(width, count, image.data, top)

    def __repr__(self):
        return f"<{self.role} 0x{self.id:x}>"


class Session(XSession):
    def __init__(self, game_path, reference_render=None):
        super().__init__()
        self.game_path = game_path
        self.reference_render = reference_render
        self.game = None
        self._ping_serial = 0
        self.game_pid = None
        self.enchant = None
        self.exit_status = None
        self.actions = []

    def __enter__(self):
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"terminated; {self.actions[-5:]}"))
        super().__enter__()
        # Qt answers a ping on the root window, with StructureNotify in its mask.
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        log(f"Xvfb on :{self.number}")
        return self

    def start_game(self, wrapper=(), env=None, first="enchant"):
        """Starts the game (under `wrapper`, e.g. strace) and waits for its first window: the
        enchant window, drawn, or a message box that comes before it."""
        self.game_pid = self.enchant = None
        self.stderr_path = os.path.join(self.tmp, "game.stderr")
        with open(self.stderr_path, "w") as errors:
            self.game = self.spawn(
                [*wrapper, self.game_path], env=env or self.env(), stdout=subprocess.DEVNULL, stderr=errors
            )
        if first != "enchant":
            window = wait_until(lambda: self.windows().get(first), 30, f"the {first} window")
            self.game_pid = window.pid
            return window
        enchant = wait_until(lambda: self.windows().get("enchant"), 30, "the enchant window")
        self.enchant = enchant
        self.game_pid = enchant.pid
        # Shown is not yet drawn: the level label's green "0" says the window has painted.
        wait_until(lambda: self.count_in(enchant, ENCHANT["Label3"], is_green_text), 20, "the level label")
        self.sync()
        return enchant

    def game_stderr(self):
        try:
            with open(self.stderr_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # -- reading ---------------------------------------------------------------------------

    def clients(self):
        """The windows the window manager manages now, that is the shown ones."""
        return [Window(self, self.display.create_resource_object("window", wid)) for wid in self.client_ids()]

    def windows(self):
        """The game's shown windows by role: enchant, battle, message."""
        found = {}
        for window in self.clients():
            try:
                if self.game_pid is None or window.pid == self.game_pid:
                    found.setdefault(window.role, window)
            except xerror.XError:
                continue
        return found

    def count_in(self, window, box, is_wanted):
        try:
            return window.shot().count(box, is_wanted)
        except xerror.XError:
            return 0

    def expect_no_windows_left(self, timeout=10):
        """After the game's end: the X server drops its windows once it sees the connection
        close, and the window manager its client list a moment later; both must empty."""
        left = []

        def none_left():
            left[:] = self.leftover_windows()
            return not left

        try:
            wait_until(none_left, timeout, "the game's windows to go")
        except Failure:
            raise Failure(f"windows left after the game ended: {[hex(w) for w in left]}")

    def game_top_levels(self):
        """The game's top-level X windows, shown or not: children of the root, or of a frame."""
        found = []

        def walk(xwindow, depth):
            try:
                children = xwindow.query_tree().children
            except xerror.XError:
                return
            for child in children:
                if Window(self, child).pid == self.game_pid:
                    found.append(child)
                elif depth < 1:
                    walk(child, depth + 1)

        walk(self.root, 0)
        return found

    def leftover_windows(self):
        """The game's windows still in the tree, and any client the window manager still lists."""
        return [w.id for w in self.game_top_levels()] + [w.id for w in self.clients()]

    # -- input -----------------------------------------------------------------------------

    def run(self, command):
        """A tool on the session's display, bounded in time."""
        subprocess.run(command, env=self.env(), check=True, timeout=20, stdin=subprocess.DEVNULL)

    def xdotool(self, *args):
        self.actions.append(" ".join(map(str, args)))
        self.run(["xdotool", *map(str, args)])

    def click(self, window, x, y, repeat=1):
        left, top, _, _ = window.geometry()
        self.xdotool("mousemove", left + x, top + y, "click", "--repeat", repeat, "--delay", 40, 1)

    def press(self, window, name, boxes):
        left, top, width, height = boxes[name]
        self.click(window, left + width // 2, top + height // 2)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window.id)

    # -- the message box's place and title ----------------------------------------------------

    def _active(self):
        prop = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        return prop.value[0] if prop and len(prop.value) else None

    def _title_ink(self, xwindow):
        """Columns of the title bar above an active window that hold anything drawn on the
        bar's background (title, icon, buttons); each row's commonest colour is background."""
        wait_until(lambda: self._active() == xwindow.id, 10, f"window 0x{xwindow.id:x} to be active")
        self.display.sync()
        extents = xwindow.get_full_property(self.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL).value
        left, right, top = extents[0], extents[1], extents[2]
        origin = xwindow.translate_coords(self.root, 0, 0)
        width = xwindow.get_geometry().width + left + right
        image = self.root.get_image(-origin.x - left, -origin.y - top, width, top, X.ZPixmap, 0xFFFFFFFF)
        bar = Shot(width, top, image.data)
        ink = set()
        for y in range(top):
            row = [bar.pixel(x, y) for x in range(width)]
            background = max(set(row), key=row.count)
            ink.update(x for x, p in enumerate(row) if max(abs(a - b) for a, b in zip(p, background)) > 60)
        return len(ink)

    def expect_box_over(self, box, window):
        """The box must open centred over `window`, and its title bar must show its title whole:
        as many columns of ink as the same title on a window far wider than it, given the box's
        icon and decoration hints, so that nothing but the width differs."""
        def centre(w):
            x, y, width, height = w.geometry()
            return x + width / 2, y + height / 2

        def centred():
            (bx, by), (wx, wy) = centre(box), centre(window)
            return abs(bx - wx) <= 2 and abs(by - wy) <= 2

        try:
            wait_until(centred, 5, "the message box centred over its window")
        except Failure:
            raise Failure(f"the message box at {box.geometry()} is not centred over {window} at {window.geometry()}")
        box_ink = self._title_ink(box.x)
        # At the foot of the screen, below the game's windows, and painted, so that neither
        # hides nor leaves behind anything a later reading of the game's windows could see.
        screen = self.display.screen()
        wide = self.root.create_window(
            0, screen.height_in_pixels - 120, 900, 100, 0, X.CopyFromParent, background_pixel=screen.white_pixel
        )
        wide.set_wm_normal_hints(flags=Xutil.USPosition, x=0, y=screen.height_in_pixels - 120)
        try:
            for name in ("_NET_WM_NAME", "_NET_WM_ICON", "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS"):
                prop = box.x.get_full_property(self.atom(name), X.AnyPropertyType)
                if prop is not None:
                    wide.change_property(self.atom(name), prop.property_type, prop.format, prop.value)
            wide.map()
            self.display.flush()
            wait_until(lambda: wide.id in [w.id for w in self.clients()], 10, "the wide title's window")
            wide_ink = self._title_ink(wide)
        finally:
            wide.destroy()
            self.display.flush()
        if abs(box_ink - wide_ink) > 2:
            raise Failure(f"the box's title bar shows {box_ink} columns of ink, the whole title {wide_ink}: cut")
        log(f"  the box is centred over {window}; its title bar shows the whole title ({box_ink} columns of ink)")

    # -- the game's pulse ---------------------------------------------------------------------

    def ping(self, timeout=10):
        """True once the game's event loop answers _NET_WM_PING; False if the game has ended.

        The enchant window receives it: its X window lives as long as the game, shown or not.
        """
        if self.game.poll() is not None:
            return False
        self._ping_serial += 1
        stamp = self._ping_serial
        ping, protocols = self.atom("_NET_WM_PING"), self.atom("WM_PROTOCOLS")
        window = self.enchant.x
        event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [ping, stamp, window.id, 0, 0]))
        window.send_event(event, event_mask=0, onerror=lambda *_: None)
        self.display.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.display.pending_events():
                event = self.display.next_event()
                if (
                    event.type == X.ClientMessage
                    and event.client_type == protocols
                    and event.data[1][0] == ping
                    and event.data[1][1] == stamp
                ):
                    return True
            if self.game.poll() is not None:
                return False
            select.select([self.display], [], [], 0.05)
        raise Failure(f"the game did not answer a ping within {timeout} s: hung; last input {self.actions[-5:]}")

    def sync(self):
        """Waits until the game has handled all input so far; True if it is still running.

        A ping is answered as soon as the input before it is handled, but Qt paints what that
        input changed a frame later, from a timer: the second ping, a moment on, lets that
        timer run first on an idle game. A reading taken then may still be a frame old on a
        busy machine, so tests poll for the state they expect rather than trust one frame.
        """
        if not self.ping():
            return False
        time.sleep(0.05)
        return self.ping()

    def wait_exit(self, timeout=15):
        try:
            self.exit_status = self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {timeout} s")
        return self.exit_status

    # -- what the screens show ------------------------------------------------------------------

    def bar_length(self, battle, rows):
        """Pixels from the bar's left end to its rightmost red pixel; 0 if no red is left."""
        shot = battle.shot(rows)
        rightmost = max(
            (x for y in rows for x in range(shot.width) if is_bar_red(shot.pixel(x, y))), default=None
        )
        return 0 if rightmost is None else rightmost + 1 - 32
