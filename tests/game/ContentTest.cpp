/*
 * Checks that tables, scenes, assets and weapon balance agree, largely by going through a table
 * and looking up its counterpart in the loaded game. Damage serves the balance test: it stages a
 * small fight with a given weapon and adds up the wounds. Tests that need the game to move start a
 * quiet run first. The last test uses no fixture and compares the source and built asset
 * directories.
 */
#include "base/Camera/FadeBuilding.h"
#include "engine/animation/Animator.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshInstance.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/PlayerUnitController.h"
#include "support/game/ScreenTest.h"

#include <set>

using namespace engine;
using namespace engine::ecs;

namespace
{

/// Holds the shipped tables against the shipped scenes.
class ContentTest : public ScreenTest
{
protected:
    // Uses the last weapon's value as the count, which holds while the enumeration numbers the
    // weapons from 1 without gaps and this one stays last.
    static constexpr int WeaponCount = static_cast<int>(WeaponDetailType::PowerFlameThrower);

    /// "SUB_BOSS" and "SubBoss" are both "sub_boss" in a file's name.
    static std::string FileName(std::string_view name)
    {
        // An underscore is added only between a lower-case letter and a capital. In "SUB_BOSS" no
        // capital follows a lower-case letter, so the name is merely lowered.
        std::string file;
        for (std::size_t letter = 0; letter < name.size(); ++letter)
        {
            if (letter > 0 && std::isupper(name[letter]) && std::islower(name[letter - 1]))
                file += '_';
            file += static_cast<char>(std::tolower(name[letter]));
        }
        return file;
    }

    static void ExpectToBeKnown(ZombieType kind, Entity zombieTemplate)
    {
        EXPECT_TRUE(Tables().ZombieDataDictionary.Contains(kind)) << EnumName(kind);
        // The path is built from the enumerator's name, so renaming a kind means renaming its
        // model file too.
        EXPECT_EQ(Assets::Get().PathOf(World::Get().Require<MeshInstance>(zombieTemplate).Model),
                  "models/zombies/" + FileName(EnumName(kind)) + ".glb");
    }

    /// The wounds that one soldier deals, in so many seconds, to zombies that stand at these places.
    float Damage(WeaponDetailType weapon, std::span<const Vec3> places, float seconds)
    {
        Battlefield::Clear();
        // Each trial starts from the same weapon, whatever the previous one used.
        Battlefield::Equip(WeaponDetailType::OneHandGun);
        game.Run(1.5f);
        Ui().RemainTime = 2 * seconds;
        Battlefield::Equip(weapon);
        std::vector<Entity> zombies;
        for (const Vec3& place : places)
            zombies.push_back(Battlefield::Place({.Position = place}));
        game.Run(seconds);
        // If the weapon were swapped during the run, the wounds would no longer measure the one
        // asked for.
        EXPECT_EQ(Squad().CurrentWeaponData->WEAPON_DETAIL_TYPE, weapon) << "it ran dry";

        float wounds = 0;
        for (const Entity zombie : zombies)
            wounds += Battlefield::Wounds(zombie);
        return wounds;
    }
};

} // namespace

TEST_F(ContentTest, EverySectorHasItsGateItsSpawnGroupAndItsPurchasePoint)
{
    std::vector<int> sectors, groups, purchasePoints;
    for (const auto& [number, row] : Tables().SectorDictionaty)
    {
        EXPECT_EQ(row.SECTOR_LEVEL, number);
        sectors.push_back(number);
    }
    World::Get().Each<const SpawnGroupComponent>(
        [&](const SpawnGroupComponent& group) { groups.push_back(group.SpawnGroupLevel); });
    for (const Handle<FieldItemController> point : Flow().FieldUnitItemList)
        purchasePoints.push_back(point->SectorNumber);

    EXPECT_EQ(sectors.size(), LastSectorLevel);
    EXPECT_EQ(Flow().SectorGates.size(), sectors.size());
    // Order is ignored but duplicates count: groups 1, 1, 3 fail against sectors 1, 2, 3 although
    // their number is right.
    EXPECT_THAT(groups, testing::UnorderedElementsAreArray(sectors));
    EXPECT_THAT(purchasePoints, testing::UnorderedElementsAreArray(sectors));
}

