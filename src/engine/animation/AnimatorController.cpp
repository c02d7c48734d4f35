/*
 * Reads a controller and refuses one whose model, state clips or default state can't be found.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine
{

void Read(const DataNode& node, AnimatorController& controller)
{
    // The explicit template argument selects the general reader; a plain call would pick this
    // overload and recurse without end.
    Read<AnimatorController>(node, controller);
    if (!controller.Model)
        node.Fail("a controller needs a Model");

    const auto requireClip = [&](const std::string& clip) {
        if (!controller.Model->FindClip(clip))
            node.Fail(controller.Model->Path() + " has no clip named " + clip);
    };
    for (const AnimatorController::State& state : controller.States)
        requireClip(state.ClipName());
    // A default that names a listed state had its clip checked above.
    if (!controller.DefaultState.empty() &&
        std::ranges::count(controller.States, controller.DefaultState, &AnimatorController::State::Name) == 0)
        requireClip(controller.DefaultState);
}

} // namespace engine
