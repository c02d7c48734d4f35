"""The sound effects, each written to a file named after its function.

Shots are heard many times a second for minutes on end, so they are short, round and quiet, with little above 3 kHz.
The jingles are in C major or A minor, as the music is.
"""

import math

from .instruments import bell, brass, cymbal, kick, marimba, pluck, snare
from .synth import (SAW, SINE, SQUARE, TRIANGLE, band_pass, decay, echo, gain, glide, hertz, hold, length_of, low_pass,
                    mix, modulate, noise, saturate, sequence, tone, vibrato, wrapped)


def _thump(start, end, seconds):
    return saturate(decay(tone(SINE, glide(start, end, seconds / 8), seconds), seconds / 4.5), 1.6)


def _burst(start, end, seconds, seed):
    """Noise that darkens as it dies away."""
    return decay(low_pass(noise(seconds, seed), glide(start, end, seconds / 5)), seconds / 5)


def _clack(centre):
    return decay(band_pass(noise(0.05, centre), centre, resonance=4), 0.01)


def _run(instrument, notes, gap, ring):
    return sequence((i * gap, instrument(hertz(note), ring)) for i, note in enumerate(notes.split()))


def _chord(instrument, notes, ring):
    return gain(_run(instrument, notes, 0, ring), 0.55)


def _roar(seconds):
    rumble = low_pass(noise(seconds, "rumble"), 260, resonance=1.2)
    jet = band_pass(noise(seconds, "jet"), 850, resonance=0.8)
    flicker = saturate(low_pass(noise(seconds, "flicker"), 14), 45)
    return low_pass(mix((3, rumble), (1, modulate(jet, flicker, 0.55))), 2800)


def _groan(pitch, seconds):
    """A throat sliding from "ah" to "oo"."""
    throat = tone(SAW, lambda time: pitch * (1 + 0.25 * math.sin(4.2 * time / seconds)), seconds)
    throat = modulate(throat, tone(SINE, 27, seconds), 0.5)
    vowel = mix((1, band_pass(throat, glide(680, 330, 0.35), 3)), (0.6, band_pass(throat, glide(1150, 750, 0.35), 4)))
    return hold(vowel, attack=0.09, release=seconds / 2)


def pistol():
    return mix((0.8, _thump(620, 170, 0.13)), (1.5, _burst(3400, 600, 0.15, "pistol")))


def rifle():
    return mix((0.8, _thump(400, 130, 0.09)), (1.7, _burst(2700, 700, 0.1, "rifle")), (0.7, _clack(1300)))


def shot_gun():
    blast = mix((0.9, _thump(260, 70, 0.24)), (2.4, _burst(3200, 380, 0.36, "shotgun")))
    return sequence([(0, saturate(blast, 1.2)), (0.24, gain(_clack(1100), 1.2)), (0.32, gain(_clack(1500), 1.2))])


def launcher():
    tube = decay(tone(TRIANGLE, glide(130, 330, 0.05), 0.2), 0.05, attack=0.004)
    whoosh = decay(band_pass(noise(0.42, "launcher"), glide(450, 1500, 0.2), 1.8), 0.12, attack=0.05)
    return mix((0.8, _thump(200, 60, 0.22)), (0.7, tube), (1.8, whoosh))


def fire_thrower():
    return mix((1, hold(_roar(0.7), attack=0.06, release=0.45)), (0.3, _thump(160, 60, 0.25)))


def flame_loop():
    seconds, overlap = 2.4, 0.4
    roar = _roar(seconds + overlap)
    count = length_of(overlap)
    # The two ends are unrelated noise, so an equal-power fade keeps the loudness level across the seam.
    for i in range(count):
        level = math.sin(math.pi / 2 * i / count)
        roar[i] *= level
        roar[-1 - i] *= level
    return wrapped(roar, seconds)


def explosion():
    blast = mix((1, _thump(170, 42, 0.6)), (3.5, _burst(2600, 170, 0.95, "explosion")))
    debris = decay(band_pass(noise(0.8, "debris"), 1300), 0.2, attack=0.12)
    return mix((1, saturate(blast, 1.5)), (0.3, modulate(debris, tone(SQUARE, 23, 0.8), 0.8)))


def player_take_hit():
    grunt = decay(band_pass(tone(SAW, glide(270, 130, 0.09), 0.22), 620, 1.6), 0.08, attack=0.008)
    return mix((0.8, _thump(230, 75, 0.16)), (1.2, _burst(1900, 400, 0.08, "bite")), (1.6, grunt))


def zombie_spawn():
    return sequence([(0, _groan(92, 0.8)), (0.16, gain(_groan(123, 0.65), 0.6))])


