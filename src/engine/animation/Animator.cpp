/*
 * Steps every enabled animator through its controller's states and hands the resulting pose to the
 * mesh and to the objects attached to bones. Play() and Restart() both go through TryPlay(), which
 * resolves a name hash to a clip and starts the playback; StepAll() then advances it. Enabling
 * joins the roster that StepAll() walks, and disabling leaves it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/BoneAttachment.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Roster.h"

#include <algorithm>

namespace engine
{
namespace
{

template <class Named>
const Named* FindByHash(std::span<const Named> candidates, int hash)
{
    const auto found = std::ranges::find(candidates, hash, [](const Named& named) { return NameHash(named.Name); });
    return found == candidates.end() ? nullptr : &*found;
}

} // namespace

void Animator::StepAll(float seconds)
{
    for (Animator* animator : Roster<Animator>::All())
    {
        // The two speeds multiply: 2 on the animator and 0.5 on the state play the clip at its
        // normal pace.
        animator->playback_.Advance(seconds, animator->Speed * animator->stateSpeed_);
        animator->ApplyPose();
    }
}

void Animator::SetController(Asset<AnimatorController> controller)
{
    Controller = std::move(controller);
    Restart();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    // Another layer fails before TryPlay() runs, so the current state plays on undisturbed.
    if (layer != 0 || !TryPlay(NameHash(state), normalizedTime))
        Log::Error("{}: the animator has no state {} on layer {}", Object().Path(), state, layer);
}

void Animator::Play(int stateHash, int layer, float normalizedTime)
{
    if (layer != 0 || !TryPlay(stateHash, normalizedTime))
        Log::Error("{}: the animator has no state of hash {} on layer {}", Object().Path(), stateHash, layer);
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    if (layer != 0 || stateName_.empty())
        return {};
    return {stateName_, NameHash(stateName_), playback_.NormalizedTime()};
}

void Animator::OnEnable()
{
    Roster<Animator>::Join(*this);
    renderer_ = Object().GetComponent<MeshRenderer>();
    Restart();
}

void Animator::OnDisable()
{
    Roster<Animator>::Leave(*this);
}

void Animator::Restart()
{
    // With no current clip left, the default state starts without a fade, and nothing points into
    // the previous controller's clips any more.
    playback_ = {};
    stateName_ = {};
    if (Controller && !Controller->Clips().empty())
    {
        const std::string& first = Controller->Clips().front().Name;
        TryPlay(NameHash(Controller->DefaultState.empty() ? first : Controller->DefaultState), 0);
    }
    ApplyPose();
}

bool Animator::TryPlay(int stateHash, float normalizedTime)
{
    if (!Controller)
        return false;
    // A listed state wins over a clip of the same name. A hash that matches no state is tried on
    // the clips themselves, which then loop at speed 1.
    const auto* state = FindByHash<AnimatorController::State>(Controller->States, stateHash);
    const AnimationClip* clip = FindByHash(Controller->Clips(), state ? NameHash(state->ClipName()) : stateHash);
    if (!clip)
        return false;
    // A view of the controller's or model's own string, not a copy.
    stateName_ = state ? state->Name : clip->Name;
    stateSpeed_ = state ? state->Speed : 1;
    playback_.Start(*clip, !state || state->IsLooping, normalizedTime, Controller->FadeSeconds);
    return true;
}

void Animator::ApplyPose()
{
    if (renderer_)
        renderer_->Pose = playback_.CurrentPose();
    if (!Controller || !Controller->Model)
        return;
    for (const Handle<BoneAttachment>& attachment : attachments_)
        if (attachment && attachment->Object().IsActiveInHierarchy())
            attachment->Follow(Controller->Model->Rig, playback_.CurrentPose());
}

} // namespace engine
