#!/usr/bin/python3
"""A whole game through real input, read back from the screen.

Three presses of "Заточить" (levels 0 to 2 rise without a roll, so the level is then 3), a read
of the level, "ЖАХНУТЬ!", then "жахнуть еще!" until the message box, OK, and the process must
end with status 0 and leave no window behind.

How the level is read: e2e_reference_render draws the level label with each candidate text,
"0" to "9" and "--", from the game's own layout table on the same X server, and the label's
box in the screenshot is compared with each drawing. The nearest must be the expected text,
with a clear margin to every other one (identical drawings differ in no pixel; different
digits differ in dozens). The message box is read the same way against "you win!" and
"Gravnok win!".

How the bars are read: the rightmost red pixel on each bar's 10 stroke rows gives its length.
No single turn can empty a bar (the largest hit at level 3 is 359 twips, the largest counter-hit
649, against 4320), so the fight lasts several turns, and a reading taken after one of them,
with both bars still drawn, must show a bar shorter than when the fight began. While the box
is up, the bar that ran out must be gone (it is hidden before the box shows), and which one it
is must agree with the message.

Usage: whole_game.py GAME REFERENCE_RENDER
"""

import os
import subprocess
import sys

from session import (
    BATTLE,
    BOSS_BAR_ROWS,
    ENCHANT,
    PLAYER_BAR_ROWS,
    Failure,
    Session,
    classify,
    is_bar_red,
    is_dark_red_text,
    log,
    read_ppm,
    wait_until,
)

LEVEL_TEXTS = [str(n) for n in range(10)] + ["--"]
MESSAGES = ["you win!", "Gravnok win!"]
# The counter-hit c is 0 to 649 twips, mean 324.5, standard deviation 187.6, so the 4320-twip
# player bar lasts about 13 turns. To outlast 80, the sum of 80 counter-hits would have to stay
# below 4320, against a mean of 25960 and a standard deviation of 1678: 13 deviations short.
MAX_TURNS = 80
# Fewest pixels by which a wrong reference differs from the screen, as a multiple of the
# difference to the right one plus one: drawings of the same text differ in no pixel at all.
MARGIN = 5


def render(session, kind, *args):
    """Reference drawings on the session's own X server, keyed by text."""
    out = os.path.join(session.tmp, f"reference-{len(os.listdir(session.tmp))}")
    os.mkdir(out)
    texts = list(args[2:]) if kind == "label" else list(args)
    subprocess.run(
        [session.reference_render, out, kind, *args], env=session.env(), check=True, timeout=30
    )
    # The drawing tool's own windows must be gone before the game's are looked for.
    wait_until(lambda: not session.clients(), 10, "the reference drawings' windows to close")
    return {text: read_ppm(os.path.join(out, f"{i}.ppm")) for i, text in enumerate(texts)}


def read_as(image, references):
    """The text image shows, or None when no reference is a clear match; and the distances."""
    text, distances = classify(image, references)
    best, second = distances[0][0], distances[1][0]
    return (text if second >= MARGIN * (best + 1) else None), distances


def expect_reading(take_image, references, expected, what, timeout=10):
    """Polls the screen until it shows `expected`: a change is painted a frame after the input."""
    reading = []

    def shows_expected():
        reading[:] = read_as(take_image(), references)
        return reading[0] == expected

    try:
        wait_until(shows_expected, timeout, f"{what} to show {expected!r}")
    except Failure:
        raise Failure(f"{what} does not show {expected!r}; it reads {reading[0]!r}, distances {reading[1][:4]}")
    log(f"  {what} reads {expected!r}; differing pixels per reference: {reading[1][:4]}")
    return reading[1][0][0]


def expect_level(session, enchant, levels, expected):
    differing = expect_reading(lambda: enchant.shot().crop(ENCHANT["Label3"]), levels, expected, "the level label")
    if enchant.shot().count(ENCHANT["Label4"], is_dark_red_text):
        raise Failure("the broken marker shows")
    return differing


def bars(session, battle):
    return session.bar_length(battle, BOSS_BAR_ROWS), session.bar_length(battle, PLAYER_BAR_ROWS)


def red_left_of(session, battle, rows, right):
    """Red pixels on a bar's rows left of `right`, the part the message box cannot cover."""
    shot = battle.shot(rows)
    return sum(is_bar_red(shot.pixel(x, y)) for y in rows for x in range(min(right, shot.width)))


def play(session, wrapper=()):
    """The scripted game, the program started under `wrapper`; returns its last message."""
    levels = render(session, "label", "enchant", "Label3", *LEVEL_TEXTS)
    messages = render(session, "message", *MESSAGES)

    enchant = session.start_game(wrapper)
    # The game registers its comic face on a thread of its own while it starts; the level
    # must still come out in that face, pixel for pixel as the reference draws it.
    differing = expect_level(session, enchant, levels, "0")
    if differing:
        raise Failure(f"the level label at the start differs from its reference drawing in {differing} pixels")
    for _ in range(3):
        session.press(enchant, "Command1", ENCHANT)
        session.sync()
    expect_level(session, enchant, levels, "3")

    session.press(enchant, "Command3", ENCHANT)
    session.sync()
    shown = wait_until(lambda: set(session.windows()) == {"battle"} and session.windows(), 10, "the battle alone")
    battle = shown["battle"]
    wait_until(lambda: all(bars(session, battle)), 10, "both bars drawn")
    start = bars(session, battle)
    log(f"  the fight starts with the boss bar at {start[0]} px and the player bar at {start[1]} px")

    readings = []
    for turn in range(1, MAX_TURNS + 1):
        session.press(battle, "Command3", BATTLE)
        session.sync()
        box = session.windows().get("message")
        if box is not None:
            break
        readings.append(bars(session, battle))
    else:
        raise Failure(f"no message box after {MAX_TURNS} turns")
    # Only readings with both bars drawn count: the box may be mapped a moment after the turn
    # that ends the fight, and by then the emptied bar is hidden.
    during = [r for r in readings if all(r)]
    shorter = [r for r in during if r[0] < start[0] or r[1] < start[1]]
    log(f"  the box came on turn {turn}; bars before it: {during[-3:]}")
    if not shorter:
        raise Failure(f"neither bar got shorter during the fight: {start} at the start, then {during}")

    def take_box():
        return box.shot().crop((0, 0, *box.geometry()[2:]))

    message = wait_until(lambda: read_as(take_box(), messages)[0], 10, "a readable message box")
    expect_reading(take_box, messages, message, "the message box")
    # The emptied bar is hidden before the box shows. The box may lie over the bars' right
    # parts, but never over their left ends.
    uncovered = box.geometry()[0] - battle.geometry()[0]
    emptied = BOSS_BAR_ROWS if message == "you win!" else PLAYER_BAR_ROWS
    wait_until(lambda: not red_left_of(session, battle, emptied, uncovered), 10, f"the emptied bar gone under {message!r}")
    # Last, as it maps a window of its own beside the game's.
    session.expect_box_over(box, battle)

    session.activate(box)
    session.key("Return")
    return message


def main():
    game, reference_render = sys.argv[1:3]
    with Session(game, reference_render) as session:
        try:
            message = play(session)
            status = session.wait_exit()
            if status != 0:
                raise Failure(f"the game ended with status {status}")
            session.expect_no_windows_left()
            log(f"PASS: level 3 read, {message!r} shown, OK ended the game with status 0 and no window left")
        except Failure:
            log(session.game_stderr())
            raise


if __name__ == "__main__":
    main()
