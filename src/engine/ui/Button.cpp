#include "engine/ui/Button.h"

namespace engine
{

void Pressable::Adjust(WidgetFrame& frame) const
{
    constexpr float PressedScale = 0.93f;
    if (!isPressed_)
        return;
    frame.Origin = frame.ToScreen(frame.Extent.Center() * (1 - PressedScale));
    frame.Axes *= PressedScale;
}

void Pressable::OnDrag(Vec2 screenPoint)
{
    // At full size for the test, or a finger near the edge would be on and off by turns.
    isPressed_ = false;
    isPressed_ = Pointers::TargetAt(screenPoint) == this;
}

void Button::Click()
{
    for (const Binding& binding : OnClick)
        binding();
}

} // namespace engine
