/*
 * Keeps the number of soldiers, their health and their places in step. Damage comes off the front
 * soldier and the total alike; when the front one falls, the count drops, the formation and
 * ammunition follow, and health is refilled for those left. Only the front soldier is ever
 * wounded, so the total is his health plus full health for each of the others. Whoever changes
 * CurrentUnitCount must do so before calling OnUnitChange, which reads it for both formation and
 * ammunition.
 */
#include "game/scene/PlayerController.h"

#include "engine/core/Culture.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ECS_System/PlayerUnitControlSystem.h"
#include "game/scene/GameManager.h"
#include "game/scene/ResourceManager.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

namespace
{

/// How a squad of one size stands.
struct Formation
{
    std::array<bool, TableManager::SquadSize> IsShown;
    /// The place of the soldier whose loss left the squad at this size.
    int EmptiedPlace;
};

/// By size, from 1. Two soldiers stand side by side.
constexpr std::array<Formation, TableManager::SquadSize> Formations{{
    {{true, false, false, false}, 2},
    {{false, true, true, false}, 0},
    {{true, true, true, false}, 3},
    {{true, true, true, true}, 2},
}};

} // namespace

void PlayerController::OnUnitChange(bool isIncrease)
{
    if (isIncrease)
        PlayGainEffect(*GainUnitEffect);
    ShowSoldiers();
    ECS_PlayerControlSystem->OnChangeUnit(false);

    ecs::World& world = ecs::World::Get();
    // Read afresh, because the working copy dates from the last weapon or squad change, and
    // putting that back would undo whatever was written to the component since.
    ECS_PlayerWeaponData = world.Require<PlayerEquipedWeaponData>(GameDataEntity);
    if (isIncrease)
        AddAmmunition(AmmunitionShare());
    else
        TakeLostSoldiersShare();
    world.Put(GameDataEntity, ECS_PlayerWeaponData);

    if (HoldsFlameThrower())
        UIManager::Instance()->OnFlameThrowerBulletChange(ECS_PlayerWeaponData.FlameThrowerRemainTime);
    else
        UIManager::Instance()->OnBulletCountChange(ECS_PlayerWeaponData.BulletCount, false);
}

bool PlayerController::PlayerTakeDamage(float damage)
{
    GameManager& game = *GameManager::Instance();
    UIManager& ui = *UIManager::Instance();
    if (!game.IsPlayingGame)
        return false;
    SoundManager::Instance()->OnPlaySFX(SfxType::PlayerTakeHit);
    // Capped at the front soldier's health. With 100 each and three soldiers, a hit of 130 takes
    // 100: the total falls from 300 to 200, exactly two full soldiers.
    const float taken = std::min(damage, UnitHP);
    UnitHP -= taken;
    PlayerHP -= taken;

    // Tested before UnitHP, since the last soldier's fall empties both and must end the run
    // instead of calling up a successor.
    if (PlayerHP <= 0)
    {
        ui.OnChangePlayerHP(false);
        game.OnGameResultSetting(false);
        ECS_UnitShutDown();
        return false;
    }
    if (UnitHP > 0)
    {
        ui.OnChangePlayerHP(false);
        ui.OnPlayWarningPanel();
        return false;
    }
    LoseFrontSoldier();
    return true;
}

void PlayerController::GainGold(float amount)
{
    UIManager& ui = *UIManager::Instance();
    // Rounded once, so the gold credited and the gold shown agree.
    const int gold = RoundToInt(amount);
    GameManager::Instance()->AddPlayerGold(gold);
    PlayGainEffect(*GainGoldEffect);
    ResourceManager::Instance()->PlayEventText(Object().Position(), "+" + Culture::Get().Format(gold, "N0") + " GOLD",
                                               ui.COLOR_TEXT_GAIN_GOLD);
    ui.RefreshInGameGold();
    SoundManager::Instance()->OnPlaySFX(SfxType::CoinPick);
}

void PlayerController::GainHealth(float fraction)
{
    UIManager& ui = *UIManager::Instance();
    const float fullHealth = TableManager::Instance()->UnitMaxHp;
    const float healed = fullHealth * fraction;
    // With full health 100, a fraction of 0.3 would lift 80 to 110, so health is set to full
    // instead. Resetting the total is right as well, because the others are unhurt.
    if (UnitHP + healed > fullHealth)
    {
        RestoreHealth();
    }
    else
    {
        PlayerHP += healed;
        UnitHP += healed;
    }
    ui.OnChangePlayerHP(false);
    PlayGainEffect(*GainHealthEffect);
    ResourceManager::Instance()->PlayEventText(Object().Position(), "HP RECOVERY!", ui.COLOR_TEXT_GAIN_HP);
    SoundManager::Instance()->OnPlaySFX(SfxType::HP_Posion);
}

void PlayerController::RestoreHealth()
{
    UnitHP = TableManager::Instance()->UnitMaxHp;
    PlayerHP = UnitHP * static_cast<float>(CurrentUnitCount);
}

void PlayerController::ShowSoldiers()
{
    // A size without a formation leaves the soldiers as they are and keeps the index below in
    // range.
    if (CurrentUnitCount < 1 || CurrentUnitCount > std::ssize(Formations))
        return;
    for (std::size_t place = 0; place < PlayerUnits.size(); ++place)
        PlayerUnits[place]->Object().SetActive(Formations[CurrentUnitCount - 1].IsShown[place]);
}

void PlayerController::LoseFrontSoldier()
{
    // Lowered first, as the formation, the ammunition share and the restored total below all
    // depend on the new count.
    --CurrentUnitCount;
    OnUnitChange(false);
    RestoreHealth();
    UIManager::Instance()->OnChangePlayerHP(true);
    UIManager::Instance()->OnPlayWarningPanel();

    // Looked up by the new size: going from three to two empties place 0. From two to one, places
    // 1 and 2 give way to place 0, and the fall is shown at 2.
    const SceneObject& fallen = PlayerUnits[Formations.at(CurrentUnitCount - 1).EmptiedPlace]->Object();
    ResourceManager::Instance()->OnPlayPlayerUnitDie(fallen.Position(), fallen.Rotation());
}
