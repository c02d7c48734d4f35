/*
 * Moves a component through creation, running and destruction by comparing what its object's state
 * calls for with what was already sent.
 */
#include "engine/scene/Component.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

void Component::SetEnabled(bool isEnabled)
{
    isEnabled_ = isEnabled;
    CatchUp();
}

void Component::Guarded(const FunctionRef<void()>& callback) const
{
    try
    {
        callback();
    }
    catch (const DataError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error("{}: {}", object_->Path(), error.what());
    }
}

void Component::CatchUp()
{
    if (!isCreated_ && object_->IsActiveInHierarchy())
    {
        // Set before the callback, so that a SetEnabled inside OnCreate does not create it again.
        isCreated_ = true;
        Guarded([this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may have changed either.
    const bool shouldRun = isEnabled_ && object_->IsActiveInHierarchy();
    if (shouldRun == isRunning_)
        return;
    isRunning_ = shouldRun;
    if (shouldRun)
        BeginRunning();
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Destroy()
{
    if (std::exchange(isCreated_, false))
        Guarded([this] { OnDestroy(); });
    Retire();
}

} // namespace engine
