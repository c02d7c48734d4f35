#pragma once

#include "engine/ecs/World.h"

/// Hands the frame's hardest hit to the squad, and keeps the soldiers' entities in step with the soldiers on screen.
class PlayerUnitControlSystem : public engine::ecs::System
{
public:
    /// Asks for the soldiers' entities to be enabled as their scene objects are, or with `isShutDown` for none to be.
    /// Of several requests before the next update the last one holds.
    void OnChangeUnit(bool isShutDown)
    {
        UnitShutDown = isShutDown;
        UnitChangeSwitch = true;
    }

    void Update(engine::ecs::World& world) override;

private:
    static void ApplyHardestHit(engine::ecs::World& world);
    void ChangeUnits(engine::ecs::World& world);

    bool UnitChangeSwitch = false;
    bool UnitShutDown = false;
};
