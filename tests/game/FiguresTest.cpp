/*
 * Checks how soldiers, dropped weapons and corpses turn out for the game's own tables and models.
 * The fixture takes a headless game past the lobby, and the weapon tests go through the table row
 * by row on that one game. The corpse test needs no battlefield: it loads each model itself and
 * has HighestPoint pose it at fixed moments of its death clips.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/PlayerUnitController.h"
#include "game/scene/TableManager.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace
{

class FiguresTest : public testing::Test
{
protected:
    FiguresTest()
    {
        game.LaunchToLobby();
        game.Tap("PlayButton");
        game.Run(0.1f);
        Battlefield::Clear();
    }

    /// Shots and flames leave along the muzzle, so no clip may swing it aside.
    void ExpectToAimAheadIn(const std::string& state)
    {
        const PlayerUnitController& soldier = *PlayerController::Instance()->PlayerUnits[0];
        game.Run(0.3f);
        EXPECT_EQ(soldier.UnitAnimator->CurrentState().Name, state);
        // Thirty frames in a row are checked because a clip may swing the muzzle for just part of
        // its length. For unit vectors 0.999 allows about 2.6 degrees. A failed ASSERT leaves this
        // helper, not the caller's loop over the weapons.
        for (int frame = 0; frame < 30; ++frame)
        {
            game.Step();
            const SceneObject& muzzle = soldier.SelectedRightMuzzle->Object();
            ASSERT_TRUE(muzzle.IsActiveInHierarchy());
            ASSERT_GT(dot(muzzle.Forward(), soldier.Object().Forward()), 0.999f) << state;
        }
    }

    HeadlessGame game;
};

float HighestPoint(const Model& model, const AnimationClip& clip, float seconds)
{
    std::vector<Mat4> joints(model.Rig.Joints.size());
    model.Rig.Skin({.Current = {&clip, seconds}, .Fading = {}}, Mat4(1), joints);
    // Starts below any height, so that a body wholly under the ground gives a negative result; a
    // start at 0 would hide that.
    float highest = -std::numeric_limits<float>::infinity();
    for (const Vertex& vertex : model.Shape.Vertices)
        highest = std::max(highest, (joints[vertex.Joint] * glm::vec4(vertex.Position, 1)).y);
    return highest;
}

} // namespace

TEST_F(FiguresTest, EveryWeaponOfTheTableIsAimedAheadStandingAndWalking)
{
    for (const auto& [key, weapon] : TableManager::Instance()->WeaponDictionary)
    {
        SCOPED_TRACE(weapon.NAME);
        Battlefield::Equip(weapon.WEAPON_DETAIL_TYPE);
        ExpectToAimAheadIn(weapon.ANIMATION_KEY + "_IDLE");
        // Even keys pull the stick back and odd ones push it forward: 4 gives -0.5, 5 gives 0.5.
        game.PushStick({0, key % 2 == 0 ? -0.5f : 0.5f});
        ExpectToAimAheadIn(weapon.ANIMATION_KEY + "_WALK");
        game.ReleaseStick();
    }
}

TEST_F(FiguresTest, EveryWeaponOfTheTableDropsAsItself)
{
    for (const auto& [key, weapon] : TableManager::Instance()->WeaponDictionary)
    {
        const WeaponDetailType kind = weapon.WEAPON_DETAIL_TYPE;
        EXPECT_EQ(GameManager::Instance()->CreateWeaponItem(kind).WeaponType, kind) << weapon.NAME;
    }
}

TEST_F(FiguresTest, EveryCorpseHasSunkOutOfSightBeforeItIsRemoved)
{
    for (const std::string kind :
         {"default", "speed", "attack", "tanker", "surprise", "hulk", "armed", "sub_boss", "boss"})
    {
        const Model model = Model::Load("models/zombies/" + kind + ".glb");
        for (const char* death : {"Dead_1", "Dead_2", "Dead_3", "Dead_4"})
        {
            const AnimationClip* clip = model.FindClip(death);
            ASSERT_NE(clip, nullptr) << kind << " " << death;
            // The check at one second keeps a corpse that lies below the ground from the start
            // from passing; by 1.95 seconds even the highest vertex must be under 0.
            EXPECT_GT(HighestPoint(model, *clip, 1), 0.5f) << kind << " " << death;
            EXPECT_LT(HighestPoint(model, *clip, 1.95f), 0) << kind << " " << death;
        }
    }
}
