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

/// A fight at the start of a run, with the run's clock stopped, since the measurements outlast a run.
void StartFight(HeadlessGame& game)
{
    game.LaunchToLobby();
    game.Tap("PlayButton");
    game.Run(0.1f);
    UIManager::Instance()->OnTimerControl(false);
}

/// The most that a weapon deals at some frame rate, over the least at another.
template <class Measure>
double Spread(HeadlessGame& game, Measure&& measure)
{
    std::vector<float> wounds;
    for (const int rate : FramesPerSecond)
    {
        game.FrameSeconds = 1.0f / static_cast<float>(rate);
        wounds.push_back(measure());
    }
    const auto [least, most] = std::ranges::minmax(wounds);
    return least > 0 ? most / least : std::numeric_limits<double>::infinity();
}

/// Reports the spread of each weapon, and the worst of them against the budget.
template <class Measure>
void ReportSpreads(std::string_view figure, Budget budget, Measure&& measure)
{
    HeadlessGame game;
    StartFight(game);
    double worst = 1;
    for (int kind = 1; kind <= 10; ++kind)
    {
        const auto weapon = static_cast<WeaponDetailType>(kind);
        const double spread = Spread(game, [&] { return measure(game, weapon); });
        Report(fmt::format("{}_{}", figure, engine::EnumName(weapon)), spread, "x");
        worst = std::max(worst, spread);
    }
    Report(figure, worst, "x", budget);
}

const Scenario ShotDamage("shot_damage", [] {
    ReportSpreads("shot_damage_spread", {1, 1}, [](HeadlessGame& game, WeaponDetailType weapon) {
        return Battlefield::WoundsOfOneShot(game, weapon, Distance);
    });
});

/// From the first shot on.
constexpr float FireSeconds = 10;

const Scenario FireDamage("fire_damage", [] {
    ReportSpreads("fire_damage_spread", AtMost(1.02), [](HeadlessGame& game, WeaponDetailType weapon) {
        return Battlefield::WoundsOfSteadyFire(game, weapon, Distance, FireSeconds);
    });
});

} // namespace
