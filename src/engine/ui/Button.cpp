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

void Pressable::OnPress(Vec2 /*screenPoint*/)
{
    isPressed_ = true;
}

void Pressable::OnDrag(Vec2 screenPoint)
{
    isPressed_ = Pointers::TargetAt(screenPoint) == this;
}

void Pressable::OnRelease(bool isClick)
{
    isPressed_ = false;
    if (isClick)
        Click();
}

void Button::Click()
{
    for (const Binding& binding : OnClick)
        binding();
}

} // namespace engine
