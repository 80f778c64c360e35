#!/usr/bin/env python3
"""The rooms' arrows hold in the build: an #include against them does not compile.

Each probe compiles one line, an #include, with the very command the build compiles one source of a
room with (from compile_commands.json), so that it sees what that room sees and nothing more. The
probes that go against the arrows must fail on the include; beside them, one probe a room that
follows the arrows must compile, so that a failure is the arrow's and not the probe's.

usage: layerprobe.py BUILD_DIR
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile

# (a source of the room, whose compile command the probe borrows; the line; whether it compiles)
PROBES = [
    # The rules see nothing but the C++ library: no Qt, no SDL, no other room.
    ("src/rules/card.cpp", "#include <vector>", True),
    ("src/rules/card.cpp", "#include <QString>", False),
    ("src/rules/card.cpp", "#include <QWidget>", False),
    ("src/rules/card.cpp", "#include <SDL.h>", False),
    ("src/rules/card.cpp", '#include "services/quoted.h"', False),
    # The services draw at the view's zoom of their own; the widgets' room is above them.
    ("src/services/messagebox.cpp", '#include "services/viewzoom.h"', True),
    ("src/services/messagebox.cpp", '#include "controls/zoom.h"', False),
    ("src/services/playersettings.cpp", '#include "controls/twips.h"', False),
    ("src/services/playersettings.cpp", '#include "game/frmkeno.h"', False),
    # The sound module sees no Qt, and SDL only in the wave device's sources.
    ("src/sound/rifffile.cpp", '#include "services/xdgdirs.h"', True),
    ("src/sound/rifffile.cpp", "#include <QString>", False),
    ("src/sound/rifffile.cpp", "#include <SDL.h>", False),
    ("src/sound/wavesound.cpp", "#include <SDL.h>", False),
    ("src/sound/sdlwaveout.cpp", "#include <SDL.h>", True),
    ("src/sound/soundeffects.cpp", '#include "controls/zoom.h"', False),
    ("src/sound/soundeffects.cpp", '#include "game/frmkeno.h"', False),
    # The records see Qt's core and SQL, and none of the widgets.
    ("src/records/recordsstore.cpp", "#include <QSqlDatabase>", True),
    ("src/records/recordsstore.cpp", '#include "rules/card.h"', True),
    ("src/records/recordsstore.cpp", "#include <QWidget>", False),
    ("src/records/recordsstore.cpp", "#include <QGuiApplication>", False),
    ("src/records/recordsstore.cpp", '#include "game/frmkeno.h"', False),
    # The controls know the widgets and the zoom, nothing of the game.
    ("src/controls/label.cpp", "#include <QWidget>", True),
    ("src/controls/label.cpp", '#include "rules/money.h"', False),
    ("src/controls/label.cpp", '#include "windows/frm_exit.h"', False),
    ("src/controls/label.cpp", '#include "game/frmkeno.h"', False),
    # The windows are built from the controls, show the rules' amounts and the records, and know
    # nothing of the game.
    ("src/windows/frm_exit.cpp", '#include "controls/label.h"', True),
    ("src/windows/frm_exit.cpp", '#include "records/statistics.h"', True),
    ("src/windows/frm_exit.cpp", '#include "game/frmkeno.h"', False),
    ("src/windows/frm_exit.cpp", '#include "sound/wavesound.h"', False),
    # The game sees every room below it, no SDL, and nothing of the program before it.
    ("src/game/frmkeno.cpp", '#include "windows/keyswindow.h"', True),
    ("src/game/frmkeno.cpp", '#include "sound/sdlwaveout.h"', True),
    ("src/game/frmkeno.cpp", "#include <SDL.h>", False),
    ("src/game/frmkeno.cpp", '#include "app/commandline.h"', False),
    ("src/game/frmkeno.cpp", '#include "records/recordsstore.h"', True),
]


def commands(build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        return {entry["file"]: entry for entry in json.load(f)}


def probe_command(entry, probe_file):
    """The entry's command, compiling `probe_file` for its syntax alone."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-c", "-MD", "-MMD", entry["file"]):
            continue
        kept.append(word)
    return kept + ["-fsyntax-only", "-x", "c++", probe_file]


def run(probe, entries, root, scratch, index):
    source, line, compiles = probe
    entry = entries.get(os.path.join(root, source))
    if entry is None:
        return f"{source}: not in compile_commands.json"
    probe_file = os.path.join(scratch, f"probe{index}.cpp")
    with open(probe_file, "w", encoding="utf-8") as f:
        f.write(line + "\n")
    result = subprocess.run(probe_command(entry, probe_file), cwd=entry["directory"],
                            capture_output=True, text=True, check=False)
    if compiles and result.returncode != 0:
        return f"{source}: {line} must compile, but: {result.stderr.strip()}"
    if not compiles:
        if result.returncode == 0:
            return f"{source}: {line} compiles, against the arrows"
        included = line.split(None, 1)[1].strip('<>"')
        missing = "No such file" in result.stderr or "file not found" in result.stderr
        if included not in result.stderr or not missing:
            return f"{source}: {line} fails, but not on the include: {result.stderr.strip()}"
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    entries = commands(build)
    with tempfile.TemporaryDirectory(prefix="vantry-layerprobe.") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            failures = [f for f in pool.map(lambda item: run(item[1], entries, root, scratch,
                                                             item[0]), enumerate(PROBES)) if f]
    for failure in failures:
        print("layerprobe: FAIL:", failure, file=sys.stderr)
    against = sum(1 for probe in PROBES if not probe[2])
    print(f"layerprobe: {against} includes against the arrows do not compile, "
          f"{len(PROBES) - against} along them do" if not failures else
          f"layerprobe: {len(failures)} of {len(PROBES)} probes failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
