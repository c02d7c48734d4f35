#pragma once

#include "engine/ecs/Baker.h"
#include "framework/ECS_Sample/Scripts/SampleComponent.h"

/// With its baker, the smallest example of how scene data becomes an entity's component.
class Sample_RotateAuthoring final : public engine::Component
{
public:
    float RotateSpeed = 0;

    BOOST_DESCRIBE_CLASS(Sample_RotateAuthoring, (), (RotateSpeed), (), ())
};

struct Sample_RotateBaker : engine::ecs::Baker<Sample_RotateAuthoring>
{
    void Bake(const Sample_RotateAuthoring& authoring) const
    {
        AddComponent(Sample_RotateComponent{.RotateSpeed = authoring.RotateSpeed});
    }
};
