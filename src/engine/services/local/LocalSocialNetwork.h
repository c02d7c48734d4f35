/*
 * Logs the calls and becomes initialized one Update after it is asked to.
 */
#pragma once

#include "engine/services/SocialNetworkService.h"
#include "engine/services/local/StandIn.h"

namespace engine
{

/// Reports to nobody.
class LocalSocialNetwork final : public StandIn<SocialNetworkService>
{
public:
    LocalSocialNetwork() : StandIn("social network") {}

    void Initialize(Callback<> onReady) override
    {
        Note("initialize");
        Later([this, onReady] {
            // Set before the callback, so that a handler that asks IsInitialized already gets
            // true.
            isInitialized_ = true;
            onReady();
        });
    }

    bool IsInitialized() const override { return isInitialized_; }
    void ReportActivation() override { Note("report activation"); }

private:
    bool isInitialized_ = false;
};

} // namespace engine
