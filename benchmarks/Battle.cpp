#include "Allocations.h"
#include "DetourBaseline.h"
#include "Figures.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/UIManager.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace engine;

namespace
{

/// Long enough for the horde to leave its spawn areas and close in.
constexpr int WarmUpFrames = 600;
constexpr int MeasuredFrames = 1200;

/// Four soldiers with drum shotguns walk circles in the last sector, through a horde that its own spawner keeps full.
class Siege
{
public:
    explicit Siege(int hordeSize) : hordeSize_(hordeSize)
    {
        // On one thread, as the baseline is.
        game_.Setup.Jobs.Threads = 1;
        game_.LaunchToLobby();
        Battlefield::BuyEverything();
        game_.Step();
        game_.Tap("PlayButton");
        ++PlayerController::Instance()->CurrentUnitCount;
        PlayerController::Instance()->OnUnitChange(true);
        Battlefield::JumpToSector(LastSectorLevel);
    }

    /// Call it before each frame, outside the timing.
    void Prepare()
    {
        KeepHordeFull();
        KeepSquadArmed();
        DeclineOffers();
        WalkInCircles();
    }

    void Step() { game_.Step(); }

private:
    /// The zombies bite but do no harm, and grow no tougher.
    void KeepHordeFull() const
    {
        SectorDataInfo& sector = *ecs::World::Get().Singleton<SectorDataInfo>();
        sector.MaxZombieCount = hordeSize_;
        sector.SpawnCheckTime = 0.25f;
        sector.SpawnInterval = 1;
        sector.ZombieHpIncreaseRate = 1;
        sector.ZombieAtkIncreaseRate = 0;
    }

    /// It runs out of shells, and walks over other weapons.
    static void KeepSquadArmed()
    {
        if (Battlefield::Weapon().WeaponDataType != WeaponDetailType::SixShotGun)
            Battlefield::Equip(WeaponDetailType::SixShotGun);
    }

    /// What it picks up may bring an offer, which all but stops the game.
    static void DeclineOffers()
    {
        UIManager& ui = *UIManager::Instance();
        if (ui.Offer_ItemPanel->IsActiveSelf())
            ui.OnClickItemOfferReward(false);
        if (ui.Offer_WeaponPanel->IsActiveSelf())
            ui.OnClickWeaponOfferReward(false);
    }

    void WalkInCircles()
    {
        constexpr float RadiansPerFrame = 0.02f;
        const float angle = static_cast<float>(frame_++) * RadiansPerFrame;
        game_.PushStick({std::sin(angle), std::cos(angle)});
    }

    HeadlessGame game_;
    int hordeSize_;
    int frame_ = 0;
};

struct BattleCost
{
    /// Milliseconds.
    double Frame = 0;
    double SlowFrame = 0;
    double Detour = 0;
    double Allocations = 0;
};

Vec3 SquadPosition()
{
    return PlayerController::Instance()->Object().Position();
}

/// An offer, the end of the run or a thinned horde would make the frames cheap and the figures worthless.
void CheckFightGoesOn(int hordeSize)
{
    // A frame under an offer that was left open, or under an advertisement, barely moves the game.
    if (!GameManager::Instance()->IsPlayingGame || Time::Get().Delta() < ecs::World::FixedStep / 2)
        throw std::runtime_error("the fight has stopped");
    if (Battlefield::FlowData().ZombieCount < hordeSize * 9 / 10)
        throw std::runtime_error(fmt::format("only {} zombies are left", Battlefield::FlowData().ZombieCount));
}

BattleCost MeasureBattle(int hordeSize)
{
    Siege siege(hordeSize);
    for (int frame = 0; frame < WarmUpFrames; ++frame)
    {
        siege.Prepare();
        siege.Step();
    }

    DetourBaseline baseline(*NavigationSurface::ActiveMesh(), ecs::World::Get());
    const int killsBefore = GameManager::Instance()->GetKillCount();
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> allocations;
    // Turn by turn, so that whatever else the machine is doing slows both alike.
    for (int frame = 0; frame < MeasuredFrames; ++frame)
    {
        siege.Prepare();
        const std::size_t allocationsBefore = AllocationCount();
        const double milliseconds = Milliseconds([&] { siege.Step(); });
        allocations.push_back(static_cast<double>(AllocationCount() - allocationsBefore));
        ours.push_back(milliseconds);
        theirs.push_back(baseline.Step(SquadPosition()));
        CheckFightGoesOn(hordeSize);
    }

    const BattleCost cost{Median(ours), Percentile(ours, 0.99), Median(theirs), Median(allocations)};
    Report(fmt::format("battle_frame_{}", hordeSize), cost.Frame, "ms");
    Report(fmt::format("battle_detour_step_{}", hordeSize), cost.Detour, "ms");
    Report(fmt::format("battle_kills_{}", hordeSize), GameManager::Instance()->GetKillCount() - killsBefore, "zombies");
    return cost;
}

const Scenario Battle("battle", [] {
    const BattleCost small = MeasureBattle(300);
    const BattleCost medium = MeasureBattle(1000);
    const BattleCost large = MeasureBattle(3000);
    Report("battle_vs_detour_1000", medium.Frame / medium.Detour, "x", AtMost(0.25));
    Report("battle_p99_vs_detour_1000", medium.SlowFrame / medium.Detour, "x", AtMost(0.75));
    Report("battle_scaling", large.Frame / small.Frame, "x", AtMost(15));
    Report("allocations_per_frame", small.Allocations, "allocations", AtMost(0));
});

} // namespace
