#!/usr/bin/env python3
"""Measures the decoded clips of assets/audio/ with sox; fails on clipping, uneven levels or clicks.

"loudest" is the RMS of the loudest 50 ms. "seam" is the jump from a loop's last sample to its
first, and "usual" the 90th percentile of the jumps between its other samples (full scale is 1).
"""

import re
import subprocess
import sys
from array import array
from itertools import accumulate
from math import log10
from pathlib import Path

CLIPS = Path(__file__).resolve().parents[2] / "assets" / "audio"
LOOPS = {"level-bg", "menu-bg", "pull", "pull-org"}


def measure(path):
    """Prints a clip's figures and returns its faults."""
    done = subprocess.run(["sox", path, "-t", "f32", "-", "stats"], capture_output=True, check=True)
    stats = done.stderr.decode()
    seconds, peak, rms = (float(re.search(label + r"\s+(\S+)", stats)[1])
                          for label in ("Length s", "Pk lev dB", "RMS lev dB"))
    samples = array("f", done.stdout)
    channels = 2 if "Left" in stats else 1
    window = 2205 * channels
    energy = [0.0, *accumulate(s * s for s in samples)]
    loudest = 10 * log10(max(b - a for a, b in zip(energy, energy[window:])) / window)
    line = f"{path.stem:13} {seconds:6.2f} s  peak {peak:5.1f}  rms {rms:5.1f}  loudest {loudest:5.1f} dB"
    faults = []
    if peak > -1:
        faults.append("too close to clipping")
    if not -18 <= loudest <= -9:
        faults.append("uneven level")
    if path.stem in LOOPS:
        seam = max(abs(samples[c] - samples[c - channels]) for c in range(channels))
        jumps = sorted(abs(a - b) for a, b in zip(samples, samples[channels:]))
        usual = jumps[len(jumps) * 9 // 10]
        line += f"  seam {seam:.4f} (usual {usual:.4f})"
        if seam > usual:
            faults.append("clicks at the seam")
    elif max(abs(samples[0]), abs(samples[-1])) > 0.01:
        faults.append("does not start and end in silence")
    print(line, *faults, sep="  ! ")
    return faults


if __name__ == "__main__":
    paths = sorted(CLIPS.glob("*.ogg"))
    faults = [fault for path in paths for fault in measure(path)]
    print(f"{len(paths)} clips, {sum(p.stat().st_size for p in paths) / 2**20:.2f} MiB")
    sys.exit(1 if faults else 0)
