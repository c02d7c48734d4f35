#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/ecs/Entity.h"
#include "game/Data/TableRecords.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/scene/PlayerUnitController.h"

#include <array>

namespace engine
{
class NavigationMover;
}

class PlayerUnitControlSystem;

/// The squad: it walks by the joystick, and keeps the soldiers, their health, their weapon and the ammunition that they
/// share. Every hit goes to the front soldier; when that one falls, the next takes over with full health.
class PlayerController : public MonoSingleton<PlayerController>
{
public:
    // Set in the scene

    engine::Handle<engine::NavigationMover> PlayerAgent;
    /// Front, left, right and back. The index is the UnitIndex of the soldier's entities.
    std::array<engine::Handle<PlayerUnitController>, 4> PlayerUnits;
    /// The speed of the walk animation at full deflection.
    float AnimationRateSpeed = 1;
    engine::Handle<engine::ParticleSystem> GainUnitEffect;
    engine::Handle<engine::ParticleSystem> GainWeaponEffect;
    engine::Handle<engine::ParticleSystem> GainGoldEffect;
    engine::Handle<engine::ParticleSystem> GainHealthEffect;

    // The run

    /// The front soldier's health, and the whole squad's.
    float UnitHP = 0;
    float PlayerHP = 0;
    int CurrentUnitCount = 0;
    /// The default weapon from the start of the scene on.
    const TableWeaponData* CurrentWeaponData = nullptr;
    /// The joystick's deflection in world axes.
    engine::Vec3 Direction;
    /// In units a second.
    float Speed = 0;
    PlayerState CurrentState = PlayerState::IDLE;

    /// Readies health, speed, weapon and soldiers for a run.
    void OnPlayerSetting();
    /// After CurrentUnitCount has changed: shows the soldiers, and adds or takes one's share of the ammunition.
    void OnUnitChange(bool isIncrease = false);
    /// Equips the weapon with a full stock. For a picked-up weapon that is already held, adds to the stock.
    void OnPlayerWeaponChange(int weaponIndex);
    /// True when it cost a soldier and the run goes on. What exceeds that soldier's health is not carried over.
    bool PlayerTakeDamage(float damage);

    // What pickups and offers give, with the effect, the floating text, the display and the sound

    void GainGold(float amount);
    /// Heals the front soldier by a fraction of full health.
    void GainHealth(float fraction);
    void GainWeapon(int weaponIndex);
    /// Plays one of the four gain effects from its start.
    static void PlayGainEffect(engine::ParticleSystem& effect);

    // For the battle's systems

    bool GetUnitEnable(int unitIndex) const;
    /// Turns a soldier the way the squad walks. False while it stands still.
    bool UnitLookatControl(int index);
    float GetCalculatedATK() const;
    /// Seconds between shots.
    float GetCalculatedFireRate() const;
    /// Keeps the flame's sound going while any soldier's flame burns.
    void OnChangeFlameThrowState();
    /// Takes every soldier out of the battle.
    void ECS_UnitShutDown();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void FindEntities();
    void ReadJoystick();
    bool HasLostRun() const;
    void AnimateSoldiers(PlayerState state, float speed);
    void Walk();
    void PublishPositions();

    void RestoreHealth();
    void ShowSoldiers();
    void LoseFrontSoldier();
    void Equip(int weaponIndex);
    void Restock();
    void AddAmmunition(int amount);
    void TakeLostSoldiersShare();
    bool HoldsFlameThrower() const;
    /// One soldier's share of the held weapon's stock.
    int AmmunitionShare() const;
    const DataWeaponUpgradeStat& ClassStats() const;

    /// The holders of PlayerGroupComponent and of PlayerEquipedWeaponData.
    engine::ecs::Entity PlayerEntity;
    engine::ecs::Entity GameDataEntity;
    /// Working copies of those two components.
    PlayerGroupComponent PlayerEntityComponent;
    PlayerEquipedWeaponData ECS_PlayerWeaponData;
    PlayerUnitControlSystem* ECS_PlayerControlSystem = nullptr;

    BOOST_DESCRIBE_CLASS(PlayerController, (),
                         (PlayerAgent, PlayerUnits, AnimationRateSpeed, GainUnitEffect, GainWeaponEffect,
                          GainGoldEffect, GainHealthEffect),
                         (), ())
};
