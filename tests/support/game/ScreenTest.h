#pragma once

#include "engine/audio/Audio.h"
#include "engine/services/local/LocalAdvertisements.h"
#include "game/scene/Freeze.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"
#include "support/engine/TestLog.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <gmock/gmock.h>

/// The real game in its lobby, for tests that press the real buttons and read the real screens.
class ScreenTest : public testing::Test
{
protected:
    static constexpr float WholeAdvertisement = 5.5f;

    void SetUp() override { game.LaunchToLobby(); }

    static UIManager& Ui() { return *UIManager::Instance(); }
    static GameManager& Flow() { return *GameManager::Instance(); }
    static GameDataManager& Progress() { return *GameDataManager::Instance(); }
    static TableManager& Tables() { return *TableManager::Instance(); }
    static PlayerController& Squad() { return *PlayerController::Instance(); }
    static SoundManager& Sounds() { return *SoundManager::Instance(); }

    static bool IsShown(engine::Handle<engine::SceneObject> object) { return object->IsActiveInHierarchy(); }
    template <std::derived_from<engine::Component> T>
    static bool IsShown(engine::Handle<T> widget)
    {
        return widget->Object().IsActiveInHierarchy();
    }

    static bool IsHeard(SfxType effect);
    static bool IsAdvertisementUp() { return engine::LocalAdvertisements::Get().IsCoveringGame(); }
    /// How often the attribution service has been sent this event.
    static std::size_t TimesReported(const std::string& event);

    /// Saves this much gold and shows the lobby for it.
    static void SetLobbyGold(int gold);
    /// Presses play, and then keeps the zombies away.
    void StartQuietRun();
    /// Lets the timer run out in the next frame.
    void RunOutOfTime();
    /// Presses the button, and closes the advertisement that it brings after so many seconds.
    void WatchAdvertisement(std::string_view button, float seconds = WholeAdvertisement);
    void FinishAdvertisement(float seconds = WholeAdvertisement);

    HeadlessGame game;
};
