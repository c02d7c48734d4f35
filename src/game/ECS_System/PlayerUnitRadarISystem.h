#pragma once

#include "game/ECS_System/TunedSystem.h"

/// Pulses each radar: it swells to the range of the weapon, stays there a while and starts over. Once it has found a
/// target it shrinks to nothing for the rest of the cycle. It runs in the fixed step after the trigger system, so that
/// the radar swells by as little before each physics step at any frame rate, and meets the nearer of two zombies first.
class PlayerUnitRadarISystem : public TunedSystem
{
private:
    void Work(engine::ecs::World& world) override;
};
