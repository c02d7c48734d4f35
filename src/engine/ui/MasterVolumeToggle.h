#pragma once

#include "engine/ui/Toggle.h"

namespace engine
{

/// Puts the master mute on a toggle: on is muted.
class MasterVolumeToggle : public Behaviour
{
public:
    /// The one on this object, unless data names another.
    Handle<Toggle> toggle;

    virtual bool IsOn();
    virtual void SetIsOn(bool isOn);

    BOOST_DESCRIBE_CLASS(MasterVolumeToggle, (), (toggle), (), ())

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void OnValueChanged(bool isOn) { SetIsOn(isOn); }
};

} // namespace engine
