#pragma once

#include "engine/core/Random.h"
#include "engine/navigation/NavigationMover.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/ResourceManager.h"
#include "support/game/ScreenTest.h"

/// The real game in a run without zombies, with the squad at the start point.
class RunTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        StartQuietRun();
    }

    static ResourceManager& Resources() { return *ResourceManager::Instance(); }
    static WeaponDetailType Held() { return Squad().CurrentWeaponData->WEAPON_DETAIL_TYPE; }
    static int KeyOf(WeaponDetailType kind) { return Tables().GetWeaponIndex(kind); }

    /// The newest floating text, or nothing.
    static std::string FloatingText()
    {
        const auto& showing = Resources().UsingEventTextList;
        return showing.empty() ? "" : showing.back().Item->Value;
    }

    /// Gives up and presses play again.
    void StartOver(int soldiers = 1)
    {
        Flow().OnGameInitialize();
        game.Step();
        Progress().SetPlayerStartUnitCount(soldiers);
        StartQuietRun();
    }

    /// Puts the squad there, and lets the triggers notice.
    void MoveSquadTo(engine::Vec3 place)
    {
        Squad().Object().SetPosition(place);
        game.Step();
    }

    /// A drop point that is in no list.
    static ItemSpwanPoint& PointAt(engine::Vec3 place)
    {
        engine::SceneObject& marker = engine::Scene::Get().Create("Point");
        marker.SetPosition(place);
        ItemSpwanPoint& point = marker.AddComponent<ItemSpwanPoint>();
        point.SetEnabled(false);
        return point;
    }
};
