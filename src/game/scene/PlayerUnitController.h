#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "game/Data/GameEnums.h"

#include <string>
#include <vector>

namespace engine
{
class Animator;
class ParticleSystem;
} // namespace engine

/// The members' names end the names of the soldier's animation states, as in "RIFLE_WALK".
enum class PlayerState
{
    IDLE,
    WALK,
    RUN,
    DIE,
};
BOOST_DESCRIBE_ENUM(PlayerState, IDLE, WALK, RUN, DIE)

/// The models and effects of one weapon in one soldier's hands. Either hand may be empty.
struct PlayerWeapon
{
    WeaponDetailType WeaponDataType = WeaponDetailType::None;
    engine::Handle<engine::SceneObject> LeftWeapon;
    engine::Handle<engine::SceneObject> RightWeapon;
    engine::Handle<engine::ParticleSystem> LeftMuzzle;
    /// Of a flame weapon, the flame itself.
    engine::Handle<engine::ParticleSystem> RightMuzzle;
    engine::Handle<engine::SceneObject> LeftSpawnPoint;
    engine::Handle<engine::SceneObject> RightSpawnPoint;

    BOOST_DESCRIBE_CLASS(PlayerWeapon, (),
                         (WeaponDataType, LeftWeapon, RightWeapon, LeftMuzzle, RightMuzzle, LeftSpawnPoint,
                          RightSpawnPoint),
                         (), ())
};

/// One soldier as the player sees it: its weapon, its muzzles, its flame and its animations. Its object must be active
/// when the scene starts.
class PlayerUnitController : public engine::Behaviour
{
public:
    /// The death states are "DIE_1" up to this.
    static constexpr int DeathAnimationCount = 5;

    engine::Handle<engine::Animator> UnitAnimator;
    /// Where shots come from. An empty hand keeps what the last weapon in it had.
    engine::Handle<engine::ParticleSystem> SelectedLeftMuzzle;
    engine::Handle<engine::ParticleSystem> SelectedRightMuzzle;
    engine::Handle<engine::SceneObject> SelectedLeftSpawnPoint;
    engine::Handle<engine::SceneObject> SelectedRighttSpawnPoint;
    /// Each kind once.
    std::vector<PlayerWeapon> WeaponArray;
    WeaponDetailType SelectedWeapon = WeaponDetailType::None;
    PlayerState CurrentPlayState = PlayerState::IDLE;

    void OnWeaponChange(WeaponDetailType type);
    /// Leaves an animation that already runs alone, but for its speed. A soldier dies only once in a row.
    void OnAnimationPlay(PlayerState state, float speed);
    void PlayMuzzle(bool isLeft);

    void FlameThrowerControl(bool isActive);
    /// Makes the flame `distance` long.
    void SetSizeFlameThrower(float distance);
    bool IsThrowFlame() const;

    /// The distance, squared.
    float GetDistnace(engine::Vec3 pos) const;
    /// Whether the point lies ahead of the soldier.
    bool OnCalculateAngle(engine::Vec3 destDirection) const;

private:
    void OnStart() override;

    const PlayerWeapon& HeldWeapon() const { return WeaponDictionary.At(SelectedWeapon); }
    void BuildStateName(PlayerState state);

    engine::OrderedMap<WeaponDetailType, PlayerWeapon> WeaponDictionary;
    std::string StringMaker;

    BOOST_DESCRIBE_CLASS(PlayerUnitController, (), (UnitAnimator, WeaponArray), (), ())
};
