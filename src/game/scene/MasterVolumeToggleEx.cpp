#include "game/scene/MasterVolumeToggleEx.h"

bool MasterVolumeToggleEx::IsOn()
{
    const bool isMuted = MasterVolumeToggle::IsOn();
    Show(isMuted);
    return isMuted;
}

void MasterVolumeToggleEx::SetIsOn(bool isOn)
{
    Show(isOn);
    MasterVolumeToggle::SetIsOn(isOn);
}

void MasterVolumeToggleEx::OnStart()
{
    MasterVolumeToggle::OnStart();
    toggle->Graphic = nullptr;
    // It may have been the toggle's graphic, which the toggle hides while it is off.
    toggleImage->SetEnabled(true);
}
