#pragma once

#include "engine/animation/AnimationParameters.h"
#include "engine/animation/Playback.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"

namespace engine
{

/// Authoring: the entity baked from this object has its model animated by a state machine.
class EntityAnimator : public Component
{
public:
    Asset<ecs::AnimationStateMachine> Machine;

    /// Adds an AnimationParameterIndex, an AnimationParameterBuffer and an AnimatorState. Throws a DataError when the
    /// model of the object's MeshRenderer lacks one of the machine's clips.
    void Bake(ecs::Registry& registry, ecs::Entity entity) const;

private:
    BOOST_DESCRIBE_CLASS(EntityAnimator, (), (Machine), (), ())
};

} // namespace engine

namespace engine::ecs
{

/// Where an entity is in its state machine.
struct AnimatorState
{
    /// Null until the first update.
    const AnimationStateMachine::State* Current = nullptr;
    Playback Player;

    BOOST_DESCRIBE_CLASS(AnimatorState, (), (), (), ())
};

/// Runs the state machines and poses the entities' meshes. It belongs after the systems that set parameters.
class AnimationSystem : public System
{
public:
    void Update(World& world) override;
};

} // namespace engine::ecs
