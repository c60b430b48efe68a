#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a recording of a sound server's sink holds around the moments
sounds are due.

Usage: sound_levels.py RECORDING RATE MOMENT [MOMENT ...]

RECORDING is raw signed 16-bit little-endian mono at RATE samples a second;
each MOMENT the second, counted from its first sample, at which a sound is
due, in rising order. Prints, for each moment, the loudest 50 ms of the
half second before it less half a second (from the recording's start for
the first), the first 50 ms louder than -50 dBFS from half a second before
it and the loudest after that up to the next moment; then the loudest of
the recording's last second. Fails unless the recording is silent before
each moment (nothing above -70 dBFS: the first sound has not begun before
its time, and the one before has ended), each sound starts within 1.5 s of
its moment and reaches -40 dBFS, and the last second is silent again: each
sound was played once, not at every tick.
"""

import array
import math
import sys

WINDOW = 0.05
SILENT = -70.0
HEARD = -50.0
LOUD = -40.0


def level(samples):
    """The root mean square of SAMPLES in dB below full scale."""
    if not samples:
        return -math.inf
    square = sum(s * s for s in samples) / len(samples)
    return 10 * math.log10(square / 32768.0**2) if square > 0 else -math.inf


def main(path, rate, moments):
    samples = array.array("h")
    with open(path, "rb") as recording:
        samples.frombytes(recording.read())
    if sys.byteorder != "little":
        samples.byteswap()
    step = int(rate * WINDOW)
    levels = [level(samples[i:i + step]) for i in range(0, len(samples) - step + 1, step)]
    at = lambda seconds: max(0, min(len(levels), int(seconds / WINDOW)))
    length = len(levels) * WINDOW
    print(f"recording {length:.2f} s, sounds due at " + ", ".join(f"{m:.2f} s" for m in moments))
    failures = []
    for k, moment in enumerate(moments):
        quiet_from = 0 if k == 0 else moment - 1.0
        before = max(levels[at(quiet_from):at(moment - 0.5)], default=-math.inf)
        print(f"before the sound due at {moment:.2f} s ({quiet_from:.2f} to {moment - 0.5:.2f} s):"
              f" loudest {before:.1f} dBFS")
        if before > SILENT:
            failures.append(f"a sound before the moment {moment:.2f} s: {before:.1f} dBFS")
        until = moments[k + 1] - 1.0 if k + 1 < len(moments) else length
        onset = next((i for i in range(at(moment - 0.5), at(until)) if levels[i] > HEARD), None)
        if onset is None:
            failures.append(f"no sound at {moment:.2f} s")
            continue
        peak = max(levels[onset:at(until)])
        print(f"first sound at {onset * WINDOW:.2f} s, {onset * WINDOW - moment:+.2f} s from the"
              f" moment; loudest {peak:.1f} dBFS")
        if onset * WINDOW > moment + 1.5:
            failures.append(f"the sound came {onset * WINDOW - moment:+.2f} s from the moment")
        if peak < LOUD:
            failures.append(f"the sound reached only {peak:.1f} dBFS")
    last = max(levels[at(length - 1):], default=-math.inf)
    print(f"the last second: loudest {last:.1f} dBFS")
    if last > SILENT:
        failures.append(f"still sounding at the end: {last:.1f} dBFS")
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), [float(m) for m in sys.argv[3:]]))
