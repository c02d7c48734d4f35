#pragma once

#include "engine/core/Ambient.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <utility>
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
public:
    /// Whether a tap on it chooses something, as a button's does. Such a target can't be pressed for a moment after
    /// it came under the finger.
    virtual bool MakesChoices() const { return false; }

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

    /// A click may change what lies under the finger: a button turns into another, or a panel closes over one. A
    /// quick second tap was then meant for what the player saw, so for this long after a click a finger can't press
    /// a target that makes choices where another target was at the time of the click.
    static constexpr double SettleSeconds = 0.35;

    /// The frontmost target that a touch here would reach, or null.
    static PointerTarget* TargetAt(Vec2 screenPoint);
    /// The target that a finger coming down here now would press: the frontmost one, unless it has only just come
    /// there.
    PointerTarget* PressTargetAt(Vec2 screenPoint) const;

private:
    friend class PointerTarget;

    struct Grip
    {
        std::int64_t Finger;
        Handle<PointerTarget> Target;
    };

    /// The targets on the screen just before a click, back to front.
    struct Sight
    {
        double Time;
        std::vector<std::pair<Handle<PointerTarget>, WidgetFrame>> Targets;

        const PointerTarget* TargetAt(Vec2 screenPoint) const;
    };

    void Press(const PointerEvent& event);
    void Lift(PointerTarget& target, Vec2 screenPoint);
    void Release(PointerTarget& target);
    PointerTarget* HeldBy(std::int64_t finger) const;
    bool IsHeld(const PointerTarget& target) const;
    void RememberSight();
    bool IsSettled(const PointerTarget& target, Vec2 screenPoint) const;

    std::vector<PointerEvent> events_;
    std::vector<Grip> grips_;
    /// Of the clicks of the last SettleSeconds.
    std::vector<Sight> recentSights_;
};

} // namespace engine
