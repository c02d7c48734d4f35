#pragma once

#include "engine/ui/Rect.h"

namespace engine
{

/// A bar that shows a fraction. The player can't move it.
class Slider final : public Component
{
public:
    /// Takes the value's share of its parent's width, from the left, and all of its height.
    Handle<Rect> Fill;

    float Value() const { return value_; }
    /// Held to 0..1; NaN counts as 0.
    void SetValue(float value);

    BOOST_DESCRIBE_CLASS(Slider, (), (Fill), (), ())

private:
    void OnCreate() override { SetValue(value_); }

    float value_ = 1;
};

} // namespace engine
