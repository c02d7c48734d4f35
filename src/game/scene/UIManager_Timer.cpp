/*
 * Takes the run's time down frame by frame, shows it, and slides a warning line across the screen
 * near each warning time. CountDown either ends the run as lost when the time is used up or starts
 * the line. It leaves the top of the warning window in warningLineMark_, and OnTimerSetting
 * compares a newly set time with that mark to decide whether a line still belongs on the screen.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"

#include <array>
#include <cmath>
#include <optional>

using namespace engine;

namespace
{

/// The line plays while the time left is within this of one of the warning times.
constexpr float WarningWindow = 1;

/// The top of the window of a warning time that holds `remainTime`, if one does.
std::optional<float> WarningMarkOver(float remainTime)
{
    constexpr std::array WarningTimes{30.0f, 20.0f, 10.0f};
    for (const float time : WarningTimes)
        if (std::abs(remainTime - time) < WarningWindow)
            return time + WarningWindow;
    return std::nullopt;
}

} // namespace

void UIManager::CountDown()
{
    RemainTime -= Time::Get().Delta();
    if (RemainTime <= 0)
    {
        // Written out because RemainTime may be below zero here, and ShowRemainTime would floor
        // -0.01 to -1.
        InGame_Timer->SetValue("00 : 00");
        PlayerController::Instance()->ECS_UnitShutDown();
        GameManager::Instance()->OnGameResultSetting(false);
        return;
    }
    ShowRemainTime();
    const std::optional<float> mark = WarningMarkOver(RemainTime);
    if (mark && !Tweens::Get().IsRunning(InGame_WarningLine->Object()))
    {
        // At 30.4 seconds left the mark is 31: a time then set to 45 stops the line, one set to 29
        // does not.
        warningLineMark_ = *mark;
        OnPlayWarningLine();
    }
}

void UIManager::ShowRemainTime()
{
    const Culture& culture = Culture::Get();
    // Rounded down, so 65.9 seconds show as "01 : 05".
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
    // Time added by a boss kill ends the hurry.
    if (RemainTime > warningLineMark_)
        StopWarningLine();
}

void UIManager::RefreshLastSectorUI()
{
    const Vec3 besideTheIcon{40, 0, 0};
    InGame_LastBossIcon->SetActive(true);
    InGame_Timer->Object().SetLocalPosition(besideTheIcon);
    TimerSwitch = false;
    InGame_Timer->Color = COLOR_PURCHASE_NEGATIVE;
    // The timer's text now holds the kill count, "x3" after three.
    InGame_Timer->SetValue("x" + Culture::Get().Format(GameManager::Instance()->BossKillCount));
}

void UIManager::OnPlayWarningLine()
{
    constexpr float Travel = 2338;
    constexpr float Height = 670;
    constexpr float PassSeconds = 1.5f;
    // Three passes take 4.5 seconds, longer than the two-second window that started them.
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

void UIManager::StopWarningLine()
{
    Tweens::Get().KillById(InGame_WarningLine->Object());
    InGame_WarningLine->Object().SetActive(false);
}