TEST_F(ContentTest, EveryGroupsSharesSumToOneAndEveryKindHasItsModelAndItsLastSectorRow)
{
    std::set<ZombieType> sent;
    World::Get().Each<const SpawnGroupComponent, const BossEntityComponent, const Buffer<ZombieEntityBuffer>>(
        [&](const SpawnGroupComponent& group, const BossEntityComponent& boss, const auto& kinds) {
            SCOPED_TRACE(group.SpawnGroupLevel);
            ExpectToBeKnown(boss.StatType, boss.EntityPrefab);
            sent.insert(boss.StatType);
            float shares = 0;
            for (const ZombieEntityBuffer& kind : kinds)
            {
                ExpectToBeKnown(kind.StatType, kind.EntityPrefab);
                sent.insert(kind.StatType);
                shares += kind.CreateRate;
            }
            // An exact comparison: the rates must add up to 1 as floats. 0.5 + 0.25 + 0.25 does,
            // while adding 0.1f ten times does not.
            EXPECT_EQ(shares, 1);
        });
    // Every kind sent has been looked up in the table, so equal counts mean that no row is left
    // unused by the groups.
    EXPECT_EQ(sent.size(), Tables().ZombieDataDictionary.Count());
}

TEST_F(ContentTest, EveryWeaponHasItsRowItsClassItsIconAndItsGradesArtwork)
{
    EXPECT_EQ(Tables().WeaponDictionary.Count(), WeaponCount);
    for (int number = 1; number <= WeaponCount; ++number)
    {
        const auto kind = static_cast<WeaponDetailType>(number);
        SCOPED_TRACE(EnumName(kind));
        const TableWeaponData& row = Tables().GetWeaponData(Tables().GetWeaponIndex(kind));
        EXPECT_EQ(row.WEAPON_DETAIL_TYPE, kind);
        // Neighbouring weapons share a class: 1 and 2 give index 0, 3 and 4 give index 1.
        EXPECT_EQ(row.WEAPON_TYPE, WeaponTracks.at((number - 1) / 2));
        EXPECT_EQ(Assets::Get().PathOf(Ui().SprWeaponIcons.at(number - 1)),
                  "sprites/weapons/" + FileName(EnumName(kind)) + ".svg");
        // Grades count from 1, and the highest may equal the number of backgrounds.
        EXPECT_GE(row.GRADE, 1);
        EXPECT_LE(row.GRADE, std::ssize(Ui().SprWeaponBackgrounds));
    }
    EXPECT_EQ(std::ssize(Ui().SprWeaponBackgrounds), WeaponGradeCount);
}

TEST_F(ContentTest, TheAnimationKeysAreCheckedAgainstTheAnimatorThatTheSoldiersPlay)
{
    for (const Handle<PlayerUnitController> soldier : Squad().PlayerUnits)
        EXPECT_EQ(Assets::Get().PathOf(soldier->UnitAnimator->GetController()),
                  Assets::Get().PathOf(Tables().SoldierAnimator));
}

TEST_F(ContentTest, BoxesHoldOnlyGoldOrHealthAndNoDropIsTheDefaultWeapon)
{
    for (const auto& [key, box] : Tables().DropBoxDictionary)
        for (const FieldItem& item : box)
            EXPECT_THAT(item.ItemType, testing::AnyOf(FieldItemType::GOLD, FieldItemType::HEALTH)) << key;
    EXPECT_EQ(Tables().GetWeaponData(Tables().DefaultWeaponIndex).WEAPON_DETAIL_TYPE, WeaponDetailType::OneHandGun);
    for (const auto& [key, weights] : Tables().DropWeaponDictionary)
        EXPECT_EQ(weights.ONE_HAND_GUN_RATE, 0) << key;
}

TEST_F(ContentTest, EveryWeaponCanBeAdvertisedForAWholeRun)
{
    for (const auto& [key, weapon] : Tables().WeaponDictionary)
    {
        const FieldItemController& item = Flow().CreateWeaponItem(weapon.WEAPON_DETAIL_TYPE);
        EXPECT_TRUE(item.IsDontDestroy && item.GoNotiAD) << weapon.NAME;
    }
}

