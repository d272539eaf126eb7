#!/usr/bin/python3
"""The runtime's fatal error, end to end: its message box, then an end with a non-zero status.

No input reaches this path in play, and the game has no switch or hook to force it. So the test
puts a fault beneath the unchanged program: e2e_caption_fault, loaded by LD_PRELOAD, makes the
toolkit write "abc" where the game writes a number into one label, which the game then reads
back as a number; the runtime reports that in a modal message box titled with the program's
title, and the game must wait there until OK, and then end with a non-zero status, leaving no
window. Twice: in play, the scroll counter on the first "Заточить"; and during start-up, the
hit of the hidden first battle turn, before any window is shown.

Usage: fatal_error.py GAME CAPTION_FAULT_LIBRARY
"""

import sys
import time

from session import ENCHANT, ENCHANT_TITLE, Failure, Session, log, wait_until


def expect_error_box(session, box, where):
    title = box.title
    if title != ENCHANT_TITLE:
        raise Failure(f"the error box {where} is titled {title!r}, not {ENCHANT_TITLE!r}")
    # Modal: the game waits for OK, and nothing else ends it meanwhile.
    time.sleep(0.5)
    if session.game.poll() is not None:
        raise Failure(f"the game ended with status {session.wait_exit()} before OK was pressed")
    session.activate(box)
    session.key("Return")
    status = session.wait_exit()
    if status == 0:
        raise Failure(f"the game ended with status 0 after its error {where}")
    session.expect_no_windows_left()
    log(f"PASS: the error {where} showed a message box titled {title!r} and, after OK, ended the game "
        f"with status {status}")


def main():
    game, fault = sys.argv[1:3]
    with Session(game) as session:
        try:
            enchant = session.start_game(env=session.env(LD_PRELOAD=fault))
            session.press(enchant, "Command1", ENCHANT)
            session.sync()
            box = wait_until(lambda: session.windows().get("message"), 10, "the error's message box")
            session.expect_box_over(box, enchant)
            expect_error_box(session, box, "in play")

            box = session.start_game(env=session.env(LD_PRELOAD=fault, CAPTION_FAULT_LABEL="Label2"), first="message")
            expect_error_box(session, box, "during start-up")
        except Failure:
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
