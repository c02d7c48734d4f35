/*
 * Keeps its pacing state in the preferences, so the counters outlast a restart. Creation counts
 * the day, picks the tier and hands out the day's free plays; after that IsInterstitialAds spends
 * plays and answers from the stage counter or from the clock. An answer of true does not restart
 * the time interval, which only SetLastAdsViewDateTimeToNow does.
 */
#include "base/BaseUtility/OrvaneInterstitialAdsController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <limits>

using namespace engine;

void OrvaneInterstitialAdsController::OnCreate()
{
    MonoSingletonDontDestory::OnCreate();
    OnAccessGame();
}

void OrvaneInterstitialAdsController::OnAccessGame()
{
    // Returning before the keys are built leaves HasKeys false, and that is what makes the public
    // methods do nothing.
    if (DataList.empty())
        return Log::Error("Invalid Interstitial Ads Controller Data!!");
    PfKeyLastAdsViewDateTime = ProjectKey + "_view";
    PfKeyLastAccessDate = ProjectKey + "_last";
    PfKeyAccessDayCount = ProjectKey + "_days";
    PfKeyRemainPlayCountForAds = ProjectKey + "_remain";

    Preferences& preferences = Preferences::Get();
    if (!preferences.HasKey(PfKeyLastAdsViewDateTime))
        SetLastAdsViewDateTimeToNow();

    const std::string today = Culture::Get().ShortDateText(Application::Get().Now());
    // Compares texts, so any other date counts as a new day, an earlier one included.
    const bool isNewDay = LastAccessDate() != today;
    if (isNewDay)
    {
        preferences.SetInt(PfKeyAccessDayCount, SaturatingAdd(AccessDayCount(), 1));
        preferences.SetText(PfKeyLastAccessDate, today);
    }

    // There is no break, so the order of the list matters. With tiers of Day 0, 3 and 7 and a day
    // count of 5, the tier of day 3 stays.
    for (const AdsData& tier : DataList)
        if (tier.Day <= AccessDayCount())
            CurrData = tier;
    // A relaunch on the same day keeps what is left of the free plays.
    if (isNewDay || !preferences.HasKey(PfKeyRemainPlayCountForAds))
        SetRemainPlayCountForAds(CurrData.FreeCnt);
}

void OrvaneInterstitialAdsController::SetLastAdsViewDateTimeToNow()
{
    if (HasKeys())
        Preferences::Get().SetText(PfKeyLastAdsViewDateTime, Culture::Get().DateTimeText(Application::Get().Now()));
}

void OrvaneInterstitialAdsController::SubtractRemainPlayCountForAds()
{
    if (HasKeys() && RemainPlayCountForAds() >= 0)
        SetRemainPlayCountForAds(RemainPlayCountForAds() - 1);
}

bool OrvaneInterstitialAdsController::IsInterstitialAds(bool beCounting)
{
    if (!HasKeys())
        return false;
    // Read before the subtraction, so that the play that takes the counter from 1 to 0 is still
    // free.
    const bool hasFreePlay = RemainPlayCountForAds() > 0;
    if (beCounting)
        SubtractRemainPlayCountForAds();
    if (hasFreePlay)
        return false;

    // The play that is due opens the next round. An IntervalStage of 3 stores 2, so two plays pass
    // and the third is due again.
    if (AdsType == eAdsType::Stage && beCounting)
        SetRemainPlayCountForAds(CurrData.IntervalStage - 1);
    return AdsType == eAdsType::Stage || (AdsType == eAdsType::Time && HasIntervalPassed());
}

bool OrvaneInterstitialAdsController::HasIntervalPassed()
{
    const DateTime lastView = LastAdsViewDateTime();
    return Application::Get().Now() > lastView + std::chrono::duration<double>(CurrData.IntervalTime);
}

std::string OrvaneInterstitialAdsController::LastAdsViewDateTimeStr()
{
    if (!Preferences::Get().HasKey(PfKeyLastAdsViewDateTime))
        SetLastAdsViewDateTimeToNow();
    return Preferences::Get().GetText(PfKeyLastAdsViewDateTime);
}

DateTime OrvaneInterstitialAdsController::LastAdsViewDateTime()
{
    return Culture::Get().ParseDateTime(LastAdsViewDateTimeStr()).value_or(Application::Get().Now());
}

std::string OrvaneInterstitialAdsController::LastAccessDate() const
{
    return Preferences::Get().GetText(PfKeyLastAccessDate);
}

int OrvaneInterstitialAdsController::AccessDayCount() const
{
    return Preferences::Get().GetInt(PfKeyAccessDayCount, 0, 0, std::numeric_limits<int>::max());
}

int OrvaneInterstitialAdsController::RemainPlayCountForAds() const
{
    return Preferences::Get().GetInt(PfKeyRemainPlayCountForAds);
}

void OrvaneInterstitialAdsController::SetRemainPlayCountForAds(int count)
{
    Preferences::Get().SetInt(PfKeyRemainPlayCountForAds, count);
}
