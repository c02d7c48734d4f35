#include "Figures.h"
#include "engine/backend/Mixer.h"
#include "engine/backend/Presenter.h"
#include "engine/backend/Window.h"
#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/render/Screen.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/scene/PlayerController.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"
#include "support/game/WindowedGame.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace
{

constexpr int HordeSize = 150;
constexpr int MeasuredFrames = 300;
constexpr int DowntownSector = 8;

/// The game in a window of this process, so that a scenario can stage what it shows.
class Stage
{
public:
    Stage() : window_(display_, "Benchmark", glm::ivec2(Screen::DefaultWidth, Screen::DefaultHeight))
    {
        game_.LaunchToLobby();
        presenter_.emplace();
    }

    HeadlessGame& Game() { return game_; }

    void ShowFrame()
    {
        game_.Step();
        mixer_.Update();
        presenter_->Draw();
        gl::Finish();
        window_.Swap();
    }

private:
    Display display_;
    Window window_;
    HeadlessGame game_;
    std::optional<Presenter> presenter_;
    Mixer mixer_;
};

struct FrameCost
{
    double MedianMilliseconds = 0;
    int MostDrawCalls = 0;
};

/// The last sector's kinds in its own proportions, harmless and tireless, in rows ahead of the squad.
void PlaceHorde()
{
    constexpr int Columns = 10;
    constexpr float Spacing = 1.4f;
    // With all their room, so many would spill over the edges of the picture.
    constexpr float RoomShare = 0.6f;
    ecs::Buffer<ZombieEntityBuffer> kinds;
    ecs::World::Get().Each<const SpawnGroupComponent, const ecs::Buffer<ZombieEntityBuffer>>(
        [&](const SpawnGroupComponent& group, const ecs::Buffer<ZombieEntityBuffer>& zombies) {
            if (group.SpawnGroupLevel == LastSectorLevel)
                kinds = zombies;
        });

    Battlefield::Clear();
    const SceneObject& squad = PlayerController::Instance()->Object();
    RandomStream random(1);
    for (int i = 0; i < HordeSize; ++i)
    {
        std::size_t kind = 0;
        for (float roll = random.Fraction(); kind + 1 < kinds.size() && (roll -= kinds[kind].CreateRate) > 0;)
            ++kind;
        const Vec3 offset = Vec3(i % Columns - Columns / 2, 0, 2 + i / Columns) * Spacing;
        const ecs::Entity zombie = Battlefield::Place({.Position = squad.Position() + squad.Rotation() * offset,
                                                       .Health = 1e9f,
                                                       .Speed = 3,
                                                       .Template = kinds.at(kind).EntityPrefab});
        ecs::World::Get().Require<AgentShape>(zombie).Radius *= RoomShare;
    }
}

int CountZombiesInView(DrawList& list)
{
    list.Collect();
    return static_cast<int>(std::ranges::count_if(
        list.Opaque, [](const MeshDraw& mesh) { return mesh.Model->Path().starts_with("models/zombies/"); }));
}

void WalkIntoEmptySector(HeadlessGame& game, int sector)
{
    Battlefield::JumpToSector(sector);
    Battlefield::Clear();
    game.PushStick({0, 1});
    game.Run(1.5f);
    game.ReleaseStick();
}

FrameCost ShellHorde(Stage& stage)
{
    PlaceHorde();
    stage.Game().Run(2);
    Battlefield::Equip(WeaponDetailType::SpeedLauncher);

    std::vector<double> times;
    int mostDrawCalls = 0;
    DrawList list;
    for (int frame = 0; frame < MeasuredFrames; ++frame)
    {
        gl::TakeDrawCallCount();
        times.push_back(Milliseconds([&] { stage.ShowFrame(); }));
        mostDrawCalls = std::max(mostDrawCalls, gl::TakeDrawCallCount());
        if (const int inView = CountZombiesInView(list); inView != HordeSize)
            throw std::runtime_error(std::to_string(inView) + " zombies are in view");
    }
    return {Median(times), mostDrawCalls};
}

/// Whole frames, from the step to the display, in which four soldiers shell a horde: among the towers of downtown and
/// in the last sector, whichever is worse. Every sector on the way is drawn, and so takes its share of memory.
const Scenario Horde("drawing", [] {
    const VirtualDisplay display;
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Stage stage;
    Battlefield::BuyEverything();
    stage.ShowFrame();
    stage.Game().Tap("PlayButton");
    ++PlayerController::Instance()->CurrentUnitCount;
    PlayerController::Instance()->OnUnitChange(true);

    FrameCost worst;
    for (int sector = 1; sector <= LastSectorLevel; ++sector)
    {
        WalkIntoEmptySector(stage.Game(), sector);
        stage.ShowFrame();
        if (sector != DowntownSector && sector != LastSectorLevel)
            continue;
        const FrameCost cost = ShellHorde(stage);
        worst.MedianMilliseconds = std::max(worst.MedianMilliseconds, cost.MedianMilliseconds);
        worst.MostDrawCalls = std::max(worst.MostDrawCalls, cost.MostDrawCalls);
    }
    Report("draw_calls_150", worst.MostDrawCalls, "calls", AtMost(80));
    Report("frame_ms_150", worst.MedianMilliseconds, "ms", AtMost(33));
    Report("window_rss_mb", ResidentMegabytes(getpid(), "VmHWM"), "MB", AtMost(300));
});

/// From starting the executable to its first picture on the display.
const Scenario Launch("launch", [] {
    constexpr int Launches = 5;
    std::vector<double> times;
    for (int launch = 0; launch < Launches; ++launch)
    {
        WindowedGame game;
        times.push_back(Milliseconds([&] { game.Launch(); }));
    }
    Report("launch_ms", Median(times), "ms", AtMost(500));
});

} // namespace
