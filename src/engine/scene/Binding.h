#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/DataNode.h"

#include <functional>

namespace engine
{

/// A call of a component's handler, as a button holds it. A handler is a public function that its class describes,
/// with at most one parameter. In data: {"Target": path, "Call": "Class.Handler", "Argument": value}.
struct Binding
{
    Handle<Component> Target;
    std::function<void()> Call;

    /// Does nothing once the target is gone.
    void operator()() const
    {
        if (Target)
            Target->Guarded(Call);
    }
};

void Read(const DataNode& node, Binding& binding);

} // namespace engine
