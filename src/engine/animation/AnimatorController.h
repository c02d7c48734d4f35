#pragma once

#include "engine/render/Model.h"
#include "engine/storage/Assets.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace engine
{

/// The states that an Animator can be in. Every clip of the model is a looping state of the same name.
struct AnimatorController
{
    struct State
    {
        std::string Name;
        /// Empty for the clip that is named like the state.
        std::string Clip{};
        /// A state that doesn't loop holds its last moment.
        bool IsLooping = true;
        float Speed = 1;

        const std::string& ClipName() const { return Clip.empty() ? Name : Clip; }

        BOOST_DESCRIBE_CLASS(State, (), (Name, Clip, IsLooping, Speed), (), ())
    };

    Asset<engine::Model> Model;
    /// Empty for the first clip.
    std::string DefaultState{};
    /// How long one state takes to blend into the next.
    float FadeSeconds = 0.12f;
    /// Further states, and those that differ from their clip's own.
    std::vector<State> States{};

    std::span<const AnimationClip> Clips() const { return Model ? Model->Clips : std::span<const AnimationClip>(); }
    /// Whether Animator::Play() can play it.
    bool HasState(std::string_view name) const
    {
        return std::ranges::count(States, name, &State::Name) > 0 || (Model && Model->FindClip(name));
    }

    BOOST_DESCRIBE_CLASS(AnimatorController, (), (Model, DefaultState, FadeSeconds, States), (), ())
};

/// Also checks that the clips and the default state exist.
void Read(const DataNode& node, AnimatorController& controller);

} // namespace engine
