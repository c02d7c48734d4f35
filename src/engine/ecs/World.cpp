/*
 * Drives a frame: last frame's deferred commands first, then the system groups in turn, with the
 * shared command buffer played back after each system so that the next one sees its changes.
 */
#include "engine/ecs/World.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"

namespace engine::ecs
{

void World::Update(float seconds)
{
    nextFrameCommands_.Playback();
    Run(SystemGroup::Initialization, seconds);
    unstepped_ += seconds;
    // The remainder carries over: from 0, a frame of 0.04 s runs two steps and leaves about 0.0067
    // s.
    for (stepsThisFrame_ = 0; unstepped_ >= FixedStep; unstepped_ -= FixedStep, ++stepsThisFrame_)
        Run(SystemGroup::FixedStep, FixedStep);
    Run(SystemGroup::Transform, seconds);
    Run(SystemGroup::Default, seconds);
}

void World::Run(SystemGroup group, float seconds)
{
    deltaTime_ = seconds;
    for (const Scheduled& system : systems_)
    {
        if (system.Group != group || !system.Instance->Enabled)
            continue;
        try
        {
            system.Instance->Update(*this);
        }
        catch (const DataError&)
        {
            // Leaves the whole frame, whereas after other exceptions the commands recorded so far
            // are still played back.
            throw;
        }
        catch (const std::exception& error)
        {
            Log::Error("{}: {}", system.Name, error.what());
        }
        commands_.Playback();
    }
}

} // namespace engine::ecs
