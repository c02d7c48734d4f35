#include "engine/animation/EntityAnimator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <bit>

namespace engine
{

void EntityAnimator::Bake(ecs::Registry& registry, ecs::Entity entity) const
{
    const auto* renderer = Object().GetComponent<MeshRenderer>();
    if (!Machine || !renderer || !renderer->Model)
        throw DataError(Object().Path() + ": an EntityAnimator needs a Machine, and a MeshRenderer with a Model");
    for (const ecs::AnimationStateMachine::State& state : Machine->States())
        if (!renderer->Model->FindClip(state.Clip))
            throw DataError(Object().Path() + ": " + renderer->Model->Path() + " has no clip named " + state.Clip);

    registry.Put(entity, ecs::AnimationParameterIndex{Machine});
    registry.Put<ecs::AnimationParameterBuffer>(entity);
    registry.Put<ecs::AnimatorState>(entity);
}

} // namespace engine

namespace engine::ecs
{
namespace
{

/// How long one state takes to blend into the next.
constexpr float FadeSeconds = 0.1f;

/// From 0 to 1, and far apart for entities that were made one after the other.
float PhaseOf(Entity entity)
{
    return glm::fract(static_cast<float>(entity.Index) * std::numbers::phi_v<float>);
}

void Enter(const AnimationStateMachine::State& state, Entity entity, const Model& model, AnimatorState& animator)
{
    animator.Current = &state;
    if (const AnimationClip* clip = model.FindClip(state.Clip))
        animator.Player.Start(*clip, state.IsLooping, state.IsLooping ? PhaseOf(entity) : 0, FadeSeconds);
}

} // namespace

void AnimationSystem::Update(World& world)
{
    const float seconds = world.DeltaTime();
    world.Each<AnimatorState, AnimationParameterIndex, AnimationParameterBuffer, MeshInstance>(
        [seconds](Entity entity, AnimatorState& animator, const AnimationParameterIndex& index,
                  const AnimationParameterBuffer& parameters, MeshInstance& mesh) {
            if (!index.Machine || !mesh.Model)
                return;
            const AnimationStateMachine& machine = *index.Machine;
            const AnimationStateMachine::State* wanted = machine.FindState(parameters.Values[machine.StatePosition()]);
            if (!wanted)
                wanted = animator.Current ? animator.Current : &machine.States().front();
            if (wanted != animator.Current)
                Enter(*wanted, entity, *mesh.Model, animator);

            animator.Player.Advance(seconds, std::bit_cast<float>(parameters.Values[machine.SpeedPosition()]));
            mesh.Pose = animator.Player.CurrentPose();
        });
}

} // namespace engine::ecs
