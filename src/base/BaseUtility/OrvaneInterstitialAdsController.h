#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/core/Culture.h"

#include <string>
#include <vector>

/// Paces the interstitial advertisements. Each day on which the game is opened brings some plays that are free of them;
/// after those one is due every so many plays, or every so many seconds.
class OrvaneInterstitialAdsController : public MonoSingletonDontDestory<OrvaneInterstitialAdsController>
{
public:
    enum class eAdsType
    {
        Stage,
        Time,
    };
    BOOST_DESCRIBE_NESTED_ENUM(eAdsType, Stage, Time)

    /// A tier of pacing.
    struct AdsData
    {
        /// Applies from this many days of play on.
        int Day = 0;
        int FreeCnt = 0;
        int IntervalStage = 0;
        float IntervalTime = 0;

        BOOST_DESCRIBE_CLASS(AdsData, (), (Day, FreeCnt, IntervalStage, IntervalTime), (), ())
    };

    /// Opens the preference keys.
    std::string ProjectKey;
    eAdsType AdsType = eAdsType::Stage;
    /// The last tier that applies wins. Without any, nothing is stored and nothing is ever due.
    std::vector<AdsData> DataList;
    AdsData CurrData;

    void SetLastAdsViewDateTimeToNow();
    /// Stops at -1.
    void SubtractRemainPlayCountForAds();
    /// Whether an interstitial is due after this play. Only with `beCounting` does the play count.
    bool IsInterstitialAds(bool beCounting);

private:
    void OnCreate() override;
    void OnAccessGame();
    bool HasKeys() const { return !PfKeyLastAdsViewDateTime.empty(); }
    bool HasIntervalPassed();

    std::string LastAdsViewDateTimeStr();
    /// A text that can't be read, as after a change of culture, counts as now.
    engine::DateTime LastAdsViewDateTime();
    std::string LastAccessDate() const;
    int AccessDayCount() const;
    int RemainPlayCountForAds() const;
    void SetRemainPlayCountForAds(int count);

    std::string PfKeyLastAdsViewDateTime, PfKeyLastAccessDate, PfKeyAccessDayCount, PfKeyRemainPlayCountForAds;

    BOOST_DESCRIBE_CLASS(OrvaneInterstitialAdsController, (), (ProjectKey, AdsType, DataList, CurrData), (), ())
};
