#!/usr/bin/env python3
"""Renders every clip of assets/audio/, or only those named on the command line.

Tunes and stings are ABC scores played on sampled instruments; the other effects are synthesised
here. Needs abcmidi, fluidsynth, fluid-soundfont-gm, sox and vorbis-tools.
"""

import random
import re
import subprocess
import sys
import tempfile
from array import array
from functools import partial
from itertools import accumulate
from math import cos, exp, pi, sin, sqrt, tau
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = HERE.parents[1] / "assets" / "audio"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
PEAK_DB = -2.0  # leaves room for the encoder's overshoot
EFFECT_DB = -14.0  # RMS of an effect's loudest 50 ms
EXPLOSION_DB = -10.0
MUSIC_DB = -19.0  # RMS of a whole tune
TUNE_BEATS = 128
LOOPS = {"pull", "pull-org"}

# ---- Building blocks. A sound is a list of samples; a curve maps progress (0..1) to a value.


def frames(seconds):
    return round(seconds * RATE)


def glide(start, end):
    return lambda x: start * (end / start) ** x


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(frames(seconds))]


def tone(seconds, pitch, harmonics=(1,)):
    n = frames(seconds)
    phases = accumulate(tau * pitch(i / n) / RATE for i in range(n))
    return [sum(a * sin(k * p) for k, a in enumerate(harmonics, 1)) for p in phases]


def band(sound, centre, q):
    """A band-pass filter whose centre is a frequency or a curve."""
    out, low, mid = [], 0.0, 0.0
    for i, s in enumerate(sound):
        f = 2 * sin(pi * (centre(i / len(sound)) if callable(centre) else centre) / RATE)
        low += f * mid
        mid += f * (s - low - mid / q)
        out.append(mid / q)
    return out


def decay(sound, seconds):
    """A struck envelope: a 1 ms attack, then an exponential fall that ends in silence."""
    n = len(sound)
    return [s * min(1, i / 44, 5 * (n - i) / n) * exp(-i / (seconds * RATE))
            for i, s in enumerate(sound)]


def swell(sound, power=1.0):
    return [s * sin(pi * i / len(sound)) ** power for i, s in enumerate(sound)]


def mix(*layers):
    """Adds (start in seconds, peak, sound) layers."""
    out = [0.0] * max(frames(start) + len(sound) for start, _, sound in layers)
    for start, peak, sound in layers:
        gain = peak / max(map(abs, sound))
        for i, s in enumerate(sound, frames(start)):
            out[i] += s * gain
    return out


def fold(sound, length):
    """Makes a loop: whatever rings past `length` samples is added to the start."""
    out = [0.0] * length
    for i, s in enumerate(sound):
        out[i % length] += s
    return out


def struck(pitch, ring, modes):
    """A struck body with (frequency ratio, level) modes, of which the higher die sooner."""
    return mix(*[(0, level, decay(tone(6 * ring, glide(pitch * r, pitch * r)), ring / sqrt(r)))
                 for r, level in modes if pitch * r < 15000])


def wood(pitch, ring=0.014):
    return mix((0, 1, struck(pitch, ring, [(1, 1), (2.3, 0.45), (3.9, 0.2)])),
               (0, 0.3, decay(band(noise(0.02), 2500, 1), 0.003)))


def metal(pitch, ring):
    return struck(pitch, ring, [(1, 1), (1.51, 0.35), (2.76, 0.4), (4.07, 0.15)])


def bell(pitch, ring):
    return struck(pitch, ring, [(1, 1), (1.004, 0.3), (2, 0.3), (3.01, 0.12)])


def bubble(start, end, seconds):
    return decay(tone(seconds, glide(start, end), (1, 0.15)), seconds / 3)


def vowel(seconds, pitch, first, second):
    """A cartoon voice with two formants."""
    buzz = tone(seconds, pitch, [1 / k for k in range(1, 16)])
    return swell(mix((0, 1, band(buzz, first, 4)), (0, 0.5, band(buzz, second, 6)),
                     (0, 0.35, tone(seconds, pitch))), 0.6)


def creak(seconds, rate, body):
    """Rope slipping on wood: uneven pulses through the wood's resonances."""
    n = frames(seconds)
    pulses, at = [0.0] * n, 0.0
    while at < n:
        pulses[int(at)] = random.uniform(0.6, 1)
        at += RATE / rate(at / n) * random.uniform(0.95, 1.05)
    return swell(mix(*[(0, level, band(pulses, body * r, 14))
                       for r, level in [(1, 1), (1.7, 0.7), (2.9, 0.35)]]), 0.8)


