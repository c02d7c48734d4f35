#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/Playback.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

class BoneAttachment;
class MeshRenderer;

struct AnimatorStateInfo
{
    /// Empty, like the hash, while nothing plays.
    std::string_view Name;
    int FullPathHash = 0;
    /// From 0 to 1 of the clip.
    float NormalizedTime = 0;

    bool IsName(std::string_view name) const { return Name == name; }
};

/// Plays the states of a controller on the MeshRenderer of its object, in game time. It has one layer, 0, and starts
/// over in the default state whenever it is enabled.
class Animator : public Component
{
public:
    float Speed = 1;

    /// Moves every running animator on, and what is attached to its bones.
    static void StepAll(float seconds);

    const Asset<AnimatorController>& GetController() const { return Controller; }
    /// Starts over in the new controller's default state.
    void SetController(Asset<AnimatorController> controller);

    /// Fades into a state, which is the current one at once. One that doesn't exist is an error in the log.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo CurrentState(int layer = 0) const;

private:
    friend class BoneAttachment;

    void OnEnable() override;
    void OnDisable() override;
    void Restart();
    bool TryPlay(int stateHash, float normalizedTime);
    void ApplyPose();

    Asset<AnimatorController> Controller;
    Playback playback_;
    std::string_view stateName_;
    float stateSpeed_ = 1;
    Handle<MeshRenderer> renderer_;
    std::vector<Handle<BoneAttachment>> attachments_;

    BOOST_DESCRIBE_CLASS(Animator, (), (Speed), (), (Controller))
};

} // namespace engine
