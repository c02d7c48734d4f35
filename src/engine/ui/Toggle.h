#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>

namespace engine
{

/// A switch that each click flips.
class Toggle final : public Pressable
{
public:
    /// Drawn only while the switch is on; optional.
    Handle<Image> Graphic;
    std::function<void(bool)> OnValueChanged;

    bool IsOn() const { return isOn_; }
    /// Reports a change to OnValueChanged.
    void SetIsOn(bool isOn);

    BOOST_DESCRIBE_CLASS(Toggle, (), (Graphic), (), ())

private:
    void OnCreate() override { SetIsOn(isOn_); }
    void Click() override { SetIsOn(!isOn_); }

    bool isOn_ = false;
};

} // namespace engine
