#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{

bool IsTimeToWarn(float remainTime)
{
    constexpr std::array WarningTimes{30.0f, 20.0f, 10.0f};
    return std::ranges::any_of(WarningTimes, [&](float time) { return std::abs(remainTime - time) < 1; });
}

} // namespace

void UIManager::CountDown()
{
    RemainTime -= Time::Get().Delta();
    if (RemainTime <= 0)
    {
        InGame_Timer->SetValue("00 : 00");
        PlayerController::Instance()->ECS_UnitShutDown();
        GameManager::Instance()->OnGameResultSetting(false);
        return;
    }
    ShowRemainTime();
    if (IsTimeToWarn(RemainTime))
        OnPlayWarningLine();
}

void UIManager::ShowRemainTime()
{
    const Culture& culture = Culture::Get();
    const int seconds = FloorToInt(RemainTime);
    TimerTextBuilder.clear();
    TimerTextBuilder.append(culture.Format(seconds / 60, "D2"))
        .append(" : ")
        .append(culture.Format(seconds % 60, "D2"));
    InGame_Timer->SetValue(TimerTextBuilder);
}

void UIManager::OnTimerSetting(float remainTime)
{
    RemainTime = remainTime;
    ShowRemainTime();
}

void UIManager::RefreshLastSectorUI()
{
    const Vec3 besideTheIcon{40, 0, 0};
    InGame_LastBossIcon->SetActive(true);
    InGame_Timer->Object().SetLocalPosition(besideTheIcon);
    TimerSwitch = false;
    InGame_Timer->Color = COLOR_PURCHASE_NEGATIVE;
    InGame_Timer->SetValue("x" + Culture::Get().Format(GameManager::Instance()->BossKillCount));
}

void UIManager::OnPlayWarningLine()
{
    constexpr float Travel = 2338;
    constexpr float Height = 670;
    constexpr float PassSeconds = 1.5f;
    constexpr int Passes = 3;

    Tweens& tweens = Tweens::Get();
    SceneObject& line = InGame_WarningLine->Object();
    if (tweens.IsRunning(line))
        return;
    tweens.Kill(line);
    const float leftEdge = -UICanvas->ResolvedSize().x / 2;
    line.SetLocalPosition({leftEdge + Travel, Height, 0});
    line.SetActive(true);
    tweens.MoveLocalX(line, leftEdge, PassSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Passes)
        .SetId(line)
        .OnComplete([&line] { line.SetActive(false); });
}
