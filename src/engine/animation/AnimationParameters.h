#pragma once

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/NameHash.h"
#include "engine/storage/Assets.h"

#include <array>
#include <string_view>

namespace engine::ecs
{

/// Leads from the hash of a parameter's name to its position in the entity's buffer, by way of its state machine.
struct AnimationParameterIndex
{
    Asset<AnimationStateMachine> Machine;

    std::optional<std::size_t> Find(int hash) const { return Machine ? Machine->FindParameter(hash) : std::nullopt; }

    BOOST_DESCRIBE_CLASS(AnimationParameterIndex, (), (Machine), (), ())
};

/// An entity's parameter values: four bytes each, read as an int or as a float. They start as zero.
struct AnimationParameterBuffer
{
    std::array<int, AnimationStateMachine::MostParameters> Values{};

    BOOST_DESCRIBE_CLASS(AnimationParameterBuffer, (), (), (), ())
};

/// Reads and writes one parameter on any entity; safe in jobs. Where the entity lacks it, it reads as zero and is not
/// written.
class AnimationParameterHandle
{
public:
    /// `name` must outlive the handle.
    constexpr explicit AnimationParameterHandle(std::string_view name) : name_(name), hash_(NameHash(name)) {}

    std::string_view Name() const { return name_; }
    int Hash() const { return hash_; }

    int GetInt(const AnimationParameterIndex& index, const AnimationParameterBuffer& buffer) const;
    float GetFloat(const AnimationParameterIndex& index, const AnimationParameterBuffer& buffer) const;
    void SetInt(const AnimationParameterIndex& index, AnimationParameterBuffer& buffer, int value) const;
    void SetFloat(const AnimationParameterIndex& index, AnimationParameterBuffer& buffer, float value) const;

private:
    std::string_view name_;
    int hash_;
};

} // namespace engine::ecs