# ---- Effects


def dig():
    links = [(0.04 + 0.04 * i, 0.3 * 0.8**i, metal(random.uniform(1900, 2600), 0.012))
             for i in range(8)]
    whoosh = swell(band(noise(0.38), glide(2200, 450), 3), 1.5)
    return mix((0, 0.6, wood(330, 0.02)), (0, 1, whoosh), *links)


def explosive():
    blast = mix((0, 1, decay(band(noise(1.4), glide(420, 60), 0.9), 0.3)),
                (0, 0.7, decay(band(noise(0.6), glide(2600, 300), 0.8), 0.09)),
                (0, 0.7, decay(tone(0.7, glide(120, 36)), 0.16)))
    rubble = [(t, 0.14 * (1.2 - t), wood(random.uniform(500, 1700), 0.008))
              for t in (random.uniform(0.25, 1.1) for _ in range(22))]
    return mix((0, 1, [s / (0.7 + abs(s)) for s in blast]), *rubble)


def last_seconds():
    """Two ticks a second, then four, then eight, climbing; a bell counts the last five seconds."""
    times = ([i / 2 for i in range(10)] + [5 + i / 4 for i in range(12)]
             + [8 + i / 8 for i in range(16)])
    ticks = [(t, 0.5 + 0.05 * t, wood((760 if i % 2 else 1020) * (1 + 0.03 * t), 0.018))
             for i, t in enumerate(times)]
    bells = [(5 + i, 0.25 + 0.04 * i, bell(880 * 2 ** (i / 12), 0.14)) for i in range(5)]
    return fold(mix(*ticks, *bells), frames(10))


def prize_spin():
    """The pegs of a wheel that brakes evenly."""
    times = [4.8 * (1 - sqrt(1 - i / 54)) for i in range(54)] + [4.38]
    pegs = [(t, random.uniform(0.8, 1), wood(1500 - 110 * t + 60 * (i % 2), 0.012))
            for i, t in enumerate(times)]
    return fold(mix(*pegs), frames(4.5))


def pull():
    """Two turns of the loaded winch."""
    pawl = [(0.03 + 0.2 * i, 0.55 if i % 2 else 0.75, wood(340 if i % 2 else 420, 0.018))
            for i in range(8)]
    iron = [(t, 0.15, metal(1500, 0.012)) for t, _, _ in pawl]
    creaks = [(0.06, 0.7, creak(0.45, glide(60, 125), 520)),
              (0.52, 0.45, creak(0.28, glide(95, 55), 430)),
              (0.86, 0.7, creak(0.45, glide(70, 150), 560)),
              (1.32, 0.45, creak(0.28, glide(105, 60), 450))]
    return fold(mix(*pawl, *iron, *creaks), frames(1.6))


def pull_org():
    """The empty reel, spinning freely."""
    clicks = [(0.008 + 0.05 * i, 0.8 + 0.2 * cos(tau * i / 4),
               wood(950 + 90 * sin(tau * i / 8), 0.008)) for i in range(16)]
    whirr = [(0.2 * i, 0.16, swell(band(noise(0.2), 1300, 4))) for i in range(4)]
    return fold(mix(*clicks, *whirr), frames(0.8))


def cash():
    coins = [(0.12 + 0.045 * i, 0.3 * 0.85**i, metal(random.uniform(2600, 3900), 0.025))
             for i in range(8)]
    return mix((0, 0.7, wood(480)), (0.02, 0.35, decay(band(noise(0.1), 3200, 1.5), 0.03)),
               (0.08, 0.8, bell(1568, 0.16)), (0.08, 0.6, bell(2093, 0.16)), *coins)


def squeak(seconds, pitch):
    return swell(tone(seconds, lambda x: pitch * (1 + 0.35 * sin(pi * x) + 0.03 * sin(40 * x)),
                      (1, 0.25, 0.08)))


