"""The city's models: the pieces that assets/scenes/city/ places, and the painted ground of each sector.

The sun's shadows are baked into the ground from those scene files, so it is rebuilt when they change.
"""

from kit import Mesh, write_model

from . import buildings, cordon, districts, furniture, plants, stadium, vehicles, works
from .ground import Ground
from .shadows import Survey

CATALOGUES = (buildings, cordon, furniture, plants, stadium, vehicles, works)


def build(output_dir):
    directory = output_dir / "city"
    models = {name: mesh for catalogue in CATALOGUES for name, mesh in catalogue.models().items()}
    for name, mesh in models.items():
        write_model(directory / f"{name}.glb", _grounded(mesh))

    survey = Survey(models)
    for sector, paint in enumerate(districts.ROUTE, start=1):
        ground = Ground(seed=sector)
        paint(ground)
        for name, piece in ground.pieces(survey.shadows_in(f"Sector{sector}")).items():
            write_model(directory / paint.__name__ / f"{name}.glb", piece)


def _grounded(mesh):
    """Drops the faces that it stands on, and darkens it towards its foot, unless it shines all over."""
    seen = (face for face in mesh.faces if any(y > 0.01 for _, y, _ in face.points) or not face.looks_to(["bottom"]))
    lit = all(face.glows for face in mesh.faces)
    return mesh if lit else Mesh(seen).shaded(0.2, low=0, high=1.2)
