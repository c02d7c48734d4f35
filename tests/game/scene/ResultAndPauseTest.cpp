/*
 * Checks the screens that end or interrupt a run: the result panel with its reward, and the pause
 * panel, which doubles as the lobby's settings. The result tests kill the squad in a chosen sector
 * with a chosen reward, then follow the gold from the buttons through the count-up to the saved
 * progress. The pause tests watch the run's timer, the sounds and the time scale, and some
 * relaunch the game to tell what was saved from what was only shown.
 */
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/ui/Layout.h"
#include "game/scene/MasterVolumeToggleEx.h"
#include "support/game/ScreenTest.h"

using namespace engine;
using namespace testing;

namespace
{

class ResultTest : public ScreenTest
{
protected:
    // Ends a run by dealing the squad damage equal to all its health. The reward is written
    // straight into the loaded table, so it must be set before the run ends and the result is
    // shown.
    void EndRunIn(int sector, int reward)
    {
        const_cast<OrvaneGame::TableSector&>(Tables().SectorDictionaty.At(sector)).SECTOR_REWARD_VALUE = reward;
        StartQuietRun();
        Flow().SectorSetting(sector, true);
        Squad().PlayerTakeDamage(Squad().PlayerHP);
    }

    // The button becomes tappable only some seconds after the run ends, hence the wait. A failed
    // ASSERT leaves this helper only, and the calling test carries on.
    void Collect()
    {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("ResultCollectButton"); }, 5));
        game.Tap("ResultCollectButton");
    }
};

TEST_F(ResultTest, TheLastSectorClearedBecomesTheBestButNeverLowersIt)
{
    // Falling in sector 4 means 3 was the last one cleared, so the best reads 3 and the slider
    // 0.3. The later fall in sector 2 clears only 1 and must not replace it.
    EndRunIn(4, 0);
    EXPECT_EQ(Ui().Result_FailTitle->Sprite, Ui().DieSprite);
    EXPECT_TRUE(IsHeard(SfxType::ResultFail));
    game.Run(2.9f);
    EXPECT_FALSE(game.CanTap("ResultCollectButton"));
    Collect();
    // With nothing to count up, straight home.
    EXPECT_TRUE(IsShown(Ui().GoLobbyPanel));
    EXPECT_EQ(Ui().Lobby_HighScoreSectorText->Value, "3");
    EXPECT_FLOAT_EQ(Ui().Lobby_HighScoreSectorSlider->Value(), 0.3f);

    EndRunIn(2, 0);
    EXPECT_EQ(Progress().HighScoreSector(), 3);
}

TEST_F(ResultTest, AnAdvertisementMultipliesTheRewardOnlyWhenWatchedToItsEnd)
{
    // 101 * 1.5 is 151.5: the offer shows it cut down to 151, while the lobby total after payment
    // is 152.
    Tables().ResultRewardMultipleAD = 1.5f;
    EndRunIn(1, 101);
    EXPECT_EQ(Ui().Result_AD_MultipleText->Value, "x1.5");
    EXPECT_EQ(Ui().Result_AD_RewardGoldText->Value, "151");
    // This first showing pays nothing and leaves the button usable for the second, and the bonus
    // is reported once for both.
    WatchAdvertisement("ResultAdButton", 2);
    EXPECT_EQ(Progress().Gold(), 0);

    WatchAdvertisement("ResultAdButton");
    ASSERT_TRUE(game.RunUntil([] { return IsShown(Ui().GoLobbyPanel); }, 2));
    EXPECT_EQ(Ui().Lobby_GoldText->Value, "152");
    EXPECT_EQ(TimesReported("af_ads_result_bonus"), 1);
}

TEST_F(ResultTest, TheRewardIsSavedOnceAsTheCountUpStarts)
{
    Progress().SetIsSkip_AD(true);
    EndRunIn(1, 100);
    Collect();
    game.Run(1);
    EXPECT_FALSE(game.CanTap("ResultAdButton") || game.CanTap("ResultCollectButton"));
    // The buttons can no longer be tapped, so the handlers are called directly to show that they,
    // too, start no second payment and do not leave the count-up.
    Ui().OnClickResultReward_AD();
    Ui().OnPlayRewardEvent(true);
    Ui().OnClickGoHomeBtnFromResult();
    EXPECT_TRUE(IsShown(Ui().Result_RewardGoldEventPanel));

    // Relaunching in the middle of the count-up leaves only what was saved: exactly 100, paid
    // once.
    game.LaunchToLobby();
    EXPECT_EQ(Progress().Gold(), 100);
}

TEST_F(ResultTest, ADoubleTapOnCollectPaysTheRewardOnce)
{
    EndRunIn(1, 100);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("ResultCollectButton"); }, 5));
    game.DoubleTap("ResultCollectButton");
    ASSERT_TRUE(game.RunUntil([] { return IsShown(Ui().GoLobbyPanel); }, 5));
    EXPECT_EQ(Progress().Gold(), 100);
}

TEST_F(ResultTest, CoinsFlyFromTheRewardThatWasChosen)
{
    EndRunIn(1, 100);
    game.Run(4);
    const SceneObject& coin = *Ui().Result_RewardGoldEventIcons.front();
    // Dictated before the event starts, so that the coin's random scatter is the same on each run
    // and its offset can be checked.
    Random::Get().Dictate({0, 1, 0, 1});
    Ui().OnPlayRewardEvent(true);
    EXPECT_LT(glm::distance(ScreenPosition(coin), ScreenPosition(*Ui().Result_AD_GoldIcon)), 0.1f);
    const Vec3 start = coin.LocalPosition();
    game.Run(1.1f);
    EXPECT_LT(glm::distance(coin.LocalPosition() - start, Vec3(-50, 150, 0)), 0.1f);
}

