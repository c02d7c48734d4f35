#pragma once

#include "engine/ui/Text.h"

/// The developer's overlay of the smoothed frame time and frame rate.
class FPS_Debuger final : public engine::Behaviour
{
public:
    engine::Handle<engine::Text> FpsText;
    /// The smoothed frame time, in seconds.
    float Delta = 0;
    /// Seconds since the text was written.
    float AccumTime = 0;

    BOOST_DESCRIBE_CLASS(FPS_Debuger, (), (FpsText), (), ())

private:
    void OnUpdate() override;
};
