#pragma once

#include "engine/scene/Behaviour.h"

/// Starts the social-network service and reports each time that the game comes to the foreground. It works alone, and
/// is no back-end of the AnalyticsManager.
class FacebookAnalyticsController : public engine::Behaviour
{
private:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
};
