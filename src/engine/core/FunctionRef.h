#pragma once

#include <functional>

namespace engine
{

/// Borrows a callable for the length of a call. Unlike a plain std::function it never allocates, however much the
/// callable captures.
template <class Signature>
class FunctionRef : public std::function<Signature>
{
public:
    template <class Callable>
    FunctionRef(const Callable& callable) : std::function<Signature>(std::cref(callable))
    {
    }
};

} // namespace engine
