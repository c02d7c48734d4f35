"""A small synthesiser. A signal is a list of floats, RATE of them a second; nothing here changes its arguments."""

import math
import random
import sys
import wave
from array import array
from itertools import accumulate

RATE = 44100
TABLE_SIZE = 2048
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def length_of(seconds):
    return round(seconds * RATE)


def hertz(note, transpose=0):
    """The pitch of a note written like "A4", "F#3" or "Bb2", moved by `transpose` semitones."""
    semitone = SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * int(note[-1]) + transpose
    return 440 * 2 ** ((semitone - 57) / 12)


# Waveforms: one cycle each, built from few enough harmonics not to alias in the range they are played in.


def waveform(harmonics):
    cycle = [
        sum(level * math.sin(math.tau * number * i / TABLE_SIZE) for number, level in harmonics.items())
        for i in range(TABLE_SIZE)
    ]
    return gain(cycle, 1 / max(cycle))


def gain(signal, factor):
    return [sample * factor for sample in signal]


SINE = waveform({1: 1})
TRIANGLE = waveform({n: (-1) ** (n // 2) / n**2 for n in range(1, 10, 2)})
SQUARE = waveform({n: 1 / n for n in range(1, 12, 2)})
SAW = waveform({n: 1 / n for n in range(1, 15)})


# Sources


def tone(shape, pitch, seconds):
    """An oscillator. `pitch` is in hertz: a number, or a function of the time since the start."""
    count = length_of(seconds)
    step = TABLE_SIZE / RATE
    if callable(pitch):
        phases = accumulate(pitch(i / RATE) * step for i in range(count))
    else:
        phases = (i * pitch * step for i in range(count))
    return [shape[int(phase) % TABLE_SIZE] for phase in phases]


def glide(start, end, time_constant):
    """A pitch or cutoff that leaves `start` and settles on `end`."""
    return lambda time: end + (start - end) * math.exp(-time / time_constant)


def vibrato(pitch, depth=0.006, speed=5.5, onset=0.25):
    return lambda time: pitch * (1 + depth * min(time / onset, 1) * math.sin(math.tau * speed * time))


def noise(seconds, seed):
    generator = random.Random(seed)
    return [2 * generator.random() - 1 for _ in range(length_of(seconds))]


# Envelopes: both start and end on silence, so no sound clicks.


def hold(signal, attack=0.005, release=0.03):
    shaped = list(signal)
    rise, fall = min(length_of(attack), len(shaped)), min(length_of(release), len(shaped))
    for i in range(rise):
        shaped[i] *= i / rise
    for i in range(fall):
        shaped[-1 - i] *= i / fall
    return shaped


def decay(signal, time_constant, attack=0.001):
    rate = -1 / (time_constant * RATE)
    return hold([sample * math.exp(i * rate) for i, sample in enumerate(signal)], attack, release=0.015)


# Treatments


def _filtered(signal, cutoff, resonance):
    """The low and band outputs of a state-variable filter. `cutoff` is a number or a function of time."""
    block = 32
    damping = 1 / resonance
    lows, bands = [], []
    low_state = band_state = 0.0
    for start in range(0, len(signal), block):
        warp = math.tan(math.pi * (cutoff(start / RATE) if callable(cutoff) else cutoff) / RATE)
        scale = 1 / (1 + warp * (warp + damping))
        for sample in signal[start : start + block]:
            band = scale * (band_state + warp * (sample - low_state))
            low = low_state + warp * band
            band_state, low_state = 2 * band - band_state, 2 * low - low_state
            lows.append(low)
            bands.append(band * damping)
    return lows, bands


def low_pass(signal, cutoff, resonance=0.7):
    return _filtered(signal, cutoff, resonance)[0]


def band_pass(signal, centre, resonance=1.0):
    return _filtered(signal, centre, resonance)[1]


def high_pass(signal, cutoff):
    return [sample - low - band for sample, low, band in zip(signal, *_filtered(signal, cutoff, 0.7))]


def saturate(signal, drive):
    """Rounds off peaks. The added harmonics let a phone's speaker carry a deep sound."""
    return [math.tanh(sample * drive) for sample in signal]


def modulate(signal, control, depth):
    return [sample * (1 - depth * (0.5 + 0.5 * value)) for sample, value in zip(signal, control)]


def echo(signal, delay, feedback, repeats=3):
    return sequence((delay * repeat, gain(signal, feedback**repeat)) for repeat in range(repeats + 1))


# Putting sounds together


def add_into(track, signal, start, level=1.0):
    """Adds `signal` to `track` in place from sample `start` on, lengthening the track if need be."""
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [below + sample * level for below, sample in zip(track[start:end], signal)]


def sequence(events):
    """Mixes (start in seconds, signal) pairs."""
    track = []
    for start, signal in events:
        add_into(track, signal, length_of(start))
    return track


def mix(*layers):
    """Mixes (level, signal) pairs that start together."""
    return sequence((0, gain(signal, level)) for level, signal in layers)


def wrapped(signal, seconds):
    """A loop of the given length: whatever rings on past its end is heard over its start."""
    count = length_of(seconds)
    loop = signal[:count] + [0.0] * (count - len(signal))
    add_into(loop, signal[count:], 0)
    return loop


def write_wav(path, signal, peak):
    """Writes 16-bit mono, scaled so that the loudest sample is `peak` decibels from full scale."""
    scale = 32767 * 10 ** (peak / 20) / max(map(abs, signal))
    samples = array("h", [round(sample * scale) for sample in signal])
    if sys.byteorder == "big":
        samples.byteswap()
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, len(samples), "NONE", ""))
        file.writeframes(samples.tobytes())
