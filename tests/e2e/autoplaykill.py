#!/usr/bin/python3
"""End to end: the real game killed at any moment of auto play keeps its records whole.

Starts the game again and again on a private X display, each time with the same state folder,
draw speed Instant and SDL's dummy sound: picks two numbers and starts auto play of 100 games,
all through the accessibility bus as a screen reader would; listens there to the outcome of each
game, which the game announces once the game is recorded; and after a few games, at a moment
of no particular kind, ends it with SIGKILL. After each kill the records, opened by SQLite on
their own, pass PRAGMA integrity_check, their totals count the games they hold, and they hold at
least every game whose outcome was heard, in all the runs so far. No start of the game finds the
records damaged: nothing is ever set aside, and the game says nothing about them.

Run it with Debian's Python (it needs python3-pyatspi) through scripts/xvfb-session.sh.

usage: autoplaykill.py VANTRY_BINARY
"""

import glob
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspisession import (do_action, end_processes, expect_one_argument, fail,  # noqa: E402
                          find_window, fresh, game_environment, pump, say,
                          start_accessibility_bus, start_session_bus, use, wait_for)

use("autoplaykill")

KILLS = 6


def check_records(database, heard):
    """The records as SQLite finds them after a kill, its write-ahead log recovered."""
    if not os.path.exists(database):
        fail(f"no records at {database}")
    connection = sqlite3.connect(database)
    try:
        integrity = [row[0] for row in connection.execute("PRAGMA integrity_check")]
        if integrity != ["ok"]:
            fail(f"PRAGMA integrity_check finds {integrity}")
        games = connection.execute("SELECT count(*) FROM games").fetchone()[0]
        totals = connection.execute("SELECT games FROM totals").fetchone()
    finally:
        connection.close()
    if totals is None or totals[0] != games:
        fail(f"the totals count {totals} games, the records hold {games}")
    if games < heard:
        fail(f"the records hold {games} games, but the end of {heard} was announced")
    return games


def run_once(program, env, desktop, outcomes):
    """One start of the game, auto play, and the kill after a few announced games. Returns the
    number of outcomes heard in this run."""
    import pyatspi

    log = open(os.path.join(env["XDG_RUNTIME_DIR"], "..", "game.log"), "a")
    game = subprocess.Popen([program], env=env, stderr=log)
    try:
        app, window = wait_for('a window "Vantry 95" on the AT-SPI bus',
                               lambda: find_window(desktop, "Vantry 95"))

        def everything(root=window):
            return pyatspi.findAllDescendants(root, lambda accessible: True)

        def one(root, role, name):
            found = [a for a in everything(root) if a.getRole() == role and fresh(a).name == name]
            return found[0] if len(found) == 1 else None

        for number in ("7", "33"):
            cell = wait_for(f"the cell {number}",
                            lambda: one(window, pyatspi.ROLE_CHECK_BOX, number))
            do_action(cell, "Toggle")
        item = wait_for("the item Auto Play",
                        lambda: one(window, pyatspi.ROLE_MENU_ITEM, "Auto Play\u2026"))
        wait_for("Auto Play enabled with two picks",
                 lambda: fresh(item).getState().contains(pyatspi.STATE_ENABLED))
        do_action(item, "Press")

        def dialog():
            found = find_window(desktop, "Auto Play")
            if found is None or not found[1].getState().contains(pyatspi.STATE_SHOWING):
                return None
            return found[1]

        box = wait_for("the auto-play dialog", dialog)
        do_action(wait_for("its choice of 100 games",
                           lambda: one(box, pyatspi.ROLE_RADIO_BUTTON, "100 games")), "Toggle")
        start = wait_for("its Start", lambda: one(box, pyatspi.ROLE_PUSH_BUTTON, "Start"))
        del outcomes[:]
        do_action(start, "Press", may_block=True)

        # Killed after two to five games, and a moment more of no particular length: in the
        # middle of a draw, a win's sound, a record's transaction, or the pause between games.
        games = random.randint(2, 5)
        wait_for(f"{games} games of auto play announced", lambda: len(outcomes) >= games,
                 timeout=60, interval=0.02)
        pump(random.uniform(0.0, 0.6))
        heard = len(outcomes)
    finally:
        if game.poll() is None:
            game.send_signal(signal.SIGKILL)
        game.wait(10)
        log.close()
    return heard


def main():
    program = os.path.abspath(expect_one_argument("VANTRY_BINARY"))
    import pyatspi

    scratch = tempfile.mkdtemp(prefix="vantry-autoplaykill.")
    bus = None
    try:
        bus = start_session_bus(scratch)
        start_accessibility_bus()
        env = game_environment(scratch)
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "vantry"))
        with open(os.path.join(env["XDG_CONFIG_HOME"], "vantry", "vantry.conf"), "w") as conf:
            conf.write("[General]\ndrawspeed=instant\n")
        database = os.path.join(env["XDG_STATE_HOME"], "vantry", "records.sqlite")

        outcomes = []

        def on_name_change(event):
            try:
                source = fresh(event.source)
                if source.description == "Outcome" and source.name:
                    outcomes.append(source.name)
            except Exception:  # the object may be gone, its program killed
                pass

        pyatspi.Registry.registerEventListener(on_name_change,
                                               "object:property-change:accessible-name")
        desktop = pyatspi.Registry.getDesktop(0)
        heard = 0
        for kill in range(1, KILLS + 1):
            started = time.monotonic()
            heard += run_once(program, env, desktop, outcomes)
            held = check_records(database, heard)
            say(f"kill {kill}: {heard} game ends announced in all, the records hold {held}, "
                f"integrity ok ({time.monotonic() - started:.1f} s)")
        aside = glob.glob(database + ".bad-*")
        if aside:
            fail(f"a start found the records damaged and set them aside: {aside}")
        with open(os.path.join(scratch, "game.log")) as log:
            lines = [line.strip() for line in log if "record" in line.lower()]
        if lines:
            fail(f"the game spoke of its records: {lines}")
        say(f"{KILLS} kills during auto play: the records whole after each, nothing set aside")
    finally:
        end_processes((bus,))
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
