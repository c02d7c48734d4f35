/*
 * Turns a finger's position into a stick deflection. A press places and shows the pad, drags move
 * the knob and set the axes, and Rest undoes both.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine
{
namespace
{

/// The share of the travel that counts as none.
constexpr float DeadZone = 0.05f;

} // namespace

void FloatingJoystick::Reset()
{
    CancelPress();
    Rest();
}

void FloatingJoystick::OnPress(Vec2 screenPoint)
{
    SetScreenPosition(*Background, screenPoint);
    Background->SetActive(true);
    ShowHint(false);
}

void FloatingJoystick::OnDrag(Vec2 screenPoint)
{
    const WidgetFrame frame = FrameOf(Object());
    const Vec2 travel = (frame.ToLocal(screenPoint) - frame.ToLocal(ScreenPosition(*Background))) / Radius;
    // With a radius of 140, 280 units to the right give a travel of 2, cut to 1; shorter travels
    // are divided by 1 and stay.
    const Vec2 deflection = travel / std::max(glm::length(travel), 1.0f);
    Knob->SetLocalPosition(Vec3(deflection * Radius, 0));
    // The knob still follows the finger inside the dead zone.
    axes_ = glm::length(deflection) > DeadZone ? deflection : Vec2();
}

void FloatingJoystick::Rest()
{
    axes_ = {};
    Knob->SetLocalPosition({});
    Background->SetActive(false);
}

void FloatingJoystick::ShowHint(bool isShown)
{
    if (Hint)
        Hint->SetActive(isShown);
}

} // namespace engine
