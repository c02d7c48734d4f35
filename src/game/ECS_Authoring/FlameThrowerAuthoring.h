/*
 * Marks an object as a flame volume: the authoring class has no fields, and the baker adds two
 * components without authored values.
 */
#pragma once

#include "engine/ecs/Baker.h"
#include "game/ECS_ComponentData/EffectComponentData.h"

/// A soldier's flame volume.
class FlameThrowerAuthoring final : public engine::Component
{
};

struct FlameThrowerBaker : engine::ecs::Baker<FlameThrowerAuthoring>
{
    void Bake(const FlameThrowerAuthoring&) const
    {
        AddComponent<FlameThrowerComponent>();
        AddComponent<FlameThrowerTag>();
    }
};
