#!/usr/bin/python3
"""End to end through the desktop's accessibility bus, as a screen reader plays the game.

Installs the build into a scratch prefix, starts a private session bus and the AT-SPI bus on it,
switches accessibility on through the bus's IsEnabled (as a desktop does when a screen reader
starts), starts the installed game and then, through pyatspi alone: reads the menu bar's menus
and items with their keys and the check states of the Sound item and the zoom steps, and turns
the sound off and on by the Sound item's action; finds the 80 board cells by role and name,
picks two by their Toggle action and sees them checked and counted, presses "Play Game !!!" by
its Press action, waits for the game to end and reads the banner, the balls, the cells' hit
and drawn marks and the outcome announced in words; then fills the card by quick pick, asks for one number more and reads the alert
that refuses it, and leaves through "Exit Game" and "See Ya !".

Run it with Debian's Python (it needs python3-pyatspi) through scripts/xvfb-session.sh, which
gives it an X display and ends whatever is left running.

usage: screenreader.py BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspisession import (do_action, end_processes, expect_one_argument, fail,  # noqa: E402
                          find_window, fresh, game_environment, pump, say,
                          start_accessibility_bus, start_session_bus, states, use, wait_for)

use("screenreader")


def install(build, prefix):
    result = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail("cmake --install did not succeed:\n" + result.stdout + result.stderr)
    program = os.path.join(prefix, "bin", "vantry")
    if not os.access(program, os.X_OK):
        fail(f"the installation holds no {program}")
    return program


def main():
    build = expect_one_argument("BUILD_DIR")
    scratch = tempfile.mkdtemp(prefix="vantry-screenreader.")
    bus = None
    game = None
    try:
        program = install(build, os.path.join(scratch, "prefix"))
        bus = start_session_bus(scratch)
        start_accessibility_bus()
        say("private session bus and AT-SPI bus up, accessibility switched on")
        game = play(program, scratch)
    finally:
        end_processes((game, bus))
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


def play(program, scratch):
    import pyatspi

    # The default settings, never the player's own (the sound is switched by the menu).
    env = game_environment(scratch)
    game = subprocess.Popen([program], env=env)

    desktop = pyatspi.Registry.getDesktop(0)

    # What a screen reader hears announced: which objects said their names changed, and the
    # name each then reads.
    announced = []

    def on_name_change(event):
        try:
            source = fresh(event.source)
            announced.append((source.description, source.name))
        except Exception:  # the object may be gone by the time the event is read
            pass

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")

    app, window = wait_for('no application with a window "Vantry 95" on the AT-SPI bus',
                           lambda: find_window(desktop, "Vantry 95"))
    say(f"found the application {app.name!r} and its window {window.name!r}")

    def everything():
        return pyatspi.findAllDescendants(window, lambda accessible: True)

    def one(role, name):
        found = [a for a in everything() if a.getRole() == role and fresh(a).name == name]
        if len(found) != 1:
            fail(f"{len(found)} objects of role {role} named {name!r}, not one")
        return found[0]

    # --- the menu bar ---------------------------------------------------------------------------
    bars = [a for a in everything() if a.getRole() == pyatspi.ROLE_MENU_BAR]
    if len(bars) != 1:
        fail(f"{len(bars)} menu bars, not one")
    titles = [fresh(title).name for title in bars[0]]
    if titles != ["Game", "View", "Settings", "Help"]:
        fail(f"the menu bar's titles read {titles}")

    def key_of(accessible):
        action = accessible.queryAction()
        return action.getKeyBinding(0) if action.nActions else ""

    items = {}
    for title in bars[0]:
        for item in pyatspi.findAllDescendants(title, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM):
            items[(fresh(title).name, fresh(item).name)] = item
    expected = {("Game", "New Game"): "Ctrl+N", ("Game", "Exit Game\u2026"): "Ctrl+Q",
                ("View", "Zoom In"): "Ctrl+=", ("View", "Zoom Out"): "Ctrl+-",
                ("View", "Actual Size"): "Ctrl+0", ("Settings", "Sound"): "Ctrl+M",
                ("Help", "Help"): "F1"}
    for (menu, name), key in expected.items():
        if (menu, name) not in items:
            fail(f"no item {name!r} in the {menu} menu; items: {sorted(items)}")
        if key_of(items[(menu, name)]) != key:
            fail(f"{name!r} reads the key {key_of(items[(menu, name)])!r}, not {key!r}")
    for name in ("100 %", "125 %", "150 %", "175 %", "200 %", "250 %", "300 %"):
        if ("View", name) not in items:
            fail(f"no zoom step {name!r} in the View menu")
    for name in ("Instructions", "Keys", "About Vantry"):
        if ("Help", name) not in items:
            fail(f"no item {name!r} in the Help menu")
    if not states(items[("View", "100 %")]).contains(pyatspi.STATE_CHECKED):
        fail("the zoom step 100 % does not read as checked at start-up")
    say(f"the menu bar reads {titles} with {len(items)} items, each with its key")

    # The sound's item reads checked; pressed by its action it turns the sound off and reads
    # unchecked, and pressed again on.
    sound = items[("Settings", "Sound")]
    if not states(sound).contains(pyatspi.STATE_CHECKED):
        fail("the Sound item does not read as checked with the sound on")
    do_action(sound, "Press")
    wait_for("the Sound item unchecked after its Press action",
             lambda: not states(sound).contains(pyatspi.STATE_CHECKED))
    do_action(sound, "Press")
    wait_for("the Sound item checked again after a second Press",
             lambda: states(sound).contains(pyatspi.STATE_CHECKED))
    say("the Sound item reads checked, unchecked after its Press action and checked after another")

    # --- the 80 cells ---------------------------------------------------------------------------
    cells = {}
    for accessible in everything():
        if accessible.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON):
            cells[accessible.name] = accessible
    if sorted(cells) != sorted(str(n) for n in range(1, 81)):
        fail(f"the check boxes are named {sorted(cells)}, not 1 to 80")
    say("80 cells, check boxes named 1 to 80")
    picks_label = one(pyatspi.ROLE_LABEL, "Total Picks")

    for number in ("12", "41"):
        if states(cells[number]).contains(pyatspi.STATE_CHECKED):
            fail(f"cell {number} is checked before it was picked")
        do_action(cells[number], "Toggle")
        wait_for(f"cell {number} checked after its Toggle action",
                 lambda: states(cells[number]).contains(pyatspi.STATE_CHECKED))
    wait_for('the pick count read as "Total Picks: 2"',
             lambda: fresh(picks_label).name == "Total Picks: 2")
    say('cells 12 and 41 picked by their Toggle action; "Total Picks: 2"')

    # --- a game ---------------------------------------------------------------------------------
    play_button = one(pyatspi.ROLE_PUSH_BUTTON, "Play Game !!!")
    if not states(play_button).contains(pyatspi.STATE_ENABLED):
        fail('"Play Game !!!" reads as disabled with two picks')
    do_action(play_button, "Press", may_block=True)
    spins = wait_for('"Spins: 1" after the press', lambda: [
        a for a in everything() if a.getRole() == pyatspi.ROLE_LABEL and fresh(a).name == "Spins: 1"])
    say('"Play Game !!!" pressed by its action; "Spins: 1"')
    # The game is over when the play button is enabled again.
    wait_for("the game's end (play enabled again)",
             lambda: states(play_button).contains(pyatspi.STATE_ENABLED), timeout=60)

    banner = [a for a in everything() if a.getRole() == pyatspi.ROLE_LABEL
              and fresh(a).description == "Banner"]
    if len(banner) != 1:
        fail(f"{len(banner)} objects described as the banner, not one")
    say(f"after the game the banner reads {fresh(banner[0]).name!r}")
    # Between games the banner changes every two seconds; each change is announced.
    banner_text = wait_for("a message in the banner", lambda: fresh(banner[0]).name, timeout=10)

    def banner_news():
        return [text for source, text in announced if source == "Banner"]

    # The event comes over the bus after the name has changed: it is waited for, as a screen
    # reader hears it whenever it comes.
    wait_for(f"the banner's {banner_text!r} announced", lambda: banner_text in banner_news(),
             timeout=10)
    say(f"the banner announced {banner_news()}")

    balls = sorted(int(fresh(a).name) for a in everything()
                   if a.getRole() == pyatspi.ROLE_LABEL and fresh(a).description == "Ball"
                   and states(a).contains(pyatspi.STATE_SHOWING))
    marks = {n: fresh(c).description for n, c in cells.items() if fresh(c).description}
    marked = sorted(int(n) for n in marks)
    if len(balls) != 20:
        fail(f"{len(balls)} balls read as their numbers, not 20: {balls}")
    if marked != balls:
        fail(f"the cells marked hit or drawn {marked} are not the balls {balls}")
    for number in ("12", "41"):
        expected = "hit" if int(number) in balls else ""
        if marks.get(number, "") != expected:
            fail(f"cell {number} reads {marks.get(number)!r} after the game, not {expected!r}")
        if not states(cells[number]).contains(pyatspi.STATE_CHECKED):
            fail(f"cell {number} is no longer checked after the game")
    hits = [n for n in marks if marks[n] == "hit"]
    say(f"20 balls read {balls}; hits {sorted(hits, key=int)}; the other drawn cells read 'drawn'")
    # The outcome in words, once, from an object that shows nothing: the hits the cells read.
    outcome_news = [text for source, text in announced if source == "Outcome"]
    told = f"{len(hits)} {'hit' if len(hits) == 1 else 'hits'} of 2, "
    if len(outcome_news) != 1 or not outcome_news[0].startswith(told):
        fail(f"the game's outcome was announced as {outcome_news}, not once as {told!r}...")
    say(f"the game's outcome was announced: {outcome_news[0]!r}")

    # --- the alert for a pick beyond the most -------------------------------------------------
    # A quick pick fills the card: the count reads as the cells checked.
    do_action(one(pyatspi.ROLE_PUSH_BUTTON, "Quik Pick"), "Press")

    def quick_picked():
        checked = sum(1 for c in cells.values() if states(c).contains(pyatspi.STATE_CHECKED))
        return checked > 2 and fresh(picks_label).name == f"Total Picks: {checked}"

    wait_for('the quick pick\'s count read as "Total Picks: N", N the cells checked', quick_picked)
    unpicked = next(c for c in cells.values() if not states(c).contains(pyatspi.STATE_CHECKED))
    do_action(unpicked, "Toggle", may_block=True)

    def find_alert():
        for accessible in app:
            if accessible is not None and accessible.getRole() == pyatspi.ROLE_ALERT:
                return accessible
        return None

    alert = wait_for("an alert for the pick beyond the most", find_alert, timeout=15)
    texts = [fresh(a).name for a in pyatspi.findAllDescendants(alert, lambda a: True)
             if a.getRole() == pyatspi.ROLE_LABEL]
    if fresh(alert).name != "Sorry !!!!" or \
            "You Have Reached the Maximum Amount of Numbers" not in texts:
        fail(f"the alert reads {alert.name!r} with {texts}")
    say(f"the pick beyond the most is refused by an alert {alert.name!r}: {texts}")
    ok = next(a for a in pyatspi.findAllDescendants(alert, lambda a: True)
              if a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    do_action(ok, "Press")
    wait_for("the alert gone after OK", lambda: find_alert() is None, timeout=15)

    # --- leaving --------------------------------------------------------------------------------
    do_action(one(pyatspi.ROLE_PUSH_BUTTON, "Exit Game"), "Press")

    def see_ya():
        for accessible in app:
            if accessible is not None and fresh(accessible).name == "GoodBye??" and \
                    states(accessible).contains(pyatspi.STATE_SHOWING):
                return next(a for a in pyatspi.findAllDescendants(accessible, lambda a: True)
                            if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "See Ya !")
        return None

    do_action(wait_for('the exit window with "See Ya !"', see_ya), "Press", may_block=True)
    try:
        status = game.wait(15)
    except subprocess.TimeoutExpired:
        fail('the game still runs 15 s after "See Ya !"')
    if status != 0:
        fail(f'the game ended with status {status} after "See Ya !"')
    say('"See Ya !" ended the game with status 0')
    return game


if __name__ == "__main__":
    sys.exit(main())
