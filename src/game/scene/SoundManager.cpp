/*
 * Plays effects, shots, music and the flame loop, each through an audio source of its own, so that
 * a shot does not cut off the music. Starting a sound first asks the cached sound switch; stopping
 * one does not. The music source keeps its clip while it is silent, so the track can be started
 * again later.
 */
#include "game/scene/SoundManager.h"

#include "game/scene/Freeze.h"
#include "game/scene/GameDataManager.h"

using namespace engine;

namespace
{

bool IsSoundOn()
{
    return GameDataManager::Instance()->CachedSoundSwitch;
}

SfxType ShotOf(WeaponDetailType weapon)
{
    switch (weapon)
    {
    case WeaponDetailType::OneHandGun:
    case WeaponDetailType::TwoHandGun: return SfxType::Pistol;
    case WeaponDetailType::Rifle:
    case WeaponDetailType::BurstRifle: return SfxType::Rifle;
    case WeaponDetailType::ThreeShotGun:
    case WeaponDetailType::SixShotGun: return SfxType::ShotGun;
    // The weapons not named above, flame throwers among them, get the launcher's sound.
    default: return SfxType::Launcher;
    }
}

void PlayInstead(AudioSource& source, const Asset<AudioClip>& clip)
{
    source.Stop();
    source.Clip = clip;
    source.Play();
}

} // namespace

void SoundManager::OnPlaySFX(int type, float volume)
{
    // A number outside the clips is ignored here.
    if (type < 0 || type >= std::ssize(SFX_Clips) || !IsSoundOn())
        return;
    Audio_SFX->Volume = volume;
    PlayInstead(*Audio_SFX, SFX_Clips[static_cast<std::size_t>(type)]);
}

void SoundManager::ButtonSoundPlay(int enumKey)
{
    // While the sound is on, a number without a clip makes at() throw std::out_of_range. While it
    // is off, the number is not looked at.
    if (IsSoundOn())
        Audio_SFX->PlayOneShot(SFX_Clips.at(static_cast<std::size_t>(enumKey)), EffectVolume);
}

void SoundManager::OnWeaponFire(WeaponDetailType type)
{
    if (IsSoundOn())
        PlayInstead(*Audio_Weapon, SFX_Clips.at(static_cast<std::size_t>(ShotOf(type))));
}

void SoundManager::OnPlayFlameThrowe()
{
    // The flames stay lit under the pause panel or an offer, and ask for their sound every frame.
    if (IsGameFrozen())
        OnStopFlameThrower();
    else if (IsSoundOn() && !Audio_FlameThrower->IsPlaying())
        Audio_FlameThrower->Play();
}

void SoundManager::OnStopFlameThrower()
{
    Audio_FlameThrower->Stop();
}

void SoundManager::OnChangeBMG(BgmType type)
{
    // The clip is looked up before the switch is asked, so a missing track throws even in silence.
    Audio_BGM->Clip = BGM_Clips.at(static_cast<std::size_t>(type));
    if (IsSoundOn())
        Audio_BGM->Play();
    else
        Audio_BGM->Stop();
}

void SoundManager::OnControl_BGM(bool isEnable)
{
    if (isEnable && IsSoundOn())
        Audio_BGM->Play();
    else
        OffSound();
}

void SoundManager::OffSound()
{
    Audio_BGM->Stop();
    OnStopFlameThrower();
}

void SoundManager::AudioStateChange()
{
    GameDataManager& progress = *GameDataManager::Instance();
    progress.SetSoundSwitch(!progress.SoundSwitch());
    // OnControl_BGM asks the switch again for itself, so it is set before this call.
    OnControl_BGM(progress.SoundSwitch());
    // Turning the sound on does not go through OffSound, so the flame loop is stopped here for
    // both directions.
    OnStopFlameThrower();
}
