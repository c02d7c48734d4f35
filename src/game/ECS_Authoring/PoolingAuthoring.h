#pragma once

#include "engine/ecs/Baker.h"
#include "game/ECS_ComponentData/EffectComponentData.h"

/// An effect entity that is made ahead of time and goes into its pool at start-up.
class EffectPoolingAuthoring final : public engine::Component
{
public:
    EffectType CurrentType{};

    BOOST_DESCRIBE_CLASS(EffectPoolingAuthoring, (), (CurrentType), (), ())
};

struct EffectPoolingAuthoringBaker : engine::ecs::Baker<EffectPoolingAuthoring>
{
    void Bake(const EffectPoolingAuthoring& authoring) const
    {
        AddComponent(EffectPoolingTargetComponent{OwnEntity(), authoring.CurrentType});
    }
};
