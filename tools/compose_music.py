#!/usr/bin/env python3
"""Writes the game's two background pieces as Standard MIDI files:
   data/m1107.mid  the main theme, bright and steady, for the office hours of a car maker;
   data/m1105.mid  the end-of-period theme, slower and warmer, for looking back on the years.
Both are short and loop cleanly: the last bar leads back into the first.
Run: python3 tools/compose_music.py [output folder]  (default: data/ beside this script's parent)."""
import os
import struct
import sys

TICKS = 480  # per quarter note

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46, 'r' -> None (a rest)."""
    if name == "r":
        return None
    base = NOTE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


CHORDS = {  # root position triads and sevenths as intervals from the root
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "sus4": (0, 5, 7), "add9": (0, 4, 7, 14),
}


def chord(symbol, octave=3):
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    base = pitch(root + str(octave))
    return [base + i for i in CHORDS[rest]], pitch(root + "2")


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        self.events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, 0, bytes([0xB0 | channel, 10, pan])))

    def note(self, tick, key, length, velocity):
        # Notes end a little early so that repeated keys are struck again, and off events sort first.
        self.events.append((tick, 2, bytes([0x90 | self.channel, key, velocity])))
        self.events.append((tick + max(1, length - 10), 1, bytes([0x80 | self.channel, key, 0])))

    def line(self, start, notes, velocity):
        """notes: [(name or [names], beats)]; returns the tick after the last note."""
        tick = start
        for names, beats in notes:
            length = int(beats * TICKS)
            for name in names if isinstance(names, list) else [names]:
                key = pitch(name)
                if key is not None:
                    self.note(tick, key, length, velocity)
            tick += length
        return tick

    def chunk(self, end_tick, meta=b""):
        data = bytearray(meta)
        last = 0
        for tick, _, message in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += vlq(tick - last) + message
            last = tick
        data += vlq(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def tempo_meta(bpm, title):
    name = title.encode("ascii")
    micro = int(60_000_000 / bpm)
    return (b"\x00\xff\x03" + vlq(len(name)) + name + b"\x00\xff\x51\x03" + micro.to_bytes(3, "big")
            + b"\x00\xff\x58\x04\x04\x02\x18\x08")


def write(path, title, bpm, tracks, bars):
    end = bars * 4 * TICKS
    chunks = [tracks[0].chunk(end, tempo_meta(bpm, title))] + [t.chunk(end) for t in tracks[1:]]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS))
        for c in chunks:
            f.write(c)


def main_theme(path):
    """Sixteen bars in C major at 126 beats a minute: trumpet tune over strings, bass and drums."""
    progression = ["C", "Am", "F", "G", "C", "Em", "F", "G7",
                   "Am", "F", "C", "G", "F", "G", "C", "G7"]
    melody = [
        # bars 1-4: a rising call
        ("E5", 1), ("G5", 0.5), ("E5", 0.5), ("D5", 1), ("C5", 1),
        ("E5", 1), ("A5", 1), ("G5", 1.5), ("r", 0.5),
        ("A5", 0.5), ("G5", 0.5), ("F5", 0.5), ("E5", 0.5), ("F5", 1), ("A5", 1),
        ("G5", 2), ("D5", 1), ("r", 1),
        # bars 5-8: the answer
        ("E5", 1), ("G5", 0.5), ("E5", 0.5), ("C6", 1), ("G5", 1),
        ("B4", 1), ("E5", 1), ("G5", 2),
        ("A5", 1), ("F5", 0.5), ("A5", 0.5), ("C6", 1), ("A5", 1),
        ("G5", 1), ("F5", 1), ("D5", 1), ("B4", 1),
        # bars 9-12: a turn to the minor
        ("C5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1), ("E5", 1),
        ("F5", 1), ("A5", 1), ("C6", 1.5), ("r", 0.5),
        ("G5", 1), ("E5", 0.5), ("G5", 0.5), ("C6", 1), ("E5", 1),
        ("D5", 2), ("B4", 1), ("D5", 1),
        # bars 13-16: home, then the lead back to bar 1
        ("C5", 1), ("F5", 1), ("A5", 1), ("F5", 1),
        ("D5", 1), ("G5", 1), ("B5", 1), ("D6", 1),
        ("C6", 2), ("G5", 1), ("E5", 1),
        ("D5", 1), ("F5", 1), ("G5", 1), ("B4", 1),
    ]
    lead = Track(0, program=56, volume=96, pan=70)
    pad = Track(1, program=48, volume=70, pan=50)
    bass = Track(2, program=33, volume=100, pan=64)
    drums = Track(9, volume=80)
    lead.line(0, melody, 92)
    for bar, symbol in enumerate(progression):
        start = bar * 4 * TICKS
        keys, root = chord(symbol, 4)
        # Keep the chords below the tune: voices above G4 drop an octave.
        keys = [k - 12 if k > pitch("G4") else k for k in keys]
        pad.line(start, [(keys_to_names(keys), 4)], 58)
        fifth = root + 7
        bass.line(start, [(name_of(root), 1), (name_of(root), 0.5), (name_of(fifth), 0.5),
                          (name_of(root + 12), 1), (name_of(fifth), 1)], 96)
        for beat in range(4):
            tick = start + beat * TICKS
            drums.note(tick, 36 if beat in (0, 2) else 38, TICKS // 2, 90 if beat in (0, 2) else 70)
            drums.note(tick, 42, TICKS // 4, 50)
            drums.note(tick + TICKS // 2, 42, TICKS // 4, 40)
        if bar % 4 == 3:
            drums.note(start + 3 * TICKS + TICKS // 2, 38, TICKS // 4, 60)
    write(path, "m1107 main theme", 126, [lead, pad, bass, drums], len(progression))


def end_theme(path):
    """Eight bars in F major at 84 beats a minute: flute over piano arpeggios and strings."""
    progression = ["F", "C", "Dm", "Bb", "F", "Gm7", "Bb", "C7"]
    melody = [
        ("A5", 1.5), ("G5", 0.5), ("F5", 1), ("C5", 1),
        ("E5", 1.5), ("F5", 0.5), ("G5", 2),
        ("F5", 1), ("A5", 1), ("D6", 1.5), ("C6", 0.5),
        ("Bb5", 2), ("A5", 1), ("G5", 1),
        ("A5", 1.5), ("C6", 0.5), ("F6", 1), ("C6", 1),
        ("Bb5", 1), ("A5", 1), ("G5", 1), ("F5", 1),
        ("D5", 1), ("F5", 1), ("Bb5", 1), ("A5", 1),
        ("G5", 2), ("E5", 1), ("C5", 1),
    ]
    flute = Track(0, program=73, volume=92, pan=70)
    piano = Track(1, program=0, volume=80, pan=44)
    strings = Track(2, program=48, volume=62, pan=84)
    bass = Track(3, program=32, volume=96, pan=64)
    flute.line(0, melody, 84)
    for bar, symbol in enumerate(progression):
        start = bar * 4 * TICKS
        keys, root = chord(symbol, 4)
        keys = [k - 12 if k > pitch("G4") else k for k in keys]
        pattern = [keys[0], keys[1], keys[2], keys[1] + 12 if len(keys) < 4 else keys[3]]
        piano.line(start, [(name_of(k), 0.5) for k in pattern + pattern], 64)
        strings.line(start, [(keys_to_names(keys), 4)], 50)
        bass.line(start, [(name_of(root), 2), (name_of(root + 7), 2)], 88)
    write(path, "m1105 end of period", 84, [flute, piano, strings, bass], len(progression))


NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def name_of(key):
    return NAMES[key % 12] + str(key // 12 - 1)


def keys_to_names(keys):
    return [name_of(k) for k in keys]


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(folder, exist_ok=True)
    main_theme(os.path.join(folder, "m1107.mid"))
    end_theme(os.path.join(folder, "m1105.mid"))
