#!/usr/bin/python3
"""Reads what a PipeWire graph saw of one game, for tests/e2e/pipewire.sh.

  pipewirecheck.py sounds RECORDING.wav SOUNDS_DIR
      Finds the sounds in a recording of the sink's monitor and holds them against the game's
      sound files: twenty ball sounds, each heard as long as Balldrop.wav, then at most one win
      sound, as long as change.wav or chunk.wav, and all of them together as long as those files.
      Prints what was heard, the sounds that came broken up, and the pace of the balls.
  pipewirecheck.py mixer DUMP.json PROGRAM ROUTE
      Finds the game's sound streams in the output of `pw-dump --monitor` (the clients whose
      process is PROGRAM and their playback nodes) and checks the properties a mixer shows, and
      that the stream came by ROUTE: "pulseaudio" through pipewire-pulse, "pipewire" natively.

Exits 1 with the reason on standard error when a check fails.
"""

import array
import json
import os
import statistics
import sys
import wave

# A window of the envelope; a sound starts and ends on one of these.
WINDOW = 0.005
# A sound is where the envelope reaches this far below the loudest sample (36 dB): measured alike
# in the files and the recording, whatever gain the mixer applied between them.
THRESHOLD = 10 ** (-36 / 20)
# The recording falls into pieces of sound where it is quiet for this long: between two sounds,
# as every sound but the last is a ball's and Balldrop.wav ends in 35 ms of quiet, but also inside
# a sound that came late in pieces. A busy machine may starve the sound server or the program,
# which delays the rest of a sound without losing it; so pieces are put together into the
# game's sounds by the time heard, and the gaps between them are not counted.
GAP = 0.025

# What the mixer lists for the game's sound, as src/sound/mixeridentity.h names it, in PipeWire's
# words (pipewire-pulse turns PulseAudio's icon_name and "game" into these).
MIXER = {
    "application.name": "Vantry",
    "application.icon-name": "io.github.vantry.Vantry",
    "media.name": "Game sound effects",
    "media.role": "Game",
}


