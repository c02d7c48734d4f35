/*
 * Smooths the frame time on every update, but rewrites the text only after more than 0.3 s.
 */
#include "game/scene/FPS_Debuger.h"

#include "engine/core/Culture.h"
#include "engine/core/Time.h"

using namespace engine;

void FPS_Debuger::OnUpdate()
{
    constexpr float Smoothing = 0.1f;
    constexpr float SecondsPerText = 0.3f;

    const float frameSeconds = Time::Get().Delta();
    AccumTime += frameSeconds;
    // Closes a tenth of the gap per frame: from 0.016, a frame of 0.026 s gives 0.017.
    Delta += (frameSeconds - Delta) * Smoothing;
    if (AccumTime <= SecondsPerText)
        return;

    const Culture& culture = Culture::Get();
    FpsText->SetValue(culture.Format(Delta * 1000, "0.0"));
    FpsText->Value.append(" ms (").append(culture.Format(1 / Delta, "0")).append(" fps)");
    AccumTime = 0;
}
