#!/usr/bin/python3
"""The endings that need no message: "X" on the battle screen, and a window manager's request
to close either window. Each must end the process by itself, with status 0, showing no
message box: a modal box would wait for an OK that this test never gives, so the game would
not end at all.

Usage: endings.py GAME CASE, CASE one of
  x-button              "X" on the battle screen, after two turns
  close-enchant-key     Alt+F4 on the enchant screen: openbox turns the key into WM_DELETE_WINDOW
  close-enchant-ewmh    wmctrl -c on the enchant screen: a _NET_CLOSE_WINDOW request to openbox
  close-battle-key      Alt+F4 on the battle screen
  close-battle-ewmh     wmctrl -c on the battle screen
"""

import sys
import time

from session import BATTLE, ENCHANT, Failure, Session, log, wait_until


def to_battle(session, enchant):
    session.press(enchant, "Command3", ENCHANT)
    session.sync()
    return wait_until(lambda: session.windows().get("battle"), 10, "the battle window")


def request_close(session, window, how):
    if how == "key":
        session.activate(window)
        session.key("alt+F4")
    else:
        session.actions.append(f"wmctrl -i -c 0x{window.id:x}")
        session.run(["wmctrl", "-i", "-c", f"0x{window.id:x}"])


def expect_end_without_message(session, timeout=15):
    """Watches the game's windows until it has ended; no message box may show meanwhile."""
    deadline = time.monotonic() + timeout
    while session.game.poll() is None:
        if "message" in session.windows():
            raise Failure("a message box appeared")
        if time.monotonic() > deadline:
            raise Failure(f"the game still runs {timeout} s after the request, showing {session.windows()}")
        time.sleep(0.01)
    status = session.wait_exit()
    if status != 0:
        raise Failure(f"the game ended with status {status}")
    session.expect_no_windows_left()


def main():
    game, case = sys.argv[1:3]
    with Session(game) as session:
        try:
            enchant = session.start_game()
            if case == "x-button":
                battle = to_battle(session, enchant)
                for _ in range(2):
                    session.press(battle, "Command3", BATTLE)
                    session.sync()
                session.press(battle, "Command1", BATTLE)
            elif case.startswith("close-"):
                _, screen, how = case.split("-")
                window = enchant if screen == "enchant" else to_battle(session, enchant)
                request_close(session, window, how)
            else:
                sys.exit(f"unknown case {case}")
            expect_end_without_message(session)
            log(f"PASS: {case} ended the game with status 0, no message box, no window left")
        except Failure:
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
