/*
 * Keeps no state of its own: the switch starts from the audio mute flag, and later changes of the
 * switch are written back to that flag.
 */
#include "engine/ui/MasterVolumeToggle.h"

#include "engine/audio/Audio.h"

namespace engine
{

bool MasterVolumeToggle::IsOn()
{
    return Audio::Get().IsMuted;
}

void MasterVolumeToggle::SetIsOn(bool isOn)
{
    Audio::Get().IsMuted = isOn;
}

void MasterVolumeToggle::OnCreate()
{
    if (!toggle)
        toggle = Object().GetComponent<Toggle>();
}

void MasterVolumeToggle::OnStart()
{
    // Set before the callback is assigned, so this first change isn't reported back here.
    toggle->SetIsOn(IsOn());
    toggle->OnValueChanged = [self = Handle(this)](bool isOn) {
        if (self)
            self->OnValueChanged(isOn);
    };
}

} // namespace engine
