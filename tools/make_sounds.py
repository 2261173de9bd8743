#!/usr/bin/env python3
"""Writes the two sounds of the end-of-exercise screens into assets/.

bravo.wav: a short cheerful fanfare (mono, 22050 Hz, 16 bits, about 1.6 s)
played by the congratulation screen.
fin.wav: a soft two-note ending (stereo, 22050 Hz, 16 bits, about 0.9 s)
played by the closing screen.

Only the Python standard library is used, and the output is the same on
every run, so the committed files can be rebuilt at will:

    python3 tools/make_sounds.py
"""

import math
import os
import struct
import wave

RATE = 22050
# Peak level as a fraction of full scale: clearly audible in a classroom,
# never harsh through small speakers.
PEAK = 0.45
# Every sound starts and ends on silence, with these ramps, so that neither
# end clicks.
FADE_IN = 0.012
FADE_OUT = 0.060


def freq(name):
    """Frequency of a note such as 'C5' or 'G4' (equal temperament, A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitones = steps[name[0]] + 12 * (int(name[1:]) - 4)
    return 440.0 * 2.0 ** (semitones / 12.0)


def note(buffer, start, length, hz, level, brightness=1.0, decay=3.0):
    """Adds one soft, bell-like note to buffer (a list of floats)."""
    # A few harmonics with falling weights: round like a glockenspiel or a
    # soft trumpet, not a bare beep.
    partials = [(1, 1.0), (2, 0.35 * brightness), (3, 0.15 * brightness), (4, 0.06 * brightness)]
    norm = sum(w for _, w in partials)
    first = int(start * RATE)
    count = int(length * RATE)
    attack = int(0.015 * RATE)
    release = int(0.040 * RATE)
    for i in range(count):
        index = first + i
        if index >= len(buffer):
            break
        t = i / RATE
        envelope = math.exp(-decay * t)
        if i < attack:
            envelope *= i / attack
        if i > count - release:
            envelope *= (count - i) / release
        value = 0.0
        for multiple, weight in partials:
            # Higher partials die away sooner, as on a struck bar.
            value += weight * math.exp(-multiple * 0.8 * t) * math.sin(2 * math.pi * hz * multiple * t)
        buffer[index] += level * envelope * value / norm


def finish(channels):
    """Fades both ends of every channel and scales the loudest sample of all
    to PEAK, keeping the balance between the channels."""
    fade_in = int(FADE_IN * RATE)
    fade_out = int(FADE_OUT * RATE)
    for buffer in channels:
        n = len(buffer)
        for i in range(fade_in):
            buffer[i] *= i / fade_in
        for i in range(fade_out):
            # A raised-cosine ramp down to exact silence on the last sample.
            buffer[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    loudest = max(abs(v) for buffer in channels for v in buffer) or 1.0
    return [[v * PEAK / loudest for v in buffer] for buffer in channels]


def to_int16(value):
    return max(-32767, min(32767, int(round(value * 32767))))


def write(path, channels):
    frames = bytearray()
    for samples in zip(*channels):
        for value in samples:
            frames += struct.pack("<h", to_int16(value))
    with wave.open(path, "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def bravo():
    """A rising C major arpeggio ending on a held chord: 'well done!'."""
    length = 1.6
    buffer = [0.0] * int(length * RATE)
    # Quick steps up, a little pause, then the chord.
    steps = [("C5", 0.00), ("E5", 0.13), ("G5", 0.26), ("C6", 0.39)]
    for name, at in steps:
        note(buffer, at, 0.30, freq(name), 0.8, brightness=1.0, decay=4.0)
    for name, at in [("G5", 0.62), ("C6", 0.62)]:
        note(buffer, at, 0.12, freq(name), 0.6, decay=5.0)
    chord_start = 0.80
    for name, level in [("C5", 0.7), ("E5", 0.6), ("G5", 0.6), ("C6", 0.7)]:
        note(buffer, chord_start, length - chord_start, freq(name), level, brightness=0.8, decay=2.2)
    return finish([buffer])


def fin():
    """Two gentle notes going down a fifth: 'the end'."""
    length = 0.9
    left = [0.0] * int(length * RATE)
    right = [0.0] * int(length * RATE)
    # The first note leans a little to the left, the second to the right,
    # so the stereo file sounds wide without any effect.
    note(left, 0.00, 0.42, freq("G5"), 0.9, brightness=0.7, decay=3.5)
    note(right, 0.00, 0.42, freq("G5"), 0.6, brightness=0.7, decay=3.5)
    note(left, 0.36, length - 0.36, freq("C5"), 0.6, brightness=0.7, decay=3.0)
    note(right, 0.36, length - 0.36, freq("C5"), 0.9, brightness=0.7, decay=3.0)
    return finish([left, right])


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    assets = os.path.join(root, "assets")
    os.makedirs(assets, exist_ok=True)
    write(os.path.join(assets, "bravo.wav"), bravo())
    write(os.path.join(assets, "fin.wav"), fin())


if __name__ == "__main__":
    main()
