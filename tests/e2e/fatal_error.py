#!/usr/bin/python3
"""The runtime's fatal error, end to end: its message box, then an end with a non-zero status.

No input reaches this path in play, and the game has no switch or hook to force it. So the test
puts a fault beneath the unchanged program: e2e_caption_fault, loaded by LD_PRELOAD, makes the
toolkit write "abc" where the game writes the new count of scrolls. The first "Заточить" then
reads that caption back as a number, which the runtime reports in a modal message box; the
game must wait there until OK, and then end with a non-zero status, leaving no window.

Usage: fatal_error.py GAME CAPTION_FAULT_LIBRARY
"""

import sys
import time

from session import ENCHANT, Failure, Session, log, wait_until


def main():
    game, fault = sys.argv[1:3]
    with Session(game) as session:
        try:
            enchant = session.start_game(env=session.env(LD_PRELOAD=fault))
            session.press(enchant, "Command1", ENCHANT)
            session.sync()
            box = wait_until(lambda: session.windows().get("message"), 10, "the error's message box")
            session.expect_box_over(box, enchant)
            # Modal: the game waits for OK, and nothing else ends it meanwhile.
            time.sleep(0.5)
            if not session.sync():
                raise Failure(f"the game ended with status {session.wait_exit()} before OK was pressed")
            session.activate(box)
            session.key("Return")
            status = session.wait_exit()
            if status == 0:
                raise Failure("the game ended with status 0 after its error")
            session.expect_no_windows_left()
            log(f"PASS: the error showed a message box and, after OK, ended the game with status {status}")
        except Failure:
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
