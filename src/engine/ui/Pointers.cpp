/*
 * Turns queued pointer events into presses, drags, releases and clicks on widgets. A Down that
 * lands on a free target records a grip, and the later events of that finger go to the gripped
 * target wherever the finger moves. Just before a click is delivered, the frames of the targets on
 * the screen are recorded; for SettleSeconds, presses on targets that make choices are checked
 * against these records.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine
{

void PointerTarget::CancelPress()
{
    if (Pointers::Get().IsHeld(*this))
        Pointers::Get().Release(*this);
}

void PointerTarget::OnFocus(bool hasFocus)
{
    // The finger's Up goes to whoever has the focus by then.
    if (!hasFocus)
        CancelPress();
}

void Pointers::Dispatch()
{
    std::erase_if(recentSights_,
                  [now = Time::Get().UnscaledTime()](const Sight& sight) { return now - sight.Time >= SettleSeconds; });
    for (const PointerEvent& event : events_)
    {
        // Looked up anew for each event, since the handler of an earlier one may have released the
        // grip.
        PointerTarget* held = HeldBy(event.Finger);
        if (event.Phase == PointerPhase::Down)
            Press(event);
        else if (held && event.Phase == PointerPhase::Move)
            held->Guarded([&] { held->OnDrag(event.Position); });
        else if (held)
            Lift(*held, event.Position);
    }
    events_.clear();
}

PointerTarget* Pointers::TargetAt(Vec2 screenPoint)
{
    PointerTarget* frontmost = nullptr;
    // The visit runs back to front, so the last match is the frontmost.
    VisitWidgets([&](Widget& widget, const WidgetFrame& frame) {
        if (auto* target = dynamic_cast<PointerTarget*>(&widget); target && frame.Contains(screenPoint))
            frontmost = target;
    });
    return frontmost;
}

PointerTarget* Pointers::PressTargetAt(Vec2 screenPoint) const
{
    PointerTarget* target = TargetAt(screenPoint);
    return target && IsSettled(*target, screenPoint) ? target : nullptr;
}

void Pointers::Press(const PointerEvent& event)
{
    // The finger's last Up never arrived.
    if (PointerTarget* held = HeldBy(event.Finger))
        Release(*held);

    PointerTarget* target = PressTargetAt(event.Position);
    // A second finger on a held target gets no grip, so its moves and its lift do nothing.
    if (!target || IsHeld(*target))
        return;
    // Recorded before OnPress, so that a CancelPress from inside it finds a grip to let go of.
    grips_.push_back({event.Finger, target});
    target->Guarded([&] { target->OnPress(event.Position); });
}

void Pointers::Lift(PointerTarget& target, Vec2 screenPoint)
{
    // The grip goes before the click. If the click disables the target, CancelPress then finds
    // nothing held and OnRelease isn't called twice.
    Release(target);
    if (TargetAt(screenPoint) != &target)
        return;
    // Has to precede Click, which may change what is on the screen.
    RememberSight();
    target.Guarded([&] { target.Click(); });
}

void Pointers::Release(PointerTarget& target)
{
    std::erase_if(grips_, [&](const Grip& grip) { return grip.Target.Get() == &target; });
    target.Guarded([&] { target.OnRelease(); });
}

PointerTarget* Pointers::HeldBy(std::int64_t finger) const
{
    const auto grip = std::ranges::find(grips_, finger, &Grip::Finger);
    return grip == grips_.end() ? nullptr : grip->Target.Get();
}

bool Pointers::IsHeld(const PointerTarget& target) const
{
    return std::ranges::any_of(grips_, [&](const Grip& grip) { return grip.Target.Get() == &target; });
}

void Pointers::RememberSight()
{
    Sight& sight = recentSights_.emplace_back(Sight{Time::Get().UnscaledTime(), {}});
    VisitWidgets([&](Widget& widget, const WidgetFrame& frame) {
        if (auto* target = dynamic_cast<PointerTarget*>(&widget))
            sight.Targets.emplace_back(target, frame);
    });
}

bool Pointers::IsSettled(const PointerTarget& target, Vec2 screenPoint) const
{
    const double now = Time::Get().UnscaledTime();
    // Each recent sight must show this same target frontmost at the point; a spot that was empty
    // then counts as different too. After a click at 10.0 s that brings up a new button under the
    // finger, a press on it at 10.2 s is refused and one at 10.4 s is accepted.
    return !target.MakesChoices() || std::ranges::all_of(recentSights_, [&](const Sight& sight) {
        return now - sight.Time >= SettleSeconds || sight.TargetAt(screenPoint) == &target;
    });
}

const PointerTarget* Pointers::Sight::TargetAt(Vec2 screenPoint) const
{
    const PointerTarget* frontmost = nullptr;
    for (const auto& [target, frame] : Targets)
        if (frame.Contains(screenPoint))
            frontmost = target.Get();
    return frontmost;
}

} // namespace engine
