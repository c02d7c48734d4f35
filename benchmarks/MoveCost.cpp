#include "Figures.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "support/game/HeadlessGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

using namespace engine;

namespace
{

constexpr int Trials = 300;
/// A second of pushing at 60 frames a second, from the same start each trial.
constexpr int FramesPerTrial = 60;
/// Six units a second.
constexpr float Stride = 0.1f;

/// A place in the city and the way that the squad is pushed from there.
struct Push
{
    std::string_view Name;
    Vec3 Start;
    Vec3 Direction;
};

/// In the high street, the park and the passage between them, where the park's first lantern stands at (13.5, 136.5),
/// and at the gate into sector 6, closed while the run is in sector 4.
constexpr std::array Pushes{
    Push{"open", {0, 0, 130}, {0, 0, 1}},          Push{"along_wall", {6, 0, 115}, {0.7071f, 0, 0.7071f}},
    Push{"into_wall", {6, 0, 115}, {1, 0, 0}},     Push{"round_lamp", {9, 0, 136.5f}, {1, 0, 0}},
    Push{"closed_gate", {147, 0, 200}, {0, 0, 1}},
};

/// Milliseconds for one trial of Moves, the walk's own.
double MoveMilliseconds(NavigationMover& mover, const Push& push)
{
    mover.SetEnabled(false);
    mover.Object().SetPosition(push.Start);
    mover.SetEnabled(true);
    return Milliseconds([&] {
        for (int frame = 0; frame < FramesPerTrial; ++frame)
            mover.Move(push.Direction * Stride);
    });
}

/// The same for the mesh's bare slide over the same strides, from where the last one ended.
double SlideMilliseconds(const NavigationMesh& mesh, const Push& push)
{
    Vec3 position = push.Start;
    return Milliseconds([&] {
        for (int frame = 0; frame < FramesPerTrial; ++frame)
            position = mesh.Slide(position, position + push.Direction * Stride);
    });
}

const Scenario MoveCost("move_cost", [] {
    HeadlessGame game;
    game.LaunchToLobby();
    game.Tap("PlayButton");
    PlayerController& squad = *PlayerController::Instance();
    // The whole squad, whose bodies the mover places, with the gate to the park open and the next ones closed.
    squad.CurrentUnitCount = static_cast<int>(squad.PlayerUnits.size());
    squad.OnUnitChange(false);
    GameManager::Instance()->SectorSetting(3);
    game.Run(1);
    NavigationMover& mover = *squad.PlayerAgent;
    mover.Object().SetEulerAngles({0, 90, 0});
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();

    double worst = 0;
    for (const Push& push : Pushes)
    {
        // Turn by turn, so that whatever else the machine is doing slows both alike.
        std::vector<double> slides;
        std::vector<double> moves;
        for (int trial = 0; trial < Trials; ++trial)
        {
            slides.push_back(SlideMilliseconds(*mesh, push));
            moves.push_back(MoveMilliseconds(mover, push));
        }
        const double ratio = Median(moves) / Median(slides);
        Report(fmt::format("move_us_{}", push.Name), Median(moves) * 1000 / FramesPerTrial, "us");
        Report(fmt::format("move_cost_vs_mesh_slide_{}", push.Name), ratio, "x");
        worst = std::max(worst, ratio);
    }
    Report("move_cost_vs_mesh_slide", worst, "x", AtMost(5));
});

} // namespace
