/*
 * Passes a behaviour's routines, delayed calls and pending start on to the current Scene.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace engine
{
namespace
{

Routine DelayedCall(float seconds, std::function<void()> action)
{
    co_await Wait{seconds};
    action();
}

} // namespace

RoutineId Behaviour::StartRoutine(Routine routine)
{
    return Scene::Get().routines_.Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id)
{
    Scene::Get().routines_.Stop(*this, id);
}

RoutineId Behaviour::CallAfter(float seconds, std::function<void()> action)
{
    return StartRoutine(DelayedCall(seconds, std::move(action)));
}

void Behaviour::BeginRunning()
{
    // The flag is set as it is read, so a behaviour that is switched off and on again before its
    // start is queued just once.
    if (!isStarted_ && !std::exchange(isAwaitingStart_, true))
        Scene::Get().unstarted_.emplace_back(this);
}

} // namespace engine
