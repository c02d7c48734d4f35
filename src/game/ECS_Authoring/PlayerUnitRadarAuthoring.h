/*
 * Links a radar volume to its soldier, the opposite direction to PlayerUnitControlAuthoring, which
 * points from the soldier to the radar.
 */
#pragma once

#include "engine/ecs/Baker.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"

/// The volume that finds targets for the soldier `ActionUnit`.
class PlayerUnitRadarAuthoring final : public engine::Component
{
public:
    engine::Handle<engine::SceneObject> ActionUnit;

    BOOST_DESCRIBE_CLASS(PlayerUnitRadarAuthoring, (), (ActionUnit), (), ())
};

struct PlayerUnitRadarBaker : engine::ecs::Baker<PlayerUnitRadarAuthoring>
{
    void Bake(const PlayerUnitRadarAuthoring& authoring) const
    {
        // Only the link is authored; anything else in the component keeps its default.
        AddComponent(UnitRadarComponent{.PlayerUnit = EntityOf(authoring.ActionUnit, "ActionUnit")});
    }
};
