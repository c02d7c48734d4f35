#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Pointers.h"

#include <vector>

namespace engine
{

/// Sinks under a finger, with its children, and acts when the finger leaves over it.
class Pressable : public PointerTarget
{
public:
    bool IsPressed() const { return isPressed_; }
    bool MakesChoices() const final { return true; }

    void Adjust(WidgetFrame& frame) const override;

private:
    void OnPress(Vec2 /*screenPoint*/) override { isPressed_ = true; }
    void OnDrag(Vec2 screenPoint) override;
    void OnRelease() override { isPressed_ = false; }

    bool isPressed_ = false;
};

class Button final : public Pressable
{
public:
    /// Called in order.
    std::vector<Binding> OnClick;

    BOOST_DESCRIBE_CLASS(Button, (), (OnClick), (), ())

private:
    void Click() override;
};

} // namespace engine
