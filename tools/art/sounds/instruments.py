"""The band that plays the music and the jingles.

A pitched instrument takes (hertz, seconds) and a drum takes nothing. All remember what they played, since a tune
repeats few notes many times: don't change a signal they return.
"""

from functools import cache

from .synth import (SAW, SINE, SQUARE, TRIANGLE, band_pass, decay, glide, high_pass, hold, low_pass, mix, noise,
                    saturate, sequence, tone, vibrato)


def _detuned_saws(pitch, seconds):
    return mix((0.5, tone(SAW, pitch * 0.997, seconds)), (0.5, tone(SAW, pitch * 1.003, seconds)))


@cache
def bell(pitch, seconds):
    partials = ((1, 1.0, 0.3), (2, 0.35, 0.18), (3.01, 0.12, 0.1), (4.2, 0.06, 0.05))
    return mix(*((level, decay(tone(SINE, pitch * ratio, seconds), seconds * ring)) for ratio, level, ring in partials))


@cache
def marimba(pitch, seconds):
    body = decay(tone(TRIANGLE, pitch, seconds + 0.25), 0.1 + seconds * 0.3, attack=0.002)
    return mix((1, body), (0.3, decay(tone(SINE, pitch * 4, 0.12), 0.025)))


@cache
def brass(pitch, seconds):
    opened = low_pass(_detuned_saws(pitch, seconds + 0.05), glide(pitch * 1.5, pitch * 6, 0.04))
    return hold(opened, attack=0.012, release=0.04 + seconds * 0.35)


@cache
def lead(pitch, seconds):
    voice = mix((0.6, tone(SQUARE, vibrato(pitch), seconds)), (0.4, tone(SAW, pitch * 1.004, seconds)))
    return hold(decay(low_pass(voice, glide(4200, 2200, 0.12)), 1.2), attack=0.006, release=0.05)


@cache
def pluck(pitch, seconds):
    return decay(low_pass(tone(SAW, pitch, seconds + 0.08), glide(3600, 700, 0.05), resonance=1.3), 0.09, attack=0.002)


@cache
def pad(pitch, seconds):
    return hold(low_pass(_detuned_saws(pitch, seconds + 0.2), 1100), attack=0.15, release=0.35)


@cache
def round_bass(pitch, seconds):
    voice = mix((0.8, tone(SINE, pitch, seconds)), (0.5, low_pass(tone(SAW, pitch, seconds), glide(1200, 380, 0.07))))
    return hold(decay(voice, 0.6), attack=0.004, release=0.04)


@cache
def driving_bass(pitch, seconds):
    growl = low_pass(tone(SAW, pitch, seconds), glide(1900, 420, 0.05), resonance=1.6)
    return hold(saturate(mix((0.6, tone(SINE, pitch, seconds)), (0.8, growl)), 1.4), attack=0.003, release=0.035)


@cache
def kick():
    return saturate(decay(tone(SINE, glide(190, 50, 0.025), 0.24), 0.07), 1.8)


@cache
def snare():
    rattle = decay(band_pass(noise(0.22, "snare"), 2800, resonance=0.6), 0.055)
    return mix((1.5, rattle), (0.6, decay(tone(TRIANGLE, glide(260, 180, 0.02), 0.14), 0.04)))


@cache
def clap():
    hands = band_pass(noise(0.18, "clap"), 1500, resonance=1.1)
    return sequence([(0, decay(hands, 0.006)), (0.011, decay(hands, 0.006)), (0.022, decay(hands, 0.04))])


@cache
def tom():
    return decay(tone(TRIANGLE, glide(210, 115, 0.05), 0.26), 0.09)


@cache
def hat():
    return decay(band_pass(noise(0.07, "hat"), 8500, resonance=1.2), 0.016)


@cache
def cymbal():
    return decay(low_pass(high_pass(noise(1.4, "cymbal"), 4000), 10000), 0.33, attack=0.003)
