/*
 * Loads a state machine from its data file and looks up its states by value and its parameters by
 * name hash. Parameter names survive only as hashes, and a hash's place in the list is the index
 * of that parameter's value in every entity's buffer.
 */
#include "engine/animation/AnimationStateMachine.h"

#include "engine/animation/NameHash.h"
#include "engine/storage/DataNode.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine::ecs
{

AnimationStateMachine AnimationStateMachine::Load(const std::string& path)
{
    const DataNode file = DataNode::Load(path);
    AnimationStateMachine machine;
    machine.path_ = path;

    for (const DataNode& name : file["Parameters"].Elements())
        machine.hashes_.push_back(NameHash(name.As<std::string>()));
    // That buffer is an array of MostParameters values, so a longer list would yield positions
    // past its end.
    if (machine.hashes_.size() > MostParameters)
        file["Parameters"].FailExpecting(fmt::format("at most {} names", MostParameters));

    const auto positionOf = [&](const DataNode& name) {
        const std::optional<std::size_t> position = machine.FindParameter(NameHash(name.As<std::string>()));
        if (!position)
            name.FailExpecting("one of the parameters");
        return *position;
    };
    // Searches hashes_, so the parameter names must already be read.
    machine.statePosition_ = positionOf(file["StateParameter"]);
    machine.speedPosition_ = positionOf(file["SpeedParameter"]);

    Read(file["States"], machine.states_);
    // An entity without a matching value falls back on the front state, so there must be one.
    if (machine.states_.empty())
        file["States"].FailExpecting("at least one state");
    if (const std::optional<DataNode> opening = file.Find("Opening"))
        Read(*opening, machine.opening_);
    return machine;
}

const AnimationStateMachine::State* AnimationStateMachine::FindState(int value) const
{
    const auto state = std::ranges::find(states_, value, &State::Value);
    return state == states_.end() ? nullptr : &*state;
}

std::optional<std::size_t> AnimationStateMachine::FindParameter(int hash) const
{
    const auto found = std::ranges::find(hashes_, hash);
    return found == hashes_.end() ? std::nullopt : std::optional<std::size_t>(found - hashes_.begin());
}

} // namespace engine::ecs
