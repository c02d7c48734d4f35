#pragma once

#include "engine/core/Reflection.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ecs
{

/// A pose that a new entity starts in, and blends out of into its first state.
struct AnimationEntrance
{
    std::string Clip;
    float Seconds = 0;

    BOOST_DESCRIBE_CLASS(AnimationEntrance, (), (Clip, Seconds), (), ())
};

/// Picks the clip that an entity plays from its parameters. Clips go by name, so many models can share one machine.
class AnimationStateMachine
{
public:
    static constexpr std::size_t MostParameters = 4;

    struct State
    {
        std::string Clip;
        /// The value of the state parameter that leads here, from any state.
        int Value = 0;
        /// A looping clip starts at a different moment on each entity, so that a crowd is out of step.
        bool IsLooping = true;

        BOOST_DESCRIBE_CLASS(State, (), (Clip, Value, IsLooping), (), ())
    };

    static AnimationStateMachine Load(const std::string& path);

    const std::string& Path() const { return path_; }
    /// An entity starts in the first.
    const std::vector<State>& States() const { return states_; }
    /// The state that this value of the state parameter leads to, or null when it changes nothing.
    const State* FindState(int value) const;
    const std::optional<AnimationEntrance>& Opening() const { return opening_; }

    /// The position of the parameter whose name has this hash.
    std::optional<std::size_t> FindParameter(int hash) const;
    /// Of the integer that picks the state, and of the float that scales time.
    std::size_t StatePosition() const { return statePosition_; }
    std::size_t SpeedPosition() const { return speedPosition_; }

private:
    std::string path_;
    std::vector<State> states_;
    std::optional<AnimationEntrance> opening_;
    std::vector<int> hashes_;
    std::size_t statePosition_ = 0;
    std::size_t speedPosition_ = 0;
};

} // namespace engine::ecs
