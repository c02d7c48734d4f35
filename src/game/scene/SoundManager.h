#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/audio/AudioSource.h"
#include "game/Data/GameEnums.h"

#include <vector>

/// Plays the game's sounds. Nothing starts while the player's saved sound switch is off.
class SoundManager final : public MonoSingleton<SoundManager>
{
public:
    static constexpr float EffectVolume = 0.5f;

    engine::Handle<engine::AudioSource> Audio_Weapon, Audio_SFX, Audio_BGM;
    /// The scene gives it its clip and makes it loop.
    engine::Handle<engine::AudioSource> Audio_FlameThrower;
    /// In the order of SfxType.
    std::vector<engine::Asset<engine::AudioClip>> SFX_Clips;
    /// In the order of BgmType.
    std::vector<engine::Asset<engine::AudioClip>> BGM_Clips;

    /// Cuts off the effect before it. A type without a clip does nothing.
    void OnPlaySFX(int type, float volume = EffectVolume);
    void OnPlaySFX(SfxType type) { OnPlaySFX(static_cast<int>(type)); }
    /// Lays an effect over the one that is playing.
    void ButtonSoundPlay(int enumKey);
    /// Cuts off the shot before it.
    void OnWeaponFire(WeaponDetailType type);

    /// Starts the flame loop, unless it is playing. While the game stands still it stops it instead.
    void OnPlayFlameThrowe();
    void OnStopFlameThrower();

    /// Chooses the track, even while the sound is off.
    void OnChangeBMG(BgmType type);
    /// Starts the chosen track again, or does what OffSound does.
    void OnControl_BGM(bool isEnable);
    /// Stops the music and the flame loop.
    void OffSound();
    /// Flips the saved sound switch.
    void AudioStateChange();

    BOOST_DESCRIBE_CLASS(SoundManager, (),
                         (Audio_Weapon, Audio_SFX, Audio_BGM, Audio_FlameThrower, SFX_Clips, BGM_Clips, ButtonSoundPlay,
                          AudioStateChange),
                         (), ())
};
