#pragma once

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "support/engine/TestFiles.h"

#include <string_view>

/// Two yards, and between them at z = 10 a wall with a gate from x = -4 to 4, whose door spans x = -5 to 5 and is as
/// deep as the wall. A lamp post stands at (12, -10), and another at (-17.5, -5), so near the side of the yard that
/// no squad passes between them. A bench, 3.2 long, stands at (-10, -10). For the mover's tests and its figures.
class Yards
{
public:
    /// What the bake reads.
    static constexpr std::string_view Layout = R"({"Children": [
  {"Components": {"BoxCollider": {"Center": [0, -0.5, 10], "Size": [40, 1, 60]}, "NavigationGround": {}}},
  {"Position": [12, 1.5, -10], "Components": {"BoxCollider": {"Size": [0.6, 3, 0.6]}, "NavigationBlocker": {}}},
  {"Position": [-17.5, 1.5, -5], "Components": {"BoxCollider": {"Size": [0.6, 3, 0.6]}, "NavigationBlocker": {}}},
  {"Position": [-10, 1.5, -10], "Components": {"BoxCollider": {"Size": [3.2, 3, 1.2]}, "NavigationBlocker": {}}},
  {"Position": [0, 2, 10], "Components": {"BoxCollider": {"Size": [10, 4, 1]}, "NavigationGate": {}}},
  {"Position": [-12, 2, 10], "Scale": [16, 4, 1], "Components": {"BoxCollider": {}, "NavigationBlocker": {}}},
  {"Position": [12, 2, 10], "Rotation": [0, 90, 0], "Layer": "Building",
   "Components": {"BoxCollider": {"Size": [1, 4, 16]}, "NavigationBlocker": {}, "NoConcernOfTheBake": {"A": 1}}},
  {"Position": [100, 0, 0], "Components": {"BoxCollider": {"Size": [10, 1, 10]}, "NavigationGround": {}}}
]})";
    /// The running scene's objects, with commas between them: its surface, the squad's mover "Squad" and the door
    /// "Door", closed.
    static constexpr std::string_view Objects =
        R"({"Components": {"NavigationSurface": {"Mesh": "yards.navigation"}}},
           {"Name": "Squad", "Components": {"NavigationMover": {}}},
           {"Name": "Door", "Position": [0, 2, 10],
            "Components": {"BoxCollider": {"Size": [10, 4, 1]}, "NavigationGate": {}}})";

    /// Bakes the layout into `files` as "yards.navigation", and registers what the scene needs in `types`.
    static void Bake(const TempDirectory& files, engine::ComponentTypes& types);

    /// The yards on their own, with their own scene.
    Yards();

    engine::NavigationMover& Mover() const { return *mover_; }
    engine::SceneObject& Door() const { return *door_; }
    engine::Asset<engine::NavigationMesh> Mesh() const;

private:
    TempDirectory files_;
    engine::Application application_;
    engine::Time time_;
    engine::Assets assets_{{files_.Path(), BuiltAssetDirectory()}};
    engine::ComponentTypes types_;
    engine::Scene scene_;
    engine::NavigationMover* mover_ = nullptr;
    engine::Handle<engine::SceneObject> door_;
};
