/*
 * Stages and measures fights by writing straight into the running game's world and singletons. The
 * two measuring functions share one course: clear the field, equip the weapon, place a dummy
 * straight ahead, let the squad fire by itself, cut the fire off, wait for what is in flight, and
 * read the health lost. The zombie count in the flow data is kept by hand, so whatever adds or
 * clears zombies here must change it too. All of it needs a launched game.
 */
#include "support/game/Battlefield.h"

#include "engine/ecs/Transform.h"
#include "engine/navigation/NavigationMover.h"
#include "game/Data/UpgradeTracks.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/ECS_System/ZombieSpawnerSystem.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/GateController.h"
#include "game/scene/PlayerController.h"
#include "game/scene/TableManager.h"
#include "support/game/HeadlessGame.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace engine;
using namespace engine::ecs;

namespace Battlefield
{

void Clear()
{
    World& world = World::Get();
    // The spawner stays off after this returns; JumpToSector is what turns it on again here.
    world.FindSystem<ZombieSpawnerSystem>()->Enabled = false;
    world.Each<const ZombieTag>([&](Entity zombie, ZombieTag) { world.Commands().Destroy(zombie); });
    // The loop only queues the deletions, since it is still walking over the zombies. Playing them
    // back here has them gone before the count is reset.
    world.Commands().Playback();
    FlowData().ZombieCount = 0;
}

Entity Place(const Dummy& dummy)
{
    World& world = World::Get();
    const Entity firstKind = world.Singleton<Buffer<ZombieEntityBuffer>>()->front().EntityPrefab;
    const Entity zombie = world.Instantiate(dummy.Template ? dummy.Template : firstKind);
    world.Put(zombie, LocalTransform{dummy.Position});
    // The health goes in as both the current and the maximum value, so that Wounds starts from 0.
    world.Put(zombie, ZombieComponent{zombie, dummy.Attack, dummy.Health, dummy.Health, dummy.Position});
    world.Put(zombie, ZombieStatComponent{dummy.IsBoss, static_cast<int>(ZombieState::Dead_1), dummy.Speed / 10,
                                          dummy.Speed, dummy.Health});
    world.Put<ZombieTag>(zombie);
    // Boss() searches by this tag and not by the flag in the stats.
    if (dummy.IsBoss)
        world.Put<BossTag>(zombie);
    ++FlowData().ZombieCount;
    return zombie;
}

float Wounds(Entity zombie)
{
    const auto& state = World::Get().Require<ZombieComponent>(zombie);
    return state.MaxHP - state.CurrentHP;
}

Entity Boss()
{
    // If several bosses live, the last one visited is returned.
    Entity found;
    World::Get().Each<const BossTag, const ZombieComponent>(
        [&](Entity boss, BossTag, const ZombieComponent&) { found = boss; });
    return found;
}

void Kill(Entity zombie)
{
    // This only takes the health away; the entity and the zombie count are left as they are.
    World::Get().Require<ZombieComponent>(zombie).CurrentHP = 0;
}

float WoundsOfOneShot(HeadlessGame& game, WeaponDetailType weapon, float distance)
{
    constexpr float FuelPerSecond = 1000;
    constexpr float SecondsToFire = 5;
    constexpr float SecondsToSettle = 1.5f;
    Clear();
    Equip(weapon);
    const Entity zombie = Place({.Position = {0, 0, distance}});
    // Read after equipping, this is the mark against which the shots are counted.
    const int stock = Weapon().BulletCount;
    // A fire interval of 0.2 seconds gives 0.2 * 1000 = 200 units of fuel. It must be set after
    // Equip, which changes the weapon that this data describes.
    if (IsFlameWeapon(weapon))
        Weapon().FlameThrowerRemainTime = PlayerController::Instance()->GetCalculatedFireRate() * FuelPerSecond;
    // The last drop of fuel hands the squad its pistol.
    const bool hasFired = game.RunUntil(
        [&] { return IsFlameWeapon(weapon) ? Weapon().WeaponDataType != weapon : Weapon().BulletCount < stock; },
        SecondsToFire);
    if (!hasFired)
        throw std::runtime_error(fmt::format("{} does not fire at {}", EnumName(weapon), distance));
    // If the stock fell from 30 to 28 in the first frame to fire, there were 2 pulls, and 90
    // wounds count as 45 a shot.
    const int pulls = IsFlameWeapon(weapon) ? 1 : stock - Weapon().BulletCount;
    // With no reach the gun finds no further target, while the shots already in the air still have
    // time to land.
    Weapon().FireDistance = 0;
    game.Run(SecondsToSettle);
    Equip(WeaponDetailType::OneHandGun);
    return Wounds(zombie) / static_cast<float>(pulls);
}

float WoundsOfSteadyFire(HeadlessGame& game, WeaponDetailType weapon, float distance, float seconds)
{
    constexpr float FuelPerSecond = 1000;
    constexpr float SecondsToFire = 5;
    constexpr float SecondsToSettle = 1.5f;
    constexpr int AmpleStock = 1'000'000;
    // Less than one fixed step of one flame.
    constexpr float LastDrop = 1;
    Clear();
    Equip(weapon);
    const Entity zombie = Place({.Position = {0, 0, distance}});
    Weapon().BulletCount = AmpleStock;
    // The fuel covers the longest wait for the flame as well as the measured time: for 3 seconds
    // it is (5 + 3) * 1000 = 8000 units.
    Weapon().FlameThrowerRemainTime = (SecondsToFire + seconds) * FuelPerSecond;
    // A flame spends no bullets, so its start shows only in the units' controls; one burning unit
    // is enough.
    const auto isLit = [] {
        bool isLit = false;
        World::Get().Each<const UnitControlComponent>(
            [&](const UnitControlComponent& control) { isLit = isLit || control.IsFlameThrowerEnabled; });
        return isLit;
    };
    const bool hasFired = game.RunUntil(
        [&] { return IsFlameWeapon(weapon) ? isLit() : Weapon().BulletCount < AmpleStock; }, SecondsToFire);
    if (!hasFired)
        throw std::runtime_error(fmt::format("{} does not fire at {}", EnumName(weapon), distance));
    // The time starts here, after the wait, so a slow first shot doesn't shorten the measured
    // fire.
    game.Run(seconds);

    // Either stops in the next fixed step: a gun finds its target out of reach, a flame empties its tank and hands
    // the squad a pistol, which is kept from firing in turn.
    if (IsFlameWeapon(weapon))
    {
        Weapon().FlameThrowerRemainTime = LastDrop;
        if (!game.RunUntil([&] { return Weapon().WeaponDataType != weapon; }, SecondsToSettle))
            throw std::runtime_error(fmt::format("{} burns on with an empty tank", EnumName(weapon)));
    }
    Weapon().FireDistance = 0;
    game.Run(SecondsToSettle);
    Equip(WeaponDetailType::OneHandGun);
    return Wounds(zombie);
}

void JumpToSector(int level)
{
    constexpr float StepsInside = 10;
    Clear();
    // Clear has just switched the spawner off, and the sector needs it.
    World::Get().FindSystem<ZombieSpawnerSystem>()->Enabled = true;
    GameManager::Instance()->SectorSetting(level, true);

    // Levels count from 1 and gates from 0, so sector 3 begins at gate 2.
    const SceneObject& gate = GameManager::Instance()->SectorGates.at(level - 1)->Object();
    PlayerController& squad = *PlayerController::Instance();
    // The navigation agent is off while the pose is set, so that the jump isn't made under its
    // steering.
    squad.PlayerAgent->SetEnabled(false);
    squad.Object().SetPose(gate.Position() + gate.Forward() * StepsInside, gate.Rotation());
    squad.PlayerAgent->SetEnabled(true);
}

void Equip(WeaponDetailType weapon)
{
    PlayerController::Instance()->OnPlayerWeaponChange(TableManager::Instance()->GetWeaponIndex(weapon));
}

void BuyEverything()
{
    GameDataManager& progress = *GameDataManager::Instance();
    // The tracks are of more than one enum type, hence the generic lambda.
    ForEachTrack([&](auto track) { progress.SetLevel(track, TableManager::Instance()->TopLevel(track)); });
    // This is the same limit at which the autopilot's shop stops recruiting.
    progress.SetPlayerStartUnitCount(TableManager::Instance()->UnitMaxCount - 1);
    progress.SetHasLeftStartUnit(true);
    progress.SetHasRightStartUnit(true);
}

GameFlowData& FlowData()
{
    return *World::Get().Singleton<GameFlowData>();
}

PlayerEquipedWeaponData& Weapon()
{
    return *World::Get().Singleton<PlayerEquipedWeaponData>();
}

} // namespace Battlefield
