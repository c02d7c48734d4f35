#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

namespace engine
{

/// A label under which tweens can be found again: an object, a number or a text. Several tweens may share one.
class TweenId
{
public:
    TweenId() = default;
    TweenId(const Referent& object) : value_(Handle<const Referent>(&object)) {}
    TweenId(std::uint64_t number) : value_(number) {}
    /// Keeps only a hash, so that no identifier allocates.
    TweenId(std::string_view text) : value_(TextHash{std::hash<std::string_view>()(text)}) {}

    /// The empty identifier matches nothing, not even itself.
    bool Matches(const TweenId& other) const { return value_.index() != 0 && value_ == other.value_; }

private:
    enum class TextHash : std::size_t
    {
    };

    std::variant<std::monostate, Handle<const Referent>, std::uint64_t, TextHash> value_;
};

} // namespace engine