def sector_alarm():
    wail = glide(hertz("A3"), hertz("E4"), 0.08)
    horn = mix((1, tone(SAW, wail, 0.42)), (0.6, tone(SQUARE, lambda time: wail(time) * 1.414, 0.42)))
    blare = mix((0.6, hold(low_pass(horn, 1900), attack=0.02, release=0.1)), (0.7, kick()))
    return echo(sequence((0.5 * i, blare) for i in range(3)), 0.125, 0.25, repeats=2)


def coin_pick():
    return sequence([(0, gain(bell(hertz("B5"), 0.12), 0.8)), (0.065, bell(hertz("E6"), 0.45))])


def hp_posion():
    def bubble(pitch, seconds):
        return decay(tone(SINE, glide(pitch * 0.6, pitch, 0.025), seconds), 0.06, attack=0.006)

    return sequence([(0, _run(bubble, "C5 E5 G5 C6", 0.07, 0.22)), (0.28, gain(bell(hertz("E6"), 0.5), 0.5))])


def gain_weapon():
    cocking = sequence([(0, _clack(1200)), (0.1, _clack(2100))])
    return sequence([(0, gain(cocking, 5)), (0.1, gain(_thump(240, 110, 0.1), 0.5)),
                     (0.17, _run(pluck, "A4 E5 A5", 0.055, 0.25)), (0.28, gain(bell(hertz("A5"), 0.45), 0.5))])


def gain_army():
    return sequence([(0, _run(brass, "G4 C5 E5", 0.085, 0.07)), (0.255, _chord(brass, "C5 E5 G5", 0.34)),
                     (0.255, gain(_run(bell, "G5 C6 E6 G6", 0.07, 0.45), 0.35))])


def sector_clear():
    return sequence([(0, _chord(brass, "F4 A4 C5", 0.11)), (0.15, _chord(brass, "G4 B4 D5", 0.11)),
                     (0.3, _chord(brass, "C4 G4 C5 E5", 0.75)), (0.3, gain(cymbal(), 0.35)), (0.3, gain(kick(), 0.6)),
                     (0.42, gain(_run(bell, "C6 E6 G6 C7", 0.08, 0.6), 0.25))])


def result_success():
    roll = sequence((0.055 * i, gain(snare(), 0.1 + 0.03 * i)) for i in range(8))
    return sequence([(0, roll), (0, _run(brass, "G4 C5 E5 G5", 0.11, 0.09)), (0.48, _chord(brass, "F4 C5 A5", 0.2)),
                     (0.74, _chord(brass, "G4 D5 B5", 0.2)), (1, _chord(brass, "C4 G4 E5 C6", 1)),
                     (1, gain(cymbal(), 0.4)), (1, gain(kick(), 0.7))])


def result_fail():
    sigh = hold(low_pass(tone(SAW, vibrato(hertz("A3"), depth=0.02), 1.1), glide(1700, 400, 0.45), 1.5), 0.02, 0.6)
    return sequence([(0, _run(brass, "E4 D4 B3", 0.26, 0.22)), (0.78, gain(sigh, 0.7)),
                     (0.78, _chord(brass, "A2 E3", 1)), (0.78, gain(kick(), 0.6))])


def ui_button():
    return mix((1, decay(tone(SINE, glide(420, 880, 0.012), 0.09), 0.02, attack=0.002)), (0.6, _clack(1800)))


def ui_play():
    rush = hold(band_pass(noise(0.24, "play"), glide(400, 3200, 0.2), 2), attack=0.18, release=0.05)
    return sequence([(0, rush), (0, _run(brass, "E4 A4", 0.09, 0.07)), (0.18, _chord(brass, "A3 A4 E5", 0.4)),
                     (0.18, gain(kick(), 0.7))])


def ui_reward():
    return sequence([(0, gain(_clack(2400), 2.5)), (0.03, _run(bell, "G5 E6 C6 G6", 0.055, 0.45))])


def ui_upgrade():
    rise = hold(tone(TRIANGLE, glide(260, 1100, 0.16), 0.2), attack=0.02, release=0.1)
    return sequence([(0, gain(rise, 0.3)), (0, _run(marimba, "C5 E5 G5 C6", 0.05, 0.08)),
                     (0.2, gain(bell(hertz("G6"), 0.4), 0.4))])


# Each effect with its peak in decibels: the more often one is heard, the lower it sits.
CLIPS = [
    (pistol, -7), (rifle, -9), (shot_gun, -6), (launcher, -6), (fire_thrower, -6), (flame_loop, -6), (explosion, -3),
    (player_take_hit, -3), (zombie_spawn, -9), (sector_alarm, -2), (coin_pick, -6), (hp_posion, -4),
    (gain_weapon, -2), (gain_army, -2), (sector_clear, -1), (result_success, -1), (result_fail, -2), (ui_button, -6),
    (ui_play, -2), (ui_reward, -4), (ui_upgrade, -4),
]
