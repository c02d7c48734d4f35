#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace engine
{

class SceneObject;

/// A piece of a scene object. It hears when it comes and goes; for anything by the frame, see Behaviour.
class Component : public Referent
{
public:
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning_; }

    /// Runs one of this component's callbacks. An error in it is logged with the object's path and goes no further.
    void Guarded(const FunctionRef<void()>& callback) const;

protected:
    /// Once, when the object is first active. Fields from data are set by then, on every object of the same file.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;

    /// Sends the callbacks that the present state of the object calls for. Safe to repeat and to re-enter.
    void CatchUp();
    virtual void BeginRunning() {}
    void Destroy();

    SceneObject* object_ = nullptr;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isRunning_ = false;
};

} // namespace engine
