/*
 * Drives the sound manager through its event handlers and reads back which clips are still
 * sounding, by SfxType or as raw voices. The cases cover which sounds replace or overlap one
 * another, which shot a weapon maps to, and what the off switch silences and remembers.
 */
#include "support/game/ScreenTest.h"

using namespace engine;

namespace
{

using SoundEffectsTest = ScreenTest;

TEST_F(SoundEffectsTest, AnEffectCutsOffTheLastButAClickAndAShotLieOverIt)
{
    Sounds().OnPlaySFX(SfxType::CoinPick);
    Sounds().OnPlaySFX(SfxType::GainArmy);
    Sounds().ButtonSoundPlay(static_cast<int>(SfxType::UI_Button));
    Sounds().OnWeaponFire(WeaponDetailType::Rifle);
    // One id below the clip array and one just past its end: GainArmy is still heard afterwards,
    // so an unknown id does not cut off the running effect.
    for (const int unknown : {-1, static_cast<int>(Sounds().SFX_Clips.size())})
        Sounds().OnPlaySFX(unknown);
    EXPECT_FALSE(IsHeard(SfxType::CoinPick));
    EXPECT_TRUE(IsHeard(SfxType::GainArmy) && IsHeard(SfxType::UI_Button) && IsHeard(SfxType::Rifle));
}

TEST_F(SoundEffectsTest, EachWeaponHasTheShotOfItsClass)
{
    using enum WeaponDetailType;
    const std::pair<WeaponDetailType, SfxType> cases[] = {
        {TwoHandGun, SfxType::Pistol},     {SpeedLauncher, SfxType::Launcher}, {BurstRifle, SfxType::Rifle},
        {FlameThrower, SfxType::Launcher}, {SixShotGun, SfxType::ShotGun},     {None, SfxType::Launcher},
    };
    for (const auto& [weapon, shot] : cases)
    {
        Sounds().OnWeaponFire(weapon);
        EXPECT_TRUE(IsHeard(shot)) << EnumName(weapon);
    }
}

TEST_F(SoundEffectsTest, NothingStartsWhileSwitchedOffButTheTrackIsRemembered)
{
    game.Run(1);
    Sounds().OnPlayFlameThrowe();
    Sounds().AudioStateChange();
    Sounds().OnPlaySFX(SfxType::CoinPick);
    Sounds().ButtonSoundPlay(0);
    Sounds().OnWeaponFire(WeaponDetailType::Rifle);
    Sounds().OnPlayFlameThrowe();
    Sounds().OnChangeBMG(BgmType::BGM_InGame);
    Sounds().OnControl_BGM(true);
    EXPECT_THAT(Audio::Get().Voices(), testing::IsEmpty());

    Sounds().AudioStateChange();
    // The track was requested while the sound was off. Switching on starts that one alone; the
    // flame sound does not come back.
    EXPECT_THAT(Audio::Get().Voices(), testing::ElementsAre(testing::Field(&Voice::Clip, Sounds().BGM_Clips[1].get())));
}

} // namespace
