#include "framework/Analytics/FacebookAnalyticsController.h"

#include "engine/core/Application.h"
#include "engine/services/Services.h"

using namespace engine;

namespace
{

constexpr int IPhoneFrameRate = 60;

void ReportActivation()
{
    SocialNetworkService& service = *Services::Get().SocialNetwork;
    if (service.IsInitialized())
        service.ReportActivation();
}

} // namespace

void FacebookAnalyticsController::OnCreate()
{
    if (Application::Get().Host.Kind == Platform::IPhone)
        Application::Get().TargetFrameRate = IPhoneFrameRate;
    Services::Get().SocialNetwork->Initialize({this, ReportActivation});
}

void FacebookAnalyticsController::OnPause(bool isPaused)
{
    if (!isPaused)
        ReportActivation();
}
