#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine
{

/// A function that a component leaves with someone else. It does nothing once the component is gone, and an error in
/// it is logged as that component's.
template <class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(const Component* owner, std::function<void(Args...)> call) : owner_(owner), call_(std::move(call)) {}

    void operator()(Args... args) const
    {
        if (owner_)
            owner_->Guarded([&] { call_(args...); });
    }

private:
    Handle<const Component> owner_;
    std::function<void(Args...)> call_;
};

/// Callbacks that are called together, in the order in which they were added.
template <class... Args>
class Signal
{
public:
    void Add(Callback<Args...> handler) { handlers_.push_back(std::move(handler)); }

    void Raise(Args... args) const
    {
        // A copy, since a handler may add another.
        for (const auto& handler : std::vector(handlers_))
            handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers_;
};

} // namespace engine
