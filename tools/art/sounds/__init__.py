"""The game's sound effects and music, synthesised from nothing."""

from concurrent.futures import ProcessPoolExecutor

from . import effects, music
from .synth import write_wav


def _write_clip(output_dir, make, peak):
    write_wav(output_dir / f"{make.__name__}.wav", make(), peak)


def build(output_dir):
    """Writes every clip into `output_dir`. The music goes first because it takes longest."""
    with ProcessPoolExecutor(max_workers=3) as pool:
        jobs = [pool.submit(_write_clip, output_dir, make, peak) for make, peak in music.CLIPS + effects.CLIPS]
        for job in jobs:
            job.result()
