/*
 * Drives the squad once a frame and readies it for a run. Each late update reads the joystick into
 * Direction and CurrentState, animates the visible soldiers, moves the agent and then copies the
 * new positions into the entity world. Nothing moves until the two entities holding the squad's
 * and the weapon's data have been found. A lost run plays the death animation and stops there, so
 * neither movement nor positions are updated.
 */
#include "game/scene/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/ECS_System/PlayerUnitControlSystem.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

namespace
{

/// Presses the squad to the ground, in units a second.
constexpr float SinkSpeed = 9.81f;
/// The squared deflection below which the squad has no direction.
constexpr float LeastDirection = 9.9999994e-11f;

} // namespace

void PlayerController::OnCreate()
{
    ECS_PlayerControlSystem = ecs::World::Get().FindSystem<PlayerUnitControlSystem>();
    for (const Handle<ParticleSystem> effect : {GainUnitEffect, GainWeaponEffect, GainGoldEffect, GainHealthEffect})
        effect->Stop();
}

void PlayerController::OnStart()
{
    const TableManager& tables = *TableManager::Instance();
    // Must be set before another weapon is equipped, because OnPlayerWeaponChange compares the new
    // index with the held weapon's. It points into the table and owns nothing.
    CurrentWeaponData = &tables.GetWeaponData(tables.DefaultWeaponIndex);
}

void PlayerController::OnLateUpdate()
{
    // The entities may not exist in the first frames, so the search repeats until both are found,
    // and the frame that finds them does nothing else.
    if (!PlayerEntity || !GameDataEntity)
    {
        FindEntities();
        return;
    }
    ReadJoystick();
    if (HasLostRun())
    {
        AnimateSoldiers(PlayerState::DIE, 1);
        return;
    }
    AnimateSoldiers(CurrentState, glm::length(Direction) * AnimationRateSpeed);
    Walk();
    PublishPositions();
}

void PlayerController::OnPlayerSetting()
{
    TableManager& tables = *TableManager::Instance();
    GameDataManager& progress = *GameDataManager::Instance();
    tables.OnHealthUpgrade();
    // Reading the bonus also clears it, so one advertisement pays for one run.
    const int bonusSoldiers = std::exchange(progress.IsWatchAD_StartUnit, false) ? 1 : 0;
    // The count comes first, since RestoreHealth and the ammunition both multiply by it. With a
    // maximum of 4, a start of 4 plus the bonus stays 4.
    CurrentUnitCount = std::min(progress.CachedPlayerStartUnitCount + bonusSoldiers, tables.UnitMaxCount);
    RestoreHealth();
    Speed = tables.UpgradeSpeedDictionary.At(progress.CachedPlayerSpeedLv).SPEED_POINT;

    // Equipped before OnUnitChange, which works on the ammunition of whatever weapon is held.
    OnPlayerWeaponChange(tables.DefaultWeaponIndex);
    OnUnitChange(false);
    UIManager::Instance()->OnChangePlayerHP(true);
    for (const Handle<PlayerUnitController> soldier : PlayerUnits)
        soldier->Object().SetEulerAngles({});
}

bool PlayerController::GetUnitEnable(int unitIndex) const
{
    return PlayerUnits.at(unitIndex)->Object().IsActiveInHierarchy();
}

bool PlayerController::UnitLookatControl(int index)
{
    // A direction of almost no length cannot give a facing, so the soldier keeps the one it has.
    if (LengthSquared(Direction) < LeastDirection)
        return false;
    PlayerUnits.at(index)->Object().SetForward(Direction);
    return true;
}

void PlayerController::ECS_UnitShutDown()
{
    ECS_PlayerControlSystem->OnChangeUnit(true);
}

void PlayerController::PlayGainEffect(ParticleSystem& effect)
{
    effect.Object().SetActive(true);
    // Stopped first so that an effect still playing starts over.
    effect.Stop();
    effect.Play();
}

void PlayerController::FindEntities()
{
    ecs::World& world = ecs::World::Get();
    PlayerEntity = world.First<PlayerGroupComponent>();
    GameDataEntity = world.First<PlayerEquipedWeaponData>();
}

void PlayerController::ReadJoystick()
{
    const FloatingJoystick& stick = *UIManager::Instance()->InGame_PlayerJoyStick;
    const SceneObject& mover = PlayerAgent->Object();
    // The stick is read relative to the agent's own forward and right, so turning the agent turns
    // the controls. A disabled stick counts as released.
    Direction = stick.GetEnable() ? mover.Forward() * stick.Vertical() + mover.Right() * stick.Horizontal() : Vec3();
    CurrentState = Direction == Vec3() ? PlayerState::IDLE : PlayerState::WALK;
}

bool PlayerController::HasLostRun() const
{
    // A stopped game alone is not a loss: health or time must have run out too.
    return !GameManager::Instance()->IsPlayingGame && (PlayerHP <= 0 || UIManager::Instance()->RemainTime <= 0);
}

void PlayerController::AnimateSoldiers(PlayerState state, float speed)
{
    for (const Handle<PlayerUnitController> soldier : PlayerUnits)
        if (soldier->Object().IsActiveInHierarchy())
            soldier->OnAnimationPlay(state, speed);
}

void PlayerController::Walk()
{
    // The sink is a steady speed, not an acceleration. At Speed 5, full deflection and a 0.02
    // second frame, the squad moves 0.1 along and 0.1962 down.
    PlayerAgent->Move((Direction * Speed - WorldUp * SinkSpeed) * Time::Get().Delta());
}

void PlayerController::PublishPositions()
{
    ecs::World& world = ecs::World::Get();
    auto* group = world.Find<PlayerGroupComponent>(PlayerEntity);
    if (!group)
        return;
    // The whole component is copied first, so writing it back changes the positions and keeps its
    // other fields as they were.
    PlayerEntityComponent = *group;
    PlayerEntityComponent.CurrPosition = Object().Position();
    PlayerEntityComponent.CurrPosition_Unit1 = PlayerUnits[0]->Object().Position();
    PlayerEntityComponent.CurrPosition_Unit2 = PlayerUnits[1]->Object().Position();
    PlayerEntityComponent.CurrPosition_Unit3 = PlayerUnits[2]->Object().Position();
    PlayerEntityComponent.CurrPosition_Unit4 = PlayerUnits[3]->Object().Position();
    *group = PlayerEntityComponent;
    // The bodies that zombies bite hang on this entity, and must follow the soldiers round a bend.
    world.Require<ecs::LocalTransform>(PlayerEntity).Rotation = Object().Rotation();
}
