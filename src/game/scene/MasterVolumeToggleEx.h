#pragma once

#include "engine/ui/MasterVolumeToggle.h"

/// The master mute, shown as one of two sprites. It has nothing to do with the saved sound switch.
class MasterVolumeToggleEx final : public engine::MasterVolumeToggle
{
public:
    engine::Asset<engine::Sprite> VolumeIamge, MuteIamge;
    engine::Handle<engine::Image> toggleImage;

    bool IsOn() override;
    void SetIsOn(bool isOn) override;

    BOOST_DESCRIBE_CLASS(MasterVolumeToggleEx, (engine::MasterVolumeToggle), (VolumeIamge, MuteIamge, toggleImage), (),
                         ())

private:
    void OnStart() override;
    void Show(bool isMuted) { toggleImage->Sprite = isMuted ? MuteIamge : VolumeIamge; }
};