def fail(reason):
    print(f"pipewirecheck: FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


def envelope(path):
    """The loudest sample of each window of the first channel, in full scale, the whole's, and
    the length in seconds."""
    try:
        with wave.open(path) as wav:
            if wav.getsampwidth() != 2:
                fail(f"{path} is not 16-bit PCM")
            rate, channels = wav.getframerate(), wav.getnchannels()
            samples = array.array("h", wav.readframes(wav.getnframes()))
    except (OSError, wave.Error, EOFError) as error:
        fail(f"{path} cannot be read: {error}")
    if sys.byteorder != "little":
        samples.byteswap()
    samples = samples[::channels]
    size = max(1, round(rate * WINDOW))
    levels = [max(map(abs, samples[i:i + size])) / 32768 for i in range(0, len(samples), size)]
    return levels, max(levels, default=0.0), len(samples) / rate


def find_pieces(levels, peak):
    """The pieces of sound as (start, end, heard) in seconds: runs of windows above the
    threshold, joined over shorter gaps, which count as not heard."""
    threshold = peak * THRESHOLD
    sounds = []
    last = None
    for i, level in enumerate(levels):
        if level < threshold:
            continue
        if last is None or (i - last - 1) * WINDOW >= GAP:
            sounds.append([i, i, 0])
        sounds[-1][1] = i
        sounds[-1][2] += 1
        last = i
    return [(start * WINDOW, (end + 1) * WINDOW, heard * WINDOW) for start, end, heard in sounds]


def file_sound(sounds_dir, name):
    levels, peak, length = envelope(os.path.join(sounds_dir, name))
    found = find_pieces(levels, peak)
    if len(found) != 1:
        fail(f"{name} in {sounds_dir} holds {len(found)} sounds, not one")
    return found[0][2], length


def close_to(heard, expected):
    # 40 ms, or 10 % of a long sound: the envelope's windows move either end of each piece by up to
    # 5 ms, and under load a server may lose a few milliseconds on its own; a ball cut short by a
    # quarter, a win sound cut by a tenth, a sound missing or played twice are off by more.
    return abs(heard - expected) <= max(0.040, 0.10 * expected)


def gather(pieces, expected):
    """The pieces at the front that make one sound heard `expected` seconds long: each next
    piece is taken while it brings the time heard closer to that."""
    heard = pieces[0][2]
    count = 1
    while count < len(pieces) and abs(heard + pieces[count][2] - expected) < abs(heard - expected):
        heard += pieces[count][2]
        count += 1
    return count, heard


def check_sounds(recording, sounds_dir):
    ball, ball_length = file_sound(sounds_dir, "Balldrop.wav")
    wins = {name: file_sound(sounds_dir, name)[0] for name in ("change.wav", "chunk.wav")}
    levels, peak, _ = envelope(recording)
    if peak < 0.05:
        fail(f"the sink received nothing louder than {peak:.4f} of full scale: no sound arrived")
    pieces = find_pieces(levels, peak)
    listing = "\n".join(f"  {start:7.3f} s to {end:7.3f} s, heard {length:.3f} s"
                        for start, end, length in pieces)

    # The sounds as (name, start, end, heard, pieces): the balls', then whatever is left.
    sounds = []
    for number in range(1, 21):
        if not pieces:
            fail(f"the sink received {len(sounds)} sounds, not the twenty balls':\n{listing}")
        count, heard = gather(pieces, ball)
        if not close_to(heard, ball):
            fail(f"ball {number}'s sound at {pieces[0][0]:.3f} s was heard {heard:.3f} s, "
                 f"Balldrop.wav sounds {ball:.3f} s:\n{listing}")
        sounds.append((f"ball {number}", pieces[0][0], pieces[count - 1][1], heard, count))
        pieces = pieces[count:]
    expected = 20 * ball
    win = "no win sound"
    if pieces:
        heard = sum(length for _, _, length in pieces)
        matching = [name for name, sounding in wins.items() if close_to(heard, sounding)]
        if not matching:
            fail(f"the sound after the balls, at {pieces[0][0]:.3f} s, was heard {heard:.3f} s, "
                 + ", ".join(f"{name} sounds {sounding:.3f} s" for name, sounding in wins.items())
                 + f":\n{listing}")
        sounds.append((matching[0], pieces[0][0], pieces[-1][1], heard, len(pieces)))
        expected += wins[matching[0]]
        win = f"the win sound {matching[0]}"

    # All together, which shows a little lost from every sound. A sound that came in many small
    # pieces counts a little more, as the envelope's windows widen each piece.
    total = sum(sound[3] for sound in sounds)
    if not -0.03 <= total / expected - 1 <= 0.10:
        fail(f"{total:.3f} s of sound heard, the files sound {expected:.3f} s:\n{listing}")
    print(f"pipewirecheck: {len(sounds)} sounds received: twenty balls and {win}; "
          f"{total:.3f} s of sound heard, the files sound {expected:.3f} s")
    broken = [f"{name} in {count} pieces over {end - start:.3f} s"
              for name, start, end, _, count in sounds if count > 1]
    print("pipewirecheck: sounds that came broken up: " + ("; ".join(broken) or "none"))
    starts = [sound[1] for sound in sounds[:20]]
    steps = [b - a for a, b in zip(starts, starts[1:])]
    print(f"pipewirecheck: a ball every {statistics.median(steps):.3f} s (median; "
          f"{min(steps):.3f} to {max(steps):.3f} s), Balldrop.wav lasts {ball_length:.3f} s; "
          f"first ball to last sound's end {sounds[-1][2] - sounds[0][1]:.3f} s")


def dump_objects(path):
    """Every object that `pw-dump --monitor` showed, in the order they came, each with all the
    properties it had, and a node with the client that owned it. The graph gives the id of a
    removed object to the next one (a client that connects after the game, say): that is another
    object."""
    try:
        with open(path, encoding="utf-8") as dump:
            text = dump.read()
    except OSError as error:
        fail(f"{path} cannot be read: {error}")
    decoder = json.JSONDecoder()
    objects = []
    live = {}
    position = 0
    while True:
        while position < len(text) and text[position].isspace():
            position += 1
        if position == len(text):
            break
        try:
            changes, position = decoder.raw_decode(text, position)
        except json.JSONDecodeError as error:
            fail(f"{path} is no series of JSON arrays: {error}")
        for change in changes:
            if "info" in change and change["info"] is None:
                live.pop(change["id"], None)
                continue
            props = (change.get("info") or {}).get("props")
            if not props:
                continue
            entry = live.get(change["id"])
            if entry is None:
                entry = {"id": change["id"], "type": change.get("type", ""), "props": {}}
                live[change["id"]] = entry
                objects.append(entry)
            entry["props"].update(props)
            if "owner" not in entry and "client.id" in entry["props"]:
                entry["owner"] = live.get(entry["props"]["client.id"])
    return objects


def check_mixer(dump, program, route):
    objects = dump_objects(dump)
    clients = [entry for entry in objects
               if entry["type"].endswith(":Client")
               and entry["props"].get("application.process.binary") == program]
    if not clients:
        fail(f"no client of the process {program} showed in the graph")
    streams = [(entry["id"], entry["props"]) for entry in objects
               if entry["type"].endswith(":Node")
               and entry["props"].get("media.class") == "Stream/Output/Audio"
               and any(entry.get("owner") is client for client in clients)]
    if not streams:
        fail(f"{program} played no stream in the graph "
             f"(its clients: {sorted(client['id'] for client in clients)})")
    for id_, props in streams:
        came_by = "pulseaudio" if props.get("client.api") == "pipewire-pulse" else "pipewire"
        if came_by != route:
            fail(f"the stream {id_} came {'through pipewire-pulse' if came_by == 'pulseaudio' else 'natively'}, "
                 f"not by SDL's {route} driver")
        wrong = {key: props.get(key) for key, value in MIXER.items() if props.get(key) != value}
        if wrong:
            fail(f"the stream {id_} shows " + ", ".join(f"{key} = {value!r}" for key, value in wrong.items())
                 + "; wanted " + ", ".join(f"{key} = {MIXER[key]!r}" for key in wrong))
        print(f"pipewirecheck: stream {id_} ({props.get('client.api', 'native')}): "
              + ", ".join(f"{key} = \"{props[key]}\"" for key in MIXER))


def main(argv):
    if len(argv) == 4 and argv[1] == "sounds":
        check_sounds(argv[2], argv[3])
    elif len(argv) == 5 and argv[1] == "mixer" and argv[4] in ("pulseaudio", "pipewire"):
        check_mixer(argv[2], argv[3], argv[4])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv)
