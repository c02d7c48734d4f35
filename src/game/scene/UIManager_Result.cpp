/*
 * Shows the end of a run and pays its reward, plain or multiplied by an advertisement.
 * OnResultUISetting fills the screen and opens the choice by setting isAwaitingResultChoice_.
 * Whichever answer comes first clears that flag, so later taps and late callbacks neither pay
 * again nor leave twice. A reward is saved, counted up on the screen and followed by GoHome;
 * declining goes home directly.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "engine/core/Random.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"

using namespace engine;

namespace
{

// The scale drops to zero at once, so the object stays invisible through any delay the caller adds
// to the returned tween.
Tween& GrowIn(SceneObject& object)
{
    constexpr float Seconds = 1;
    Tweens::Get().Kill(object);
    object.SetLocalScale(Vec3(0));
    return Tweens::Get().Scale(object, Vec3(1), Seconds);
}

float Multiplied(int reward)
{
    return TableManager::Instance()->ResultRewardMultipleAD * static_cast<float>(reward);
}

/// In canvas units.
Vec3 RandomCoinFlight()
{
    constexpr float Nearest = 50;
    constexpr float Farthest = 150;
    Random& random = Random::Get();
    const float across = random.Range(Nearest, Farthest);
    const float up = random.Range(Nearest, Farthest);
    // The direction is drawn apart from the distance, so every coin moves at least 50 on both
    // axes. With 80 across, 120 up, left and up, the flight is (-80, 120).
    const bool isRight = random.Range(0, 2) == 1;
    const bool isUp = random.Range(0, 2) == 1;
    return {isRight ? across : -across, isUp ? up : -up, 0};
}

} // namespace

void UIManager::OnResultUISetting(bool isClear)
{
    constexpr float NoThanksDelay = 3;
    OnAllPanelDisactive();
    EndStandstill();
    Result_RewardGoldEventPanel->SetActive(false);
    TimerSwitch = false;
    Result_Panel->SetActive(true);
    ShowResultTitle(isClear);
    GrowIn(*Result_NoThanksBtn).SetEase(Ease::OutQuart).SetDelay(NoThanksDelay);
    // Set before RefreshResultGold, which writes nothing while no choice is open.
    isAwaitingResultChoice_ = true;

    GameDataManager& progress = *GameDataManager::Instance();
    const GameManager& game = *GameManager::Instance();
    RefreshResultGold();
    Result_KillCount->SetValue(GetCommaText(game.GetKillCount()));
    // The plain reward; OnPlayRewardEvent multiplies it only once the advertisement has been
    // watched.
    RewardGold = game.CurrentSectorData->SECTOR_REWARD_VALUE;
    Result_RewardGold->SetValue(GetCommaText(RewardGold));
    Result_AD_MultipleText->SetValue("x" + Culture::Get().Format(TableManager::Instance()->ResultRewardMultipleAD));
    Result_AD_RewardGoldText->SetValue(GetCommaText(Multiplied(RewardGold)));

    // Standing in sector 6 means that five are cleared. The high score is only ever raised.
    if (const int cleared = game.CurrentSectorData->SECTOR_LEVEL - 1; cleared > progress.HighScoreSector())
        progress.SetHighScoreSector(cleared);
    SoundManager::Instance()->OnPlaySFX(isClear ? SfxType::ResultSuccess : SfxType::ResultFail);
}

// A failed run with no time left shows the timeout title, any other failure the death title.
void UIManager::ShowResultTitle(bool isClear)
{
    Result_VictoryTitle->SetActive(isClear);
    Result_FailTitle->Object().SetActive(!isClear);
    if (isClear)
        GrowIn(*Result_VictoryTitle).SetEase(Ease::OutCirc);
    else
        Result_FailTitle->Sprite = RemainTime <= 0 ? TimeoutSprite : DieSprite;
}

void UIManager::RefreshResultGold()
{
    // The count-up ends on the total of its start, and takes the player home a moment later, where all of it shows.
    if (isAwaitingResultChoice_)
        Result_GoldText->SetValue(GetCommaText(GameDataManager::Instance()->Gold()));
}

// This check only keeps a needless advertisement from starting. OnPlayRewardEvent checks again,
// since the choice may be made while it is on its way.
void UIManager::OnClickResultReward_AD()
{
    if (isAwaitingResultChoice_)
        GameManager::Instance()->OnRewardedAd([this] { OnPlayRewardEvent(true); }, {}, eTrackAdsType::ResBonus);
}

void UIManager::OnPlayRewardEvent(bool isAD)
{
    constexpr float CountUpSeconds = 2;
    if (!std::exchange(isAwaitingResultChoice_, false))
        return;
    Result_RewardGoldEventPanel->SetActive(RewardGold > 0);
    Tweens::Get().Kill(*Result_GoldText);
    // With nothing to pay there is no count-up whose end would lead home, so it goes there
    // directly.
    if (RewardGold <= 0)
    {
        GoHome();
        return;
    }

    if (isAD)
        RewardGold = RoundToInt(Multiplied(RewardGold));
    ScatterCoins(isAD ? *Result_AD_GoldIcon : *Result_RewardGoldIcon);

    // Saved before it is shown, so that closing the game during the count-up loses nothing.
    GameDataManager& progress = *GameDataManager::Instance();
    progress.AddGold(RewardGold);
    // The total already includes the reward, so the digits end on the saved amount. Going home
    // waits for the end of the count-up.
    TweenDigits(*Result_GoldText, GetCommaText(progress.Gold()), CountUpSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            Result_RewardGoldEventPanel->SetActive(false);
            GoHome();
        });
    SoundManager::Instance()->OnPlaySFX(SfxType::GainArmy);
}

// Every coin is first put on the icon of the chosen reward. Its flight is then added to the local
// position it has there, so the order of the two steps matters.
void UIManager::ScatterCoins(const SceneObject& start)
{
    constexpr float FlightSeconds = 1;
    for (const Handle<SceneObject> coin : Result_RewardGoldEventIcons)
    {
        const Vec3 flight = RandomCoinFlight();
        // A flight left from an earlier result would pull the coin away from its new start.
        Tweens::Get().Kill(*coin);
        SetScreenPosition(*coin, ScreenPosition(start));
        Tweens::Get().MoveLocal(*coin, coin->LocalPosition() + flight, FlightSeconds).SetEase(Ease::OutQuad);
    }
}

// Adds no gold. During the count-up the choice is already closed, so a tap here cannot cut it
// short.
void UIManager::OnClickGoHomeBtnFromResult()
{
    if (std::exchange(isAwaitingResultChoice_, false))
        GoHome();
}

void UIManager::GoHome()
{
    GameManager::Instance()->OnGameInitialize();
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
}
