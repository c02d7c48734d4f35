#pragma once

#include "engine/scene/Callback.h"
#include "engine/services/Service.h"

namespace engine
{

/// Lets a social network count the times that the game is opened.
class SocialNetworkService : public Service
{
public:
    virtual void Initialize(Callback<> onReady) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;
};

} // namespace engine
