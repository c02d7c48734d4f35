#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"

class HeadlessGame;

/// Short cuts for staging a fight in the running game. They go where no player can, so the autopilot uses none.
namespace Battlefield
{

struct Dummy
{
    engine::Vec3 Position{};
    float Health = 1e5f;
    float Attack = 0;
    float Speed = 0;
    bool IsBoss = false;
    /// Null for sector 1's first kind.
    engine::ecs::Entity Template{};
};

/// Stops the spawner and deletes the zombies that are there.
void Clear();
/// A zombie, counted as the spawner would count it.
engine::ecs::Entity Place(const Dummy& dummy);
/// The health that a living zombie has lost.
float Wounds(engine::ecs::Entity zombie);
/// The null entity when no boss lives.
engine::ecs::Entity Boss();
void Kill(engine::ecs::Entity zombie);
/// The wounds that one pull of the trigger leaves on a zombie standing this far ahead of the squad, with the weapon
/// equipped afresh; their mean where the first frame to fire pulls it more than once, as a slow one may. A flame's
/// pull is the fuel of one fire interval. Throws when the weapon does not fire.
float WoundsOfOneShot(HeadlessGame& game, WeaponDetailType weapon, float distance);
/// The wounds that `seconds` of steady fire leave on a zombie standing this far ahead of the squad, counted from the
/// frame that fires the first shot or lights the flame, with the weapon equipped afresh and stock to spare. Throws when
/// the weapon does not fire.
float WoundsOfSteadyFire(HeadlessGame& game, WeaponDetailType weapon, float distance, float seconds);

/// In a run: begins a sector afresh, with the squad just inside its gate.
void JumpToSector(int level);
void Equip(WeaponDetailType weapon);
/// Saves the top level of every track, and both extra starting soldiers.
void BuyEverything();

GameFlowData& FlowData();
PlayerEquipedWeaponData& Weapon();

} // namespace Battlefield
