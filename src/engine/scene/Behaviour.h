#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine
{

/// A component that acts: it gets the frame's and the application's callbacks while it runs, and owns routines.
class Behaviour : public Component
{
public:
    /// Runs the routine up to its first wait, and from the next frame on after the updates. It ends with its owner.
    RoutineId StartRoutine(Routine routine);
    /// Does nothing for a routine that has ended.
    void StopRoutine(RoutineId id);
    /// Calls `action` once `seconds` of game time have passed.
    RoutineId CallAfter(float seconds, std::function<void()> action);

    /// An object with a collider has entered or left a trigger on this one, or the other way round.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}

protected:
    /// Once, before the first update, and after the creation of everything that came with it.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After the entity world has moved.
    virtual void OnLateUpdate() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Scene;

    void BeginRunning() final;

    bool isAwaitingStart_ = false;
    bool isStarted_ = false;
};

} // namespace engine
