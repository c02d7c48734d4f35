/*
 * Carries out the screen tests' common steps by pressing buttons, setting game state and stepping
 * frames.
 */
#include "support/game/ScreenTest.h"

bool ScreenTest::IsHeard(SfxType effect)
{
    const engine::AudioClip* clip = Sounds().SFX_Clips.at(static_cast<std::size_t>(effect)).get();
    return std::ranges::count(engine::Audio::Get().Voices(), clip, &engine::Voice::Clip) > 0;
}

std::size_t ScreenTest::TimesReported(const std::string& event)
{
    return TestLog::Get().LinesWith("attribution: event " + event).size();
}

void ScreenTest::SetLobbyGold(int gold)
{
    Progress().SetGold(gold);
    Ui().RefreshLobbyGold(true);
}

void ScreenTest::StartQuietRun()
{
    game.Tap("PlayButton");
    Battlefield::Clear();
}

void ScreenTest::RunOutOfTime()
{
    // The smallest normal positive float still counts as time left, so it is the next frame's
    // countdown that crosses zero.
    Ui().RemainTime = std::numeric_limits<float>::min();
    game.Step();
}

void ScreenTest::WatchAdvertisement(std::string_view button, float seconds)
{
    game.Tap(button);
    FinishAdvertisement(seconds);
}

void ScreenTest::FinishAdvertisement(float seconds)
{
    // A failed assertion leaves only this function; the calling test goes on unless it checks for
    // the failure.
    ASSERT_TRUE(game.RunUntil(&IsAdvertisementUp, 1));
    game.Run(seconds);
    game.Tap("AdvertisementCloseButton");
    // Long enough for the next one to load.
    game.Run(1);
}
