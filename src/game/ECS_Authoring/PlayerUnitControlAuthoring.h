/*
 * Ties the parts of one soldier together: the scene points at three objects, and the baker stores
 * their entities beside the soldier's index in a single component.
 */
#pragma once

#include "engine/ecs/Baker.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"

/// Names one soldier's body, radar and flame volume.
class PlayerUnitControlAuthoring final : public engine::Component
{
public:
    int UnitIndex = 0;
    engine::Handle<engine::SceneObject> UnitAction;
    engine::Handle<engine::SceneObject> UnitRadar;
    engine::Handle<engine::SceneObject> FlameTrigger;

    BOOST_DESCRIBE_CLASS(PlayerUnitControlAuthoring, (), (UnitIndex, UnitAction, UnitRadar, FlameTrigger), (), ())
};

struct PlayerUnitControlBaker : engine::ecs::Baker<PlayerUnitControlAuthoring>
{
    void Bake(const PlayerUnitControlAuthoring& authoring) const
    {
        // UnitAction becomes Unit and UnitRadar becomes Radar. The strings repeat the authoring
        // fields' names, not the component's, so they have to follow a rename there.
        AddComponent(UnitControlComponent{
            .UnitIndex = authoring.UnitIndex,
            .Unit = EntityOf(authoring.UnitAction, "UnitAction"),
            .Radar = EntityOf(authoring.UnitRadar, "UnitRadar"),
            .FlameTrigger = EntityOf(authoring.FlameTrigger, "FlameTrigger"),
        });
    }
};
