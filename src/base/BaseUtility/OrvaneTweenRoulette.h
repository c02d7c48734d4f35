#pragma once

#include "base/BaseUtility/OrvaneTweenRotation.h"

#include <functional>
#include <vector>

/// Swings a rotator between two angles, and reports which sector of a wheel of multipliers is under the indicator.
class OrvaneTweenRoulette : public engine::Behaviour
{
public:
    /// A sector of the wheel. Its angles may come in either order, and both belong to it.
    struct RouletteSplitInfo
    {
        int SplitIndex = 0;
        float AngleStart = 0;
        float AngleEnd = 0;
        int MultipleValue = 0;
        engine::Color SplitColor{0, 0, 0, 0};

        bool operator==(const RouletteSplitInfo&) const = default;
    };

    /// Its local z angle says where the wheel points.
    engine::Handle<engine::SceneObject> RectTransIndicator;
    engine::Handle<OrvaneTweenRotation> DctRotator;
    /// Of one swing, in seconds.
    float Duration = 0.8f;
    float AngleStart = -45;
    float AngleEnd = 45;
    engine::RotateMode RotMode = engine::RotateMode::Shortest;
    engine::Ease EaseType = engine::Ease::InOutSine;
    std::vector<RouletteSplitInfo> SplitInfoList;

    /// Starts the swing. The callback hears of each sector that the indicator enters, but not of the one it is in.
    void RunRoulette(std::function<void(int)> onChangeSplit);
    void RunRoulette(std::function<void(int, engine::Color)> onChangeSplit);
    /// The first sector that holds the indicator, else the first of all, else one that multiplies by 1.
    RouletteSplitInfo GetCurrRouletteSplit(bool stop);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void TweenRoulette();
    static float GetConvertedAngle(float angle);

    RouletteSplitInfo LastSplit;
    std::function<void(int)> OnChangeSplit;
    std::function<void(int, engine::Color)> OnChangeSplitWithColor;
};
BOOST_DESCRIBE_STRUCT(OrvaneTweenRoulette::RouletteSplitInfo, (),
                      (SplitIndex, AngleStart, AngleEnd, MultipleValue, SplitColor))
BOOST_DESCRIBE_STRUCT(OrvaneTweenRoulette, (),
                      (RectTransIndicator, DctRotator, Duration, AngleStart, AngleEnd, RotMode, EaseType,
                       SplitInfoList))
