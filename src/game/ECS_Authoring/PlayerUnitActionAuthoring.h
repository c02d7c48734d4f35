/*
 * Bakes a soldier's body into a component with its index and its own entity.
 */
#pragma once

#include "engine/ecs/Baker.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"

/// A soldier's body in the battle.
class PlayerUnitActionAuthoring final : public engine::Component
{
public:
    int UnitIndex = 0;

    BOOST_DESCRIBE_CLASS(PlayerUnitActionAuthoring, (), (UnitIndex), (), ())
};

struct PlayerUnitActionBaker : engine::ecs::Baker<PlayerUnitActionAuthoring>
{
    void Bake(const PlayerUnitActionAuthoring& authoring) const
    {
        // CurrentEntity lets code that holds only the component tell whose it is. TargetEntity
        // starts out empty: no target is authored.
        AddComponent(
            UnitActionComponent{.UnitIndex = authoring.UnitIndex, .CurrentEntity = OwnEntity(), .TargetEntity = {}});
    }
};
