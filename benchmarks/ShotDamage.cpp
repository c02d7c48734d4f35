#include "Figures.h"
#include "engine/core/Reflection.h"
#include "game/scene/UIManager.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace
{

constexpr std::array FramesPerSecond{10, 15, 20, 24, 30, 45, 50, 60, 120, 240};
/// Within the range of every weapon, flames included.
constexpr float Distance = 5;

/// The most that one shot of a weapon deals at some frame rate, over the least at another.
double DamageSpread(HeadlessGame& game, WeaponDetailType weapon)
{
    std::vector<float> wounds;
    for (const int rate : FramesPerSecond)
    {
        game.FrameSeconds = 1.0f / static_cast<float>(rate);
        wounds.push_back(Battlefield::WoundsOfOneShot(game, weapon, Distance));
    }
    const auto [least, most] = std::ranges::minmax(wounds);
    return least > 0 ? most / least : std::numeric_limits<double>::infinity();
}

const Scenario ShotDamage("shot_damage", [] {
    HeadlessGame game;
    game.LaunchToLobby();
    game.Tap("PlayButton");
    game.Run(0.1f);
    // The measurement outlasts a run.
    UIManager::Instance()->OnTimerControl(false);
    double worst = 1;
    for (int kind = 1; kind <= 10; ++kind)
    {
        const auto weapon = static_cast<WeaponDetailType>(kind);
        const double spread = DamageSpread(game, weapon);
        Report(fmt::format("shot_damage_spread_{}", engine::EnumName(weapon)), spread, "x");
        worst = std::max(worst, spread);
    }
    Report("shot_damage_spread", worst, "x", {1, 1});
});

} // namespace
