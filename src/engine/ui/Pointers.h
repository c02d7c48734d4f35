#pragma once

#include "engine/core/Ambient.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <vector>

namespace engine
{

enum class PointerPhase
{
    Down,
    Move,
    Up,
};

/// What a finger or the mouse did.
struct PointerEvent
{
    PointerPhase Phase = PointerPhase::Down;
    /// Pixels from the bottom left corner of the screen.
    Vec2 Position;
    /// The same from Down to Up, and different for each finger on the screen.
    std::int64_t Finger = 0;
};

/// A widget that takes the touches on its rectangle, so that nothing under it gets them. On its own it only blocks.
/// It follows one finger at a time.
class PointerTarget : public Widget
{
protected:
    virtual void OnPress(Vec2 /*screenPoint*/) {}
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    /// The finger has left, or has been taken away.
    virtual void OnRelease() {}
    /// After the release, if the finger left over this widget with nothing between them.
    virtual void Click() {}

    /// Lets go of the finger without a click, and ignores it until it comes down again.
    void CancelPress();

private:
    friend class Pointers;

    void OnDisable() final { CancelPress(); }
    void OnFocus(bool hasFocus) final;
    void OnPause(bool isPaused) final { OnFocus(!isPaused); }
};

/// Hands pointer events to the widgets under them.
class Pointers : public Ambient<Pointers>
{
public:
    /// Waits for the next Dispatch.
    void Push(const PointerEvent& event) { events_.push_back(event); }
    void Dispatch();

    /// The frontmost target that a touch here would reach, or null.
    static PointerTarget* TargetAt(Vec2 screenPoint);

private:
    friend class PointerTarget;

    struct Grip
    {
        std::int64_t Finger;
        Handle<PointerTarget> Target;
    };

    void Press(const PointerEvent& event);
    void Lift(PointerTarget& target, Vec2 screenPoint);
    void Release(PointerTarget& target);
    PointerTarget* HeldBy(std::int64_t finger) const;
    bool IsHeld(const PointerTarget& target) const;

    std::vector<PointerEvent> events_;
    std::vector<Grip> grips_;
};

} // namespace engine
