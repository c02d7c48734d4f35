#pragma once

#include "engine/core/Math.h"
#include "support/game/HeadlessGame.h"

#include <optional>
#include <vector>

/// Plays the game as a fair player would, with the joystick and the buttons alone: it keeps out of the horde's reach,
/// fetches what is dropped, goes after the boss, and watches no advertisements. It reacts a few times a second.
class Autopilot
{
public:
    explicit Autopilot(HeadlessGame& game) : game_(game) {}

    /// In the lobby: buys the cheapest thing that is worth having until the gold runs out. Returns how many.
    int Shop();
    void StartRun();
    /// Plays until the run ends, `isDone` holds or the time is up. Returns the seconds played.
    float Fight(
        float limitSeconds, const engine::FunctionRef<bool()>& isDone = [] { return false; });
    /// From the result screen back to the lobby. A run cut short may have ended under an advertisement that the squad
    /// walked into, which covers the screen and holds its tweens until it is closed.
    void CollectReward();

private:
    struct Threat
    {
        engine::Vec3 Position;
        float Radius;
        float Speed;
    };

    void React();
    bool AnswerPanels();
    /// Where the squad would go if nothing stood in the way; none when it may as well stay.
    std::optional<engine::Vec3> ChooseGoal() const;
    std::optional<engine::Vec3> NearestWantedItem() const;
    void SurveyThreats();
    float Danger(engine::Vec3 place, float secondsAhead) const;
    /// Cornered, it weighs no danger.
    engine::Vec3 ChooseDirection(engine::Vec3 wanted, bool isCornered) const;

    HeadlessGame& game_;
    engine::Vec3 squad_;
    engine::Vec3 direction_;
    std::vector<Threat> threats_;
    /// Where it is going, the nearest that it has come there, and how long ago.
    engine::Vec3 goal_;
    float nearest_ = 0;
    float stillSeconds_ = 0;
};
