#!/usr/bin/python3
"""Where the two windows open, on a screen of a given size under openbox.

On a screen that holds them at their stored positions (1280 x 1024), the client areas must
stand exactly there: the enchant window's at 358, 254 and the battle window's at 363, 102.
On a smaller one (800 x 600) each window must lie on the screen whole, frame and title bar
included, and every button must take a real click there: "ЖАХНУТЬ!" opens the battle, "жахнуть
еще!" runs a turn, "X" ends the game with status 0.

Usage: placement.py GAME WxH
"""

import sys

from session import BATTLE, ENCHANT, Failure, Session, log, wait_until
from Xlib import Xatom

STORED = {"enchant": (358, 254), "battle": (363, 102)}


def frame_on_screen(session, window, width, height):
    """The window's frame in root coordinates; a Failure if any of it lies off the screen."""
    left, top, client_width, client_height = window.geometry()
    extents = window.x.get_full_property(session.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL).value
    frame = (left - extents[0], top - extents[2], left + client_width + extents[1], top + client_height + extents[3])
    if frame[0] < 0 or frame[1] < 0 or frame[2] > width or frame[3] > height:
        raise Failure(f"the {window.role} window's frame {frame} runs off the {width} x {height} screen")
    return frame


def check(session, window, width, height, small):
    role = window.role
    if not small:
        # The window manager has the last word on a window's place; it is read once settled.
        wait_until(lambda: window.geometry()[:2] == STORED[role], 5, f"the {role} window at its stored position")
        log(f"  the {role} window stands at its stored position {STORED[role]}")
        return
    frame = wait_until(lambda: frame_on_screen(session, window, width, height), 5, f"the {role} window on screen")
    log(f"  the {role} window's frame {frame} lies on the screen, its buttons with it")


def main():
    game, size = sys.argv[1:3]
    width, height = map(int, size.split("x"))
    small = (width, height) < (1280, 1024)
    session = Session(game)
    session.screen = f"{width}x{height}x24"
    with session:
        try:
            enchant = session.start_game()
            check(session, enchant, width, height, small)
            session.press(enchant, "Command3", ENCHANT)
            session.sync()
            battle = wait_until(lambda: session.windows().get("battle"), 10, "the battle window")
            check(session, battle, width, height, small)
            if small:
                session.press(battle, "Command3", BATTLE)
                session.sync()
                session.press(battle, "Command1", BATTLE)
                if session.wait_exit() != 0:
                    raise Failure(f"the game ended with status {session.exit_status} after X")
                log("  X, clicked on the small screen, ended the game with status 0")
            log(f"PASS: both windows placed as they should be on a {width} x {height} screen")
        except Failure:
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