EFFECTS = {
    "btn-pressed": lambda: mix((0, 1, wood(620, 0.018)), (0.005, 0.6, bubble(420, 700, 0.07))),
    "catch-mouse": lambda: mix((0, 0.8, squeak(0.09, 1750)), (0.12, 0.8, squeak(0.07, 2000)),
                               (0.21, 1, squeak(0.16, 1850))),
    "count-blip": lambda: bell(1319, 0.015),
    "dig": dig,
    "explosive": explosive,
    "last-10s": last_seconds,
    "oh-oh": lambda: mix((0, 1, vowel(0.15, glide(250, 275), 640, 1150)),
                         (0.21, 0.9, vowel(0.32, glide(215, 180), glide(540, 400), glide(950, 760)))),
    "popup": lambda: mix((0, 0.35, swell(band(noise(0.14), glide(600, 2400), 3), 2)),
                         (0.05, 1, bubble(300, 620, 0.12)), (0.12, 0.8, bubble(520, 900, 0.14))),
    "prize-spin": prize_spin,
    "pull": pull,
    "pull-org": pull_org,
    "score-1": lambda: mix((0, 0.7, metal(1760, 0.04)), (0.06, 1, metal(2217, 0.08))),
    "score-2": cash,
    "small-pop": lambda: bubble(480, 1300, 0.07),
    "talk-blip-1": lambda: vowel(0.085, glide(190, 210), 730, 1150),
    "talk-blip-2": lambda: vowel(0.075, glide(215, 195), 520, 1800),
    "talk-blip-3": lambda: vowel(0.090, glide(180, 165), 500, 880),
    "talk-blip-4": lambda: vowel(0.070, glide(205, 240), 330, 2200),
}

# ---- Sampled instruments


def run(*command, data=None):
    return subprocess.run(list(map(str, command)), input=data, stdout=subprocess.PIPE,
                          check=True).stdout


def perform(score):
    """Plays an ABC score and returns interleaved stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("a.abc", "a.mid", "a.raw"))
        # The synthesiser stops at the last event, so a late one lets the reverb ring out.
        abc.write_text(score.rstrip() + "\nz8 | z8 |\n%%MIDI control 1 0\nz8 |\n")
        for line in run("abc2midi", abc, "-o", midi).decode().splitlines():
            if line.startswith(("Error", "Warning")) and "notes long not" not in line:
                print("  " + line, file=sys.stderr)
        run("fluidsynth", "-niq", "-g", 0.5, "-r", RATE, "-C", 0, "-o", "synth.reverb.room-size=0.5",
            "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return array("f", raw.read_bytes())


def sting(score):
    stereo = perform(score)
    sound = [left + right for left, right in zip(stereo[::2], stereo[1::2])]
    floor = max(map(abs, sound)) * 0.02
    heard = [i for i, s in enumerate(sound) if abs(s) > floor]
    sound = sound[max(0, heard[0] - 64):heard[-1]]
    return [s * min(1, 4 * (1 - i / len(sound))) for i, s in enumerate(sound)]


def tune(name):
    score = (HERE / f"{name}.abc").read_text()
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])
    return fold(perform(score), 2 * frames(TUNE_BEATS * 60 / tempo))


# ---- Levels and encoding


def finish(sound):
    """Takes the offset out of a one-shot and makes it start and end in silence."""
    out, offset = [], 0.0
    for i, s in enumerate(sound):
        offset += (s - offset) * tau * 25 / RATE
        out.append((s - offset) * min(1, i / 32, (len(sound) - 1 - i) / 256))
    return [0.0] * 128 + out


def loudest_rms(sound, window):
    energy = [0.0, *accumulate(s * s for s in sound)]
    return sqrt(max(b - a for a, b in zip(energy, energy[window:])) / window)


def save(name, sound, channels, rms_db, window):
    gain = min(10 ** (rms_db / 20) / loudest_rms(sound, window),
               10 ** (PEAK_DB / 20) / max(map(abs, sound)))
    pcm = array("h", (round(s * gain * 32767) for s in sound))
    run("oggenc", "-Q", "-r", "-C", channels, "-R", RATE, "-q", 5 if channels == 2 else 6,
        "--serial", 1, "-o", OUT / f"{name}.ogg", "-", data=pcm.tobytes())


def main():
    effects = dict(EFFECTS)
    for score in (HERE / "stings.abc").read_text().split("\n\n")[1:]:
        effects[re.search(r"^T:(.+)", score, re.M)[1]] = partial(sting, score)
    for name in sys.argv[1:] or [*effects, "level-bg", "menu-bg"]:
        print(name, flush=True)
        random.seed(name)
        if name in effects:
            sound = effects[name]()
            level = EXPLOSION_DB if name == "explosive" else EFFECT_DB
            save(name, sound if name in LOOPS else finish(sound), 1, level, frames(0.05))
        else:
            sound = tune(name)
            save(name, sound, 2, MUSIC_DB, len(sound))


if __name__ == "__main__":
    main()
