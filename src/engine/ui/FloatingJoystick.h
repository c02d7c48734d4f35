#pragma once

#include "engine/ui/Pointers.h"

namespace engine
{

/// A stick that appears wherever a finger lands on this object's rectangle. It lets go when it is hidden and when the
/// application loses the focus.
class FloatingJoystick final : public PointerTarget
{
public:
    /// The pad: a child that is active only while a finger holds the stick.
    Handle<SceneObject> Background;
    /// A child of the pad.
    Handle<SceneObject> Knob;
    /// Optional: shown each time the stick appears, until the first finger lands.
    Handle<SceneObject> Hint;
    /// The travel of full deflection, in canvas units.
    float Radius = 140;

    /// From -1 to 1; together never longer than 1.
    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    /// A finger holds the stick.
    bool GetEnable() const { return Background->IsActiveInHierarchy(); }
    /// Lets go of the finger, centres the stick and hides it.
    void Reset();

    BOOST_DESCRIBE_CLASS(FloatingJoystick, (), (Background, Knob, Hint, Radius), (), ())

private:
    void OnCreate() override { Rest(); }
    void OnEnable() override { ShowHint(true); }
    void OnPress(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint) override;
    void OnRelease() override { Rest(); }

    void Rest();
    void ShowHint(bool isShown);

    Vec2 axes_;
};

} // namespace engine
