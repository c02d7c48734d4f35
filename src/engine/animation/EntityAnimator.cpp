/*
 * Animates entities by state machine. Bake() checks an object's clips and puts the components on
 * its entity; AnimationSystem then reads the state parameter each update, enters a new state if it
 * changed, advances the entity's playback and copies the pose to its mesh. The current state is
 * kept as a pointer into the machine's own list.
 */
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
    const auto requireClip = [&](const std::string& name) {
        if (!renderer->Model->FindClip(name))
            throw DataError(Object().Path() + ": " + renderer->Model->Path() + " has no clip named " + name);
    };
    for (const ecs::AnimationStateMachine::State& state : Machine->States())
        requireClip(state.Clip);
    if (Machine->Opening())
        requireClip(Machine->Opening()->Clip);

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
    // Multiples of the golden ratio spread evenly: indices 1, 2 and 3 give about 0.62, 0.24 and
    // 0.85.
    return glm::fract(static_cast<float>(entity.Index) * std::numbers::phi_v<float>);
}

/// Strikes the machine's opening pose, if it has one. Returns the seconds that blending out of it takes.
float Open(const AnimationStateMachine& machine, const Model& model, Playback& player)
{
    const AnimationClip* clip = machine.Opening() ? model.FindClip(machine.Opening()->Clip) : nullptr;
    if (!clip)
        return 0;
    // The Start() that follows in Enter() turns this moment into the one being faded out, so the
    // opening clip is held at its beginning and never advances.
    player.Start(*clip, false, 0, 0);
    return machine.Opening()->Seconds;
}

void Enter(const AnimationStateMachine& machine, const AnimationStateMachine::State& state, Entity entity,
           const Model& model, AnimatorState& animator)
{
    // Must run before Current is set, since a null Current marks the entity's first state. Without
    // an opening the fade is 0 and the first clip shows at once.
    const float fadeSeconds = animator.Current ? FadeSeconds : Open(machine, model, animator.Player);
    animator.Current = &state;
    // A clip that doesn't loop has to be seen from its beginning, so it gets no phase.
    if (const AnimationClip* clip = model.FindClip(state.Clip))
        animator.Player.Start(*clip, state.IsLooping, state.IsLooping ? PhaseOf(entity) : 0, fadeSeconds);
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
            // A value that leads nowhere keeps the current state, or picks the first one on the
            // first update.
            if (!wanted)
                wanted = animator.Current ? animator.Current : &machine.States().front();
            // Setting the same value again doesn't restart the clip.
            if (wanted != animator.Current)
                Enter(machine, *wanted, entity, *mesh.Model, animator);

            // The buffer holds ints, so the speed's bits are reinterpreted, not converted. A speed
            // still at its initial zero holds the clip still while a fade goes on.
            animator.Player.Advance(seconds, std::bit_cast<float>(parameters.Values[machine.SpeedPosition()]));
            mesh.Pose = animator.Player.CurrentPose();
        });
}

} // namespace engine::ecs
