#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/core/Culture.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

/// Asks the player to rate the game, after certain stages or after some play time. It asks a few times at most, and a
/// yes ends the asking for good.
class OrvaneRequestReviewController : public MonoSingletonDontDestory<OrvaneRequestReviewController>
{
public:
    enum class eConditionType
    {
        None,
        Stage,
        Time,
    };
    BOOST_DESCRIBE_NESTED_ENUM(eConditionType, None, Stage, Time)

    struct ReqReviewData
    {
        /// A backslash and an n stand for a line break.
        std::string StrPopupText;
        eConditionType ConditionType = eConditionType::None;
        /// Each of these stages asks once.
        std::vector<int> StageConditionList;
        /// Minutes in the foreground, counted across launches.
        float PlayTimeCondition = 0;
        int MaxRequestCount = 0;

        BOOST_DESCRIBE_CLASS(ReqReviewData, (),
                             (StrPopupText, ConditionType, StageConditionList, PlayTimeCondition, MaxRequestCount), (),
                             ())
    };

    // Each widget is optional.
    engine::Handle<engine::SceneObject> GoReqReviewPopup;
    engine::Handle<engine::Text> TxtPopup;
    std::vector<engine::Handle<engine::SceneObject>> GoStarList;
    ReqReviewData Data;
    /// The scheme and host of the store's pages. The preference keys hold it, so changing it starts the asking anew.
    std::string StoreHost = "https://store.example.com";

    /// Shows the popup if it is time to, and says whether it was. Should the player agree, `callbackAccept` runs on
    /// the return from the store.
    bool IsRequestReview(int stageIdx, std::function<void()> callbackAccept = {});

    void OnClickReviewOk();
    void OnClickReviewNo();
    /// Lights the stars up to this one, which is only for show.
    void OnClickStar(int starIdx);

private:
    void OnCreate() override;
    void OnPause(bool isPaused) override { OnFocus(!isPaused); }
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    std::string StoreURL() const;
    std::string ProjectKey() const { return "ReqReviewKey_" + StoreURL(); }
    bool IsDoneAsking() const;
    bool AskByTime();
    bool AskByStage(int stageIdx);
    void ShowPopup();
    void HidePopup();
    float PlayMinutes() const;
    void StorePlayTime();

    std::function<void()> OnAcceptRequest;
    std::string PfKeyAcceptReview, PfKeyReviewRequestCount, PfKeyReqReviewStage, PfKeyReviewPlayTime;
    /// The start of the play time that is not yet stored.
    engine::DateTime LastAccessTime;
    /// The player has left for the store; the accept action runs on coming back.
    bool IsReserveReviewCallback = false;
    bool isInBackground_ = false;

    BOOST_DESCRIBE_CLASS(OrvaneRequestReviewController, (),
                         (GoReqReviewPopup, TxtPopup, GoStarList, Data, StoreHost, OnClickReviewOk, OnClickReviewNo,
                          OnClickStar),
                         (), ())
};
