#!/usr/bin/python3
"""Random real clicks and key presses over the game's windows, from a printed seed: 300, or
3,000 under ENCHANT_SOAK (`make soak`).

Seven inputs in ten are clicks on one of the game's shown windows: half at a random point of
it, half aimed at one of its controls, and some doubled (the weapon picture takes a double
click). The rest are key presses to whichever window has the focus: Space, Return, Tab and a
few keys no control takes, and now and then Alt+F4, the window manager's close. After every
input the game must answer a ping (so it has not hung) or have ended. It may end only through a
rule, with status 0: OK (or Escape, or a close) on a message box that was up, "X" on the battle
screen (clicked, or Space when Tab has put the focus on it), or a close request. Then the next
game starts, until all inputs are given; a game still running at the end must still answer and
still show its windows.

A message box is modal: clicks on the other windows while it is up reach nothing, and a key
may close it, which ends the game, a legitimate end.

Usage: random_input.py GAME REPLAY_CLOCK   (ENCHANT_SEED sets the seed; the default is fixed)
A seed replays the run: it picks the inputs, and the game, with REPLAY_CLOCK preloaded, seeds its
random source from a clock that counts on from the same seed, so its rolls repeat too.
"""

import os
import random
import sys
import time
from collections import Counter

from session import BATTLE, ENCHANT, Failure, Session, Window, log

INPUTS = 3000 if os.environ.get("ENCHANT_SOAK") else 300
# Half a second an input, about twice what a run takes on a busy two-core machine: its own bound
# grows with its size, which ctest's fixed one (set for the soak) cannot.
SECONDS_PER_INPUT = 0.5
DEFAULT_SEED = 20261213
KEYS = ["space"] * 6 + ["Return"] * 2 + ["Tab"] * 2 + ["shift+Tab", "Escape", "Up", "Down", "Left", "Right", "x", "1"]
CLOSE_KEY = "alt+F4"
# Half the clicks aim at a control, so that games get past the enchant screen and fights reach
# their message box often enough: "жахнуть еще!" is aimed at six times as often as "X".
AIMED = {
    "enchant": [(ENCHANT, "Command1")] * 3 + [(ENCHANT, n) for n in ("Command2", "Command3", "Image1", "Label3")],
    "battle": [(BATTLE, "Command3")] * 6 + [(BATTLE, "Command1"), (BATTLE, "Label2")],
}


def inside(box, x, y):
    left, top, width, height = box
    return left <= x < left + width and top <= y < top + height


def message_box_exists(session):
    """Any message box window of the game, mapped yet or not: Qt creates it, typed as a dialog,
    before the turn's ping is answered, while the window manager may map it a moment later."""
    return any(Window(session, w).is_dialog for w in session.game_top_levels())


def one_input(session, rng):
    """Gives one random input; returns what it was and which rule could end the game by it."""
    shown = session.windows()
    box_up = message_box_exists(session)
    if rng.random() < 0.7 and shown:
        role = rng.choice(sorted(shown))
        window = shown[role]
        _, _, width, height = window.geometry()
        if role in AIMED and rng.random() < 0.5:
            boxes, name = rng.choice(AIMED[role])
            left, top, w, h = boxes[name]
            x, y = left + rng.randrange(w), top + rng.randrange(h)
        else:
            x, y = rng.randrange(width), rng.randrange(height)
        # A double click now and then: the weapon picture takes it, and a button takes it as two.
        repeat = 2 if rng.random() < 0.15 else 1
        session.click(window, x, y, repeat)
        could_end = None
        if box_up:
            could_end = "message box"
        elif role == "battle" and inside(BATTLE["Command1"], x, y):
            could_end = "X"
        return f"{'double ' if repeat == 2 else ''}click {role} {x},{y}", could_end
    key = CLOSE_KEY if rng.random() < 0.01 else rng.choice(KEYS)
    session.key(key)
    if box_up:
        could_end = "message box"
    elif key == CLOSE_KEY:
        could_end = "close"
    elif key == "space" and "battle" in shown:
        could_end = "X"  # Tab may have put the focus on "X", and Space presses it
    else:
        could_end = None
    return f"key {key}", could_end


def main():
    game, replay_clock = sys.argv[1:3]
    seed = int(os.environ.get("ENCHANT_SEED") or DEFAULT_SEED)
    log(f"seed {seed} (replay with ENCHANT_SEED={seed})")
    rng = random.Random(seed)
    endings = Counter()
    history = []
    under_box = 0
    with Session(game) as session:
        # Each game of the run rolls from a clock of its own.
        def game_env(number):
            return session.env(LD_PRELOAD=replay_clock, ENCHANT_SEED=str(seed + number))

        try:
            deadline = time.monotonic() + INPUTS * SECONDS_PER_INPUT
            session.start_game(env=game_env(1))
            games = 1
            for n in range(1, INPUTS + 1):
                if time.monotonic() > deadline:
                    raise Failure(f"only {n - 1} of {INPUTS} inputs given in {INPUTS * SECONDS_PER_INPUT:.0f} s")
                what, could_end = one_input(session, rng)
                history.append(what)
                under_box += could_end == "message box"
                if session.ping():
                    continue
                status = session.wait_exit()
                if status != 0:
                    raise Failure(f"input {n} ({what}) ended the game with status {status}")
                if could_end is None:
                    raise Failure(f"input {n} ({what}) ended the game, though no rule ends it by that")
                session.expect_no_windows_left()
                endings[f"{could_end} ({what.split(' ')[0]})"] += 1
                if n < INPUTS:
                    games += 1
                    session.start_game(env=game_env(games))
            if session.game.poll() is None:
                if not session.ping():
                    raise Failure("the last game ended without a last input")
                for window in session.windows().values():
                    window.shot()
                endings["still running, answering"] += 1
            log(f"PASS: {INPUTS} inputs over {games} games, {under_box} of them while a message box was up;")
            log(f"  endings by rule (and by which input): {dict(endings)}")
        except Failure:
            log(f"seed {seed}; last inputs: {history[-10:]}")
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
