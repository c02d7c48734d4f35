#pragma once

#include "engine/core/Culture.h"
#include "engine/scene/Scene.h"
#include "engine/services/local/AdvertisementCard.h"
#include "engine/services/local/LocalAdvertisements.h"
#include "engine/storage/KeyValueStore.h"
#include "support/engine/TestLog.h"
#include "support/game/HeadlessGame.h"

#include <gmock/gmock.h>

/// The game on a wall clock that moves only when the test moves it, for tests of the service managers.
class ServiceTest : public testing::Test
{
protected:
    ServiceTest()
    {
        game.Setup.Host.WallClock = [this] { return now; };
        game.Setup.Host.OpenUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    }

    /// Launches a scene of one object with these components, and a bare advertisement card.
    void LaunchWith(const std::string& components, const std::string& children = "")
    {
        game.Overlay.Write("services.json",
                           R"({"Objects": [{"Components": {)" + components + R"(}, "Children": [)" + children + R"(]},
            {"Name": "Card", "Active": false, "Components": {"AdvertisementCard": {}}}]})");
        game.Setup.ScenePath = "services.json";
        game.Launch();
    }

    static std::vector<std::string> TakeLines(std::string_view prefix = "") { return TestLog::Get().TakeLines(prefix); }

    static std::vector<std::string> TakeEvents() { return TakeLines("attribution: event "); }
    static engine::LocalAdvertisements& Advertisements() { return engine::LocalAdvertisements::Get(); }
    static engine::Preferences& Preferences() { return engine::Preferences::Get(); }

    /// Closes the advertisement that is on its way after this long, and waits for the next to load.
    void WatchFor(float seconds)
    {
        ASSERT_TRUE(game.RunUntil([] { return Advertisements().IsCoveringGame(); }, 1));
        game.Run(seconds);
        engine::Scene::Get().FindFirst<engine::AdvertisementCard>()->Close();
        game.Run(0.1f);
    }

    void WatchToTheEnd() { WatchFor(engine::AdvertisementCard::LengthSeconds + 0.1f); }

    engine::DateTime now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 1) + std::chrono::minutes(12 * 60 + 7);
    std::vector<std::string> openedUrls;
    HeadlessGame game;
};
