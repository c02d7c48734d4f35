"""The two pieces of music, each a seamless loop.

Parts are written on a grid of steps, with "|" between bars for the eye only. In a melody "-" holds the note before
and "." rests. A figure is a melody that follows the chords: its notes are 1, 3, 5 and 8, the chord's root, third,
fifth and octave. In a drum pattern "X" is an accent and "x" a soft stroke.
"""

from functools import cache

from . import instruments as band
from .synth import add_into, echo, hertz, length_of, saturate, wrapped

BEATS_PER_BAR = 4
STROKES = {"X": 1.0, "x": 0.5}


def _notes(text):
    """Yields (first step, steps held, token) for each note of a melody or figure."""
    tokens = text.replace("|", " ").split()
    for step, token in enumerate(tokens):
        if token not in "-.":
            end = step + 1
            while end < len(tokens) and tokens[end] == "-":
                end += 1
            yield step, end - step, token


def _chord_tone(chord, degree, octave):
    """`chord` is written like "F" or "Am". Roots stay between F and the E above it, so that a part doesn't leap."""
    root = chord.removesuffix("m")
    interval = {"1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7, "8": 12}[degree]
    return hertz(f"{root}{octave + (root[0] in 'CDE')}", interval)


@cache
def _echoing(instrument, delay):
    return cache(lambda pitch, seconds: echo(instrument(pitch, seconds), delay, 0.28, repeats=2))


class Song:
    """A track of one chord a bar, which parts are played into. `bars` arguments are ranges counted from 0."""

    def __init__(self, tempo, chords):
        self.bar_seconds = BEATS_PER_BAR * 60 / tempo
        self.chords = chords.split()
        self.track = []

    def melody(self, instrument, level, first_bar, text, transpose=0):
        """Eight steps a bar, with an echo a dotted step behind."""
        step = self.bar_seconds / 8
        voice = _echoing(instrument, step * 1.5)
        for start, held, note in _notes(text):
            self._play(voice(hertz(note, transpose), held * step), level, first_bar + start / 8)

    def figure(self, instrument, level, bars, octave, text):
        """One bar, repeated. Several degrees written together, as in "135", sound together."""
        steps = len(text.split())
        for bar in bars:
            for start, held, degrees in _notes(text):
                for degree in degrees:
                    pitch = _chord_tone(self.chords[bar], degree, octave)
                    self._play(instrument(pitch, held * self.bar_seconds / steps), level, bar + start / steps)

    def drum(self, instrument, level, bars, pattern):
        for bar in bars:
            for step, stroke in enumerate(pattern):
                if stroke in STROKES:
                    self._play(instrument(), level * STROKES[stroke], bar + step / len(pattern))

    def loop(self):
        return saturate(wrapped(self.track, len(self.chords) * self.bar_seconds), 0.7)

    def _play(self, signal, level, bar):
        add_into(self.track, signal, length_of(bar * self.bar_seconds), level)


def music_lobby():
    """An easy stroll in C major: a tune on the marimba, answered by bells."""
    song = Song(104, "C Am F G  C Am Dm G  F G Em Am  F G C G")
    whole, answer = range(16), range(8, 16)
    song.melody(band.marimba, 0.42, 0, """
        E5 - G5 E5 . C5 D5 E5 | C5 - A4 - . . A4 C5 | F5 - A5 F5 . C5 D5 F5 | D5 - - - . G4 B4 D5 |
        E5 - G5 E5 . C5 D5 E5 | A5 - G5 E5 . C5 . E5 | F5 - E5 D5 . A4 C5 D5 | B4 - G4 - . . . . """)
    tune = """
        A5 - - G5 F5 - C5 - | G5 - - F5 D5 - B4 - | E5 - G5 - B5 - G5 - | A5 - - - E5 - . . |
        F5 - A5 - C6 - A5 - | G5 - D5 - F5 - E5 D5 | C5 - - - . E5 G5 E5 | D5 - - - . G4 B4 D5 """
    song.melody(band.marimba, 0.3, 8, tune, transpose=-12)
    song.melody(band.bell, 0.26, 8, tune)
    song.figure(band.round_bass, 0.28, whole, 1, "8 - - 8 . . 5 - 8 - . . 5 - 3 5")
    song.figure(band.pluck, 0.12, whole, 3, ". 135 . 135 . 135 . 135")
    song.figure(band.pad, 0.06, answer, 3, "135")
    song.drum(band.kick, 0.34, whole, "X.....x.X.......")
    song.drum(band.clap, 0.6, whole, "....X.......X...")
    song.drum(band.hat, 0.2, whole, "x.X.x.X.x.X.x.Xx")
    song.drum(band.tom, 0.25, (7, 15), "..........x.xxXx")
    song.drum(band.cymbal, 0.08, (0, 8), "X")
    return song.loop()


def music_battle():
    """A chase in A minor: a verse, a chorus, a quieter stretch that rests the ear, and the chorus again."""
    verse, chorus, breather = "Am Am F G  Am Am F E ", "F G Am Am  F G E E ", "Dm Am Dm Am  Dm F E E "
    song = Song(140, verse + chorus + breather + chorus)
    choruses = [*range(8, 16), *range(24, 32)]
    driving = [*range(8), *choruses]
    song.melody(band.lead, 0.24, 0, """
        A4 - . A4 C5 - A4 E5 | - - D5 C5 B4 - C5 - | A4 - . A4 C5 - A4 F5 | - - E5 D5 B4 - G4 - |
        A4 - . A4 C5 - A4 E5 | - - G5 E5 D5 - C5 - | F5 - E5 C5 - A4 C5 - | B4 - - - G#4 - B4 - """)
    refrain = """
        C5 - - F5 - - A5 - | G5 - - D5 - - G5 F5 | E5 - - C5 - - E5 - | A5 - - - . A5 G5 E5 |
        F5 - - C5 - - F5 A5 | B5 - - G5 - - D5 - | E5 - - G#5 - - B5 - | G#5 - E5 - D5 - B4 - """
    song.melody(band.lead, 0.23, 8, refrain)
    song.melody(band.lead, 0.21, 24, refrain)
    song.melody(band.brass, 0.2, 24, refrain, transpose=-12)
    song.melody(band.marimba, 0.34, 16, """
        D5 . F5 . A5 - F5 D5 | E5 - C5 - A4 - . . | D5 . F5 . A5 - G5 F5 | E5 - - - . . . . |
        D5 . F5 . A5 - F5 D5 | C5 . F5 . A5 - C6 - | B5 - G#5 - E5 - G#5 - | B5 - - - . . . . """)
    song.figure(band.driving_bass, 0.21, driving, 1, "1 - 8 1 1 - 8 - 1 - 8 1 1 - 5 8")
    song.figure(band.driving_bass, 0.2, range(16, 24), 1, "1 - - 1 - - 8 .")
    song.figure(band.pluck, 0.13, [*choruses, *range(20, 24)], 3, "1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5")
    song.figure(band.brass, 0.075, range(8), 3, "135 . . 135 . . 135 .")
    song.figure(band.pad, 0.065, range(8, 32), 3, "135")
    song.drum(band.kick, 0.42, driving, "X...X...X...X...")
    song.drum(band.kick, 0.4, range(16, 24), "X.....X.........")
    song.drum(band.snare, 0.34, driving, "....X.......X...")
    song.drum(band.clap, 0.55, range(16, 23), "........X.......")
    song.drum(band.snare, 0.26, [23], "x.x.x.x.xxxxXXXX")
    song.drum(band.hat, 0.22, range(32), "x.X.x.Xxx.X.x.Xx")
    song.drum(band.tom, 0.32, (7, 15, 31), "..........Xx.xXX")
    song.drum(band.cymbal, 0.13, (0, 8, 16, 24), "X")
    return song.loop()


# Each piece with its peak in decibels.
CLIPS = [(music_lobby, -3), (music_battle, -3)]
