/*
 * Decides when to show the rating popup, and keeps the answer, the number of requests, the stages
 * asked at and the play time in the preferences. IsRequestReview is the way in; the click handlers
 * close the popup, and OnFocus runs the accept callback once the player is back. Play time runs
 * from LastAccessTime, which moves forward whenever the time is stored or used up.
 */
#include "base/BaseUtility/OrvaneRequestReviewController.h"

#include "base/Utility/GameUtility.h"
#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/scene/SoundManager.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace
{

using Minutes = std::chrono::duration<double, std::ratio<60>>;

std::string WithLineBreaks(std::string text)
{
    constexpr std::string_view Escape = "\\n";
    // The search resumes at the line break just written, which can't match again, so the loop
    // ends.
    for (std::size_t at = text.find(Escape); at != text.npos; at = text.find(Escape, at))
        text.replace(at, Escape.size(), 1, '\n');
    return text;
}

void PlayClick()
{
    if (const auto sound = SoundManager::Instance())
        sound->OnPlaySFX(SfxType::UI_Button);
}

} // namespace

void OrvaneRequestReviewController::OnCreate()
{
    MonoSingletonDontDestory::OnCreate();
    HidePopup();
    if (TxtPopup)
        TxtPopup->SetValue(WithLineBreaks(Data.StrPopupText));
    LastAccessTime = Application::Get().Now();

    // The keys are built once, from the StoreHost and the identifier as they are now; a later
    // change of either does not reach them.
    PfKeyAcceptReview = "acceptreview" + ProjectKey();
    PfKeyReviewRequestCount = "requestcount" + ProjectKey();
    PfKeyReqReviewStage = "stagecondition" + ProjectKey();
    PfKeyReviewPlayTime = "reviewplaytime" + ProjectKey();
    if (!Preferences::Get().HasKey(PfKeyReviewPlayTime))
        Preferences::Get().SetFloat(PfKeyReviewPlayTime, 0);
}

std::string OrvaneRequestReviewController::StoreURL() const
{
    return fmt::format("{}/store/apps/details?id={}", StoreHost, Application::Get().Identifier);
}

bool OrvaneRequestReviewController::IsDoneAsking() const
{
    const Preferences& preferences = Preferences::Get();
    return preferences.GetInt(PfKeyAcceptReview) == 1 ||
           preferences.GetInt(PfKeyReviewRequestCount) >= Data.MaxRequestCount;
}

bool OrvaneRequestReviewController::IsRequestReview(int stageIdx, std::function<void()> callbackAccept)
{
    // A yes already counts as done, so a call made while the player is in the store returns here
    // and leaves the waiting callback alone.
    if (IsDoneAsking())
        return false;
    OnAcceptRequest = std::move(callbackAccept);
    IsReserveReviewCallback = false;
    if (Data.ConditionType == eConditionType::Time)
        return AskByTime();
    return Data.ConditionType == eConditionType::Stage && AskByStage(stageIdx);
}

bool OrvaneRequestReviewController::AskByTime()
{
    if (PlayMinutes() < Data.PlayTimeCondition)
        return false;
    ShowPopup();
    // Both parts of the play time start again from zero, so with a condition of 10 minutes the
    // next request needs 10 more.
    LastAccessTime = Application::Get().Now();
    Preferences::Get().SetFloat(PfKeyReviewPlayTime, 0);
    return true;
}

bool OrvaneRequestReviewController::AskByStage(int stageIdx)
{
    if (std::ranges::count(Data.StageConditionList, stageIdx) == 0)
        return false;
    const std::string record = fmt::format("{},", stageIdx);
    const std::string asked = Preferences::Get().GetText(PfKeyReqReviewStage);
    // With the comma before it too, or "1," would be found in "11,".
    if (("," + asked).find("," + record) != std::string::npos)
        return false;
    ShowPopup();
    // Each record ends in a comma: stage 11 after "3," gives "3,11,". Only a stage that did ask is
    // recorded.
    Preferences::Get().SetText(PfKeyReqReviewStage, asked + record);
    return true;
}

void OrvaneRequestReviewController::ShowPopup()
{
    if (GoReqReviewPopup)
        GoReqReviewPopup->SetActive(true);
    // The request counts even without a popup object, so the limit holds either way.
    Preferences::Get().SetInt(PfKeyReviewRequestCount, Preferences::Get().GetInt(PfKeyReviewRequestCount) + 1);
}

void OrvaneRequestReviewController::HidePopup()
{
    if (GoReqReviewPopup)
        GoReqReviewPopup->SetActive(false);
}

void OrvaneRequestReviewController::OnClickReviewOk()
{
    PlayClick();
    HidePopup();
    Preferences::Get().SetInt(PfKeyAcceptReview, 1);
    // Set before the store opens, so that the flag is in place when the focus changes.
    IsReserveReviewCallback = true;
    Application::Get().Host.OpenUrl(StoreURL());
}

void OrvaneRequestReviewController::OnClickReviewNo()
{
    PlayClick();
    HidePopup();
    // No refusal is stored, so later requests may still come until MaxRequestCount is reached.
    IsReserveReviewCallback = false;
}

void OrvaneRequestReviewController::OnClickStar(int starIdx)
{
    PlayClick();
    // An index of 2 lights the first three stars, and -1 darkens them all.
    for (int i = 0; !GameUtility::OutOfRange(i, GoStarList); ++i)
        if (GoStarList[i])
            GoStarList[i]->SetActive(i <= starIdx);
}

float OrvaneRequestReviewController::PlayMinutes() const
{
    // A clock that was set back adds nothing.
    const auto unstored = static_cast<float>(std::max(Minutes(Application::Get().Now() - LastAccessTime).count(), 0.0));
    return Preferences::Get().GetFloat(PfKeyReviewPlayTime) + (isInBackground_ ? 0 : unstored);
}

void OrvaneRequestReviewController::StorePlayTime()
{
    // Otherwise nothing is stored, yet the start still moves on.
    if (Data.ConditionType == eConditionType::Time && !IsDoneAsking())
        Preferences::Get().SetFloat(PfKeyReviewPlayTime, PlayMinutes());
    LastAccessTime = Application::Get().Now();
}

void OrvaneRequestReviewController::OnFocus(bool hasFocus)
{
    // Must come before the flag changes, as PlayMinutes goes by the state that is ending. With 5
    // minutes stored, 3 in front make 8 on leaving, and 20 away add nothing on the return.
    StorePlayTime();
    isInBackground_ = !hasFocus;
    // Losing the focus returns before the exchange, so the reservation lasts until the focus is
    // back.
    if (!hasFocus || !std::exchange(IsReserveReviewCallback, false))
        return;
    // Emptied before it runs, so the action happens once.
    if (const auto action = std::exchange(OnAcceptRequest, {}))
        action();
}

void OrvaneRequestReviewController::OnQuit()
{
    MonoSingletonDontDestory::OnQuit();
    StorePlayTime();
}