TEST_F(ContentTest, EveryBuildingThatCanFadeDoesSoWhenItHidesTheSquad)
{
    StartQuietRun();
    Squad().SetEnabled(false);
    for (const FadeBuilding* building : Scene::Get().FindAll<FadeBuilding>())
    {
        SceneObject& object = building->Object();
        const auto* collider = object.GetComponent<Collider>();
        // Fatal, because the collider is dereferenced next.
        ASSERT_NE(collider, nullptr) << object.Path();
        // Puts the building's centre halfway along the camera's offset. With a centre of (10, 0,
        // 10) and an offset of (0, 20, -10) the squad goes to (10, -10, 15), and the offset leads
        // from there to (10, 10, 5).
        Squad().Object().SetPosition(collider->WorldShape().Center - Flow().InGameCameraPosition / 2.0f);
        // A single step, so the fading must already show in the first frame.
        game.Step();
        EXPECT_LT(object.GetComponentsInChildren<Renderer>().at(0)->BaseColor().A, 1) << object.Path();
    }
}

TEST_F(ContentTest, EverySectorsBossComesInTimeToASquadThatKeepsKilling)
{
    StartQuietRun();
    for (const auto& [number, row] : Tables().SectorDictionaty)
    {
        Battlefield::JumpToSector(number);
        // This condition also acts: each time it finds no boss, it sets the health of every zombie
        // to 0. The boss is looked for first, so that he is not killed before he is noticed.
        const auto killAllUntilTheBoss = [] {
            if (Battlefield::Boss())
                return true;
            World::Get().Each<ZombieComponent>([](ZombieComponent& zombie) { zombie.CurrentHP = 0; });
            return false;
        };
        // The boss must come within half of the sector's time limit.
        EXPECT_TRUE(game.RunUntil(killAllUntilTheBoss, row.LIMIT_TIME / 2)) << number;
    }
}

TEST_F(ContentTest, EveryDropOutshootsTheDefaultWeaponAndEachUpgradedWeaponItsPlainOne)
{
    constexpr float Seconds = 5;
    const std::vector<Vec3> loner{{0, 0, 6}};
    // The loner's place and four more beside and behind it. Wounds are summed over all five, so
    // hitting several at once pays here.
    const std::vector<Vec3> pack{{0, 0, 6}, {-1.4f, 0, 6.5f}, {1.4f, 0, 6.5f}, {-0.7f, 0, 7.7f}, {0.7f, 0, 7.7f}};
    StartQuietRun();
    for (const std::vector<Vec3>& zombies : {loner, pack})
    {
        const float byDefault = Damage(WeaponDetailType::OneHandGun, zombies, Seconds);
        float byPrevious = byDefault;
        // Even numbers are upgrades and must beat the weapon before them, odd ones must beat the
        // default: 4 is held against 3, but 5 against the default. Weapon 2 meets the default's
        // result as well, since byPrevious starts there.
        for (int number = 2; number <= WeaponCount; ++number)
        {
            const auto weapon = static_cast<WeaponDetailType>(number);
            const bool isUpgraded = number % 2 == 0;
            const float damage = Damage(weapon, zombies, Seconds);
            EXPECT_GT(damage, isUpgraded ? byPrevious : byDefault) << EnumName(weapon) << " on " << zombies.size();
            byPrevious = damage;
        }
    }
}

TEST(ShippedAssetsTest, WhatOnlyTheBakeReadsStaysInTheSourceTree)
{
    for (const char* path : {"scenes/battle.json", "scenes/spawn_areas.json", "scenes/spawn_groups.json",
                             "templates/battle", "templates/shots", "templates/zombies"})
    {
        // Requiring the path in the source tree keeps a misspelt or moved one from passing the
        // absence check below unnoticed.
        EXPECT_TRUE(std::filesystem::exists(AuthoredAssetDirectory() / path)) << path;
        EXPECT_FALSE(std::filesystem::exists(BuiltAssetDirectory() / path)) << path;
    }
    // Shows that the built directory has been filled; in an empty one the absences above would
    // prove nothing.
    EXPECT_TRUE(std::filesystem::exists(BuiltAssetDirectory() / "baked/battle.scene"));
}
