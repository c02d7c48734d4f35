/*
 * Shows one soldier's weapon, muzzle effects and animations. At the start it indexes the weapons
 * by kind, puts them all away and selects the first gun; from then on a weapon change hides the
 * held models, shows the new ones and records their muzzles and spawn points. Muzzle flashes go
 * through those recorded handles, whereas the flame methods reach into the entry of the selected
 * weapon. Animation states are chosen by name, built from the squad's current weapon data and the
 * wanted state.
 */
#include "game/scene/PlayerUnitController.h"

#include "engine/animation/Animator.h"
#include "engine/core/DataError.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/scene/PlayerController.h"

#include <numbers>

using namespace engine;

namespace
{

/// A flame effect is 20 long at scale 1.
constexpr float FlameScalePerUnit = 0.05f;

void PutAway(const PlayerWeapon& weapon)
{
    for (const Handle<SceneObject> model : {weapon.LeftWeapon, weapon.RightWeapon})
        if (model)
            model->SetActive(false);
}

} // namespace

void PlayerUnitController::OnStart()
{
    for (const PlayerWeapon& weapon : WeaponArray)
    {
        if (!WeaponDictionary.Add(weapon.WeaponDataType, weapon))
            throw DataError(
                fmt::format("{}: WeaponArray has {} twice", Object().Path(), EnumName(weapon.WeaponDataType)));
        PutAway(weapon);
    }
    // OnWeaponChange puts away the held weapon, which it finds through SelectedWeapon, so the
    // field must name a weapon of the dictionary before the call.
    SelectedWeapon = WeaponDetailType::OneHandGun;
    OnWeaponChange(SelectedWeapon);
}

void PlayerUnitController::OnWeaponChange(WeaponDetailType type)
{
    const PlayerWeapon& weapon = WeaponDictionary.At(type);
    // The old models go first: if the type is already the selected one, hiding after showing would
    // leave the soldier empty-handed.
    PutAway(HeldWeapon());
    SelectedWeapon = type;
    if (weapon.LeftWeapon)
    {
        // A hand with a model needs a muzzle as well, because the muzzle is used without a check.
        weapon.LeftWeapon->SetActive(true);
        weapon.LeftMuzzle->Stop();
        SelectedLeftMuzzle = weapon.LeftMuzzle;
        SelectedLeftSpawnPoint = weapon.LeftSpawnPoint;
    }
    if (weapon.RightWeapon)
    {
        weapon.RightWeapon->SetActive(true);
        weapon.RightMuzzle->Stop();
        SelectedRightMuzzle = weapon.RightMuzzle;
        SelectedRighttSpawnPoint = weapon.RightSpawnPoint;
    }
}

void PlayerUnitController::OnAnimationPlay(PlayerState state, float speed)
{
    // Without this return a second DIE would draw a new number and could switch the fallen soldier
    // to another death animation.
    if (state == PlayerState::DIE && CurrentPlayState == PlayerState::DIE)
        return;
    BuildStateName(state);
    CurrentPlayState = state;
    UnitAnimator->Speed = state == PlayerState::IDLE ? 1 : speed;
    // The whole name is compared, so the same state under another ANIMATION_KEY does start a new
    // animation.
    if (!UnitAnimator->CurrentState().IsName(StringMaker))
        UnitAnimator->Play(StringMaker);
}

void PlayerUnitController::PlayMuzzle(bool isLeft)
{
    if (const Handle<ParticleSystem> muzzle = isLeft ? SelectedLeftMuzzle : SelectedRightMuzzle)
    {
        muzzle->Stop();
        muzzle->Play();
    }
}

void PlayerUnitController::FlameThrowerControl(bool isActive)
{
    ParticleSystem& flame = *HeldWeapon().RightMuzzle;
    if (!isActive)
        flame.Stop();
    else if (!flame.IsPlaying())
        flame.Play();
    PlayerController::Instance()->OnChangeFlameThrowState();
}

void PlayerUnitController::SetSizeFlameThrower(float distance)
{
    // A distance of 20 gives scale 1, and 10 gives 0.5.
    HeldWeapon().RightMuzzle->Object().SetLocalScale(Vec3(distance * FlameScalePerUnit));
}

bool PlayerUnitController::IsThrowFlame() const
{
    // The kind is tested first, so the right muzzle of an ordinary weapon, which may be empty, is
    // not touched.
    return IsFlameWeapon(SelectedWeapon) && HeldWeapon().RightMuzzle->IsPlaying();
}

float PlayerUnitController::GetDistnace(Vec3 pos) const
{
    return DistanceSquared(Object().Position(), pos);
}

bool PlayerUnitController::OnCalculateAngle(Vec3 destDirection) const
{
    // Two unit vectors at a right angle are the root of 2 apart.
    const Vec3 toPoint = NormalizedOrZero(destDirection - Object().Position());
    // The parameter is a point, not a direction. Exactly sideways does not count as ahead. The
    // soldier's own position does: its direction is zero, which lies 1 away from Forward, less
    // than 1.414.
    return glm::distance(Object().Forward(), toPoint) < std::numbers::sqrt2_v<float>;
}

void PlayerUnitController::BuildStateName(PlayerState state)
{
    // A death does not depend on the weapon, so its name carries a random number instead of the
    // weapon's key, for example DIE_3.
    if (state == PlayerState::DIE)
        StringMaker.assign(EnumName(state))
            .append("_")
            .append(std::to_string(Random::Get().Range(1, DeathAnimationCount + 1)));
    else
        StringMaker.assign(PlayerController::Instance()->CurrentWeaponData->ANIMATION_KEY)
            .append("_")
            .append(EnumName(state));
}