using PauseTest = ScreenTest;

TEST_F(PauseTest, StopsTheClockAndTheFlamesSoundUntilPlayResumes)
{
    StartQuietRun();
    Battlefield::Equip(WeaponDetailType::FlameThrower);
    // The flame needs a target within reach before its sound starts.
    Battlefield::Place({.Position = {0, 0, 5}});
    const auto isRoaring = [] { return Sounds().Audio_FlameThrower->IsPlaying(); };
    ASSERT_TRUE(game.RunUntil(isRoaring, 3));

    game.Tap("PauseButton");
    const float time = Ui().RemainTime;
    EXPECT_EQ(Ui().Pause_Title->Value + "/" + Ui().Pause_SectorNumber->Value + "/" + Ui().Pause_ExitText->Value,
              "PAUSE/SECTOR 1/GIVE UP");
    EXPECT_FALSE(game.CanTap("QuitButton"));
    EXPECT_FALSE(game.RunUntil(isRoaring, 2));
    EXPECT_NEAR(Ui().RemainTime, time, 0.01f);

    game.Tap("ResumeButton");
    EXPECT_TRUE(game.RunUntil(isRoaring, 0.1f));

    Ui().OpenItemSpecialOffer(true, 10);
    // One frame passes first, so that the wait below judges only frames after the offer has
    // opened.
    game.Step();
    EXPECT_FALSE(game.RunUntil(isRoaring, 1)) << "under an offer";
    Ui().OnClickItemOfferReward(false);
    EXPECT_TRUE(game.RunUntil(isRoaring, 0.1f));
}

TEST_F(PauseTest, GivingUpKeepsTheRunsGoldAndNothingElse)
{
    StartQuietRun();
    Flow().SectorSetting(3, true);
    Squad().GainGold(77);
    game.Tap("PauseButton");
    game.Tap("ExitButton");
    EXPECT_EQ(Progress().Gold(), 77);
    // The run had reached sector 3, yet the best stays at 1: giving up banks the gold but does not
    // count the sectors cleared.
    EXPECT_EQ(Progress().HighScoreSector(), 1);
    EXPECT_EQ(Sounds().Audio_BGM->Clip, Sounds().BGM_Clips[static_cast<int>(BgmType::BGM_Lobby)]);

    const float time = Ui().RemainTime;
    game.Run(1);
    // The time scale is back at 1, so the timer stands still because the run is over, not because
    // the game is frozen.
    EXPECT_EQ(Ui().RemainTime, time);
    EXPECT_EQ(Time::Get().Scale, 1);
    EXPECT_TRUE(game.CanTap("PlayButton"));
}

TEST_F(PauseTest, InTheLobbyItHoldsTheSettings)
{
    std::vector<std::string> opened;
    // The replacement records the address instead of opening it. It holds a reference to the local
    // list, so it must not be called after this test returns.
    Application::Get().Host.OpenUrl = [&](const std::string& url) { opened.push_back(url); };
    game.Tap("SettingsButton");
    EXPECT_EQ(Ui().Pause_Title->Value + "/" + Ui().Pause_ExitText->Value, "SETTING/CLOSE");
    EXPECT_FALSE(game.CanTap("ResumeButton") || game.CanTap("PlayButton"));
    game.Tap("PrivacyPolicyButton");
    EXPECT_THAT(opened, ElementsAre(ContainsRegex("^https://[a-z.]*example\\.com/")));
    game.Tap("QuitButton");
    // Quitting is only a request here; the game keeps running, so the panel can still be closed
    // below.
    EXPECT_TRUE(Application::Get().IsQuitRequested());
    game.Tap("ExitButton");
    EXPECT_TRUE(game.CanTap("PlayButton"));
    EXPECT_EQ(Time::Get().Scale, 1);
}

TEST_F(PauseTest, TheSoundSwitchIsSavedAndTheVolumeToggleOnlyMutes)
{
    game.Tap("SettingsButton");
    game.Run(1);
    const auto& toggle = *Scene::Get().FindFirst<MasterVolumeToggleEx>();
    // The first tap mutes and the second unmutes, while the saved sound switch stays on through
    // both.
    for (const bool isMuted : {true, false})
    {
        game.Tap("VolumeToggle");
        EXPECT_EQ(Audio::Get().IsMuted, isMuted);
        EXPECT_EQ(toggle.toggleImage->Sprite, isMuted ? toggle.MuteIamge : toggle.VolumeIamge);
        EXPECT_TRUE(Progress().SoundSwitch());
    }

    game.Run(1);
    game.Tap("SoundButton");
    EXPECT_EQ(Ui().Pause_Sound->Sprite, Ui().Spr_SoundOff);
    EXPECT_THAT(Audio::Get().Voices(), IsEmpty());

    game.LaunchToLobby();
    game.Tap("SettingsButton");
    // Still silent after a relaunch, even though a button was just tapped, so the switch was saved
    // and covers clicks as well as music.
    EXPECT_THAT(Audio::Get().Voices(), IsEmpty());
    game.Tap("SoundButton");
    EXPECT_TRUE(Sounds().Audio_BGM->IsPlaying() && IsHeard(SfxType::UI_Button));
}

} // namespace
