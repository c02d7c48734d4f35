#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs
{

class Registry;

/// An entity's placement under its Parent, or in the world when it has none.
struct LocalTransform
{
    Vec3 Position{};
    float Scale = 1;
    Quat Rotation{};

    Vec3 TransformPoint(Vec3 point) const { return Position + Rotation * (point * Scale); }
    Mat4 Matrix() const { return Compose(Position, Rotation, Vec3(Scale)); }

    BOOST_DESCRIBE_CLASS(LocalTransform, (), (Position, Scale, Rotation), (), ())
};

/// Makes an entity move with another. Nothing else is inherited: each is enabled and destroyed on its own.
struct Parent
{
    Entity Value;

    BOOST_DESCRIBE_CLASS(Parent, (), (Value), (), ())
};

/// Where an entity with a LocalTransform is in the world at this moment.
LocalTransform WorldTransform(Registry& registry, Entity entity);

} // namespace engine::ecs
