/*
 * Drives the game from loading to lobby, run and result. OnUpdate polls until the battle scene is
 * loaded, then FinishStartUp finds the entity and systems that the other steps rely on and sets up
 * the lobby. SectorSetting writes the flow state and OpenSector the sector's gates, data and
 * timer, so that the scripts and the entity world agree on the sector. IsPlayingGame and the
 * spawner's Enabled flag are switched together when a run starts or ends.
 */
#include "game/scene/GameManager.h"

#include "base/BaseUtility/OrvaneRequestReviewController.h"
#include "base/GameAdsHelper.h"
#include "engine/core/Time.h"
#include "engine/ecs/SceneStreaming.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_System/ZombieDeadSystem.h"
#include "game/ECS_System/ZombieSpawnerSystem.h"
#include "game/scene/CameraRotateEnveter_Horizontal.h"
#include "game/scene/CameraRotateEnveter_Vertical.h"
#include "game/scene/CameraRotateEventer_Disposable.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GateController.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/PlayerController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

namespace
{

// Makes a self-contained copy for the entity world. Designated initializers must keep the order in
// which SectorDataInfo declares its fields.
SectorDataInfo ToSectorInfo(const OrvaneGame::TableSector& row)
{
    return {.Index = row.INDEX,
            .Level = row.SECTOR_LEVEL,
            .LimitTime = row.LIMIT_TIME,
            .MaxZombieCount = row.MAX_ZOMBIE_COUNT,
            .SpawnCheckTime = row.SPAWN_CHECK_TIME,
            .SpawnInterval = row.ZOMBIE_SPAWN_INTERVAL,
            .WeaponDropCountCycle = row.WEAPON_DROP_CYCLE_COUNT,
            .BoxDropCountCycle = row.BOX_DROP_CYCLE_COUNT,
            .SectorRewardGold = row.SECTOR_REWARD_VALUE,
            .KillRewardGold = row.KILL_REWARD,
            .ZombieHpIncreaseRate = row.ZOMBIE_HP_INCREASE_RATE,
            .ZombieAtkIncreaseRate = row.ZOMBIE_ATK_INCREASE_RATE,
            .Unit_Unlock_Gold = row.UNIT_UNLOCK_GOLD,
            .WeaponDropIndex = row.WEAPON_DROP_INDEX,
            .BoxDropIndex = row.BOX_DROP_INDEX};
}

} // namespace

// The three lists hold different handle types, so the visitor has to be generic, such as a lambda
// with an auto parameter.
template <class Visitor>
void GameManager::ForEachCameraTrigger(const Visitor& visit)
{
    std::ranges::for_each(CameraEventerList_Vertical, visit);
    std::ranges::for_each(CameraEventerList_Horizontal, visit);
    std::ranges::for_each(CameraEventerList_Disposable, visit);
}

ecs::World& GameManager::EntityMng()
{
    return ecs::World::Get();
}

// Only asks for the scene; OnUpdate watches for its arrival.
void GameManager::OnStart()
{
    SceneEntity = ecs::RequestScene(EntityMng(), CurrSubScene);
}

void GameManager::OnUpdate()
{
    // The entity doubles as the mark that start-up is done. While it is null, the attempt is
    // repeated each frame once the scene is loaded.
    if (!ECS_GameManagerEntity && ecs::IsSceneLoaded(EntityMng(), SceneEntity))
        FinishStartUp();
    if (IsPlayingGame)
    {
        DropWeaponAccumTime += Time::Get().Delta();
        DropBoxAccumTime += Time::Get().Delta();
    }
}

void GameManager::FinishStartUp()
{
    ECS_GameManagerEntity = EntityMng().First<GameFlowData>();
    if (!ECS_GameManagerEntity)
        return;
    // Both systems are needed before OnGameInitialize, which uses them without a null check.
    ECS_SpawnSystem = EntityMng().FindSystem<ZombieSpawnerSystem>();
    ECS_DeadSystem = EntityMng().FindSystem<ZombieDeadSystem>();

    try
    {
        OnGameInitialize();
        GameAdsHelper::Instance()->Init();
        // The cover is lifted only after the lobby and the advertisements are set up, so a failure
        // there never shows a half-built lobby.
        UIManager::Instance()->EnableLoadingUI(false);
        SoundManager::Instance()->OnChangeBMG(BgmType::BGM_Lobby);
    }
    catch (const std::logic_error& error)
    {
        // Playing on would leave half a lobby behind the loading cover for good.
        throw DataError(Scene::Get().LoadedPath() + ": the lobby can't be set up: " + error.what());
    }
}

void GameManager::OnGameInitialize()
{
    OnLobbySetting();
    // OnInGameSetting chooses no sector itself, so the first one is made ready here.
    SectorSetting(1, true);
    ECS_DeadSystem->IsDeletedZombie = true;
}

void GameManager::OnLobbySetting()
{
    IsPlayingGame = false;
    ECS_SpawnSystem->Enabled = false;

    const PlayerController& squad = *PlayerController::Instance();
    // Killed before the angles are reset, or a turn still running would go on rotating the squad.
    Tweens::Get().Kill(squad.Object());
    squad.Object().SetEulerAngles({});
    // A turn left from the last run must not count against, or start in, the next one.
    LatestViewTurn = {};
    WaitingViewTurn.reset();
    for (const Handle<PlayerUnitController> soldier : squad.PlayerUnits)
        soldier->Object().SetActive(false);

    RemoveFieldItems();
    Camera::Main()->Object().SetPose(CameraLobbyTrasform->Position(), CameraLobbyTrasform->Rotation());
    UIManager::Instance()->OnLobbyUISetting();
}

void GameManager::OnInGameSetting()
{
    PlayerController& squad = *PlayerController::Instance();
    // Off while the squad jumps to the start and is set up, so the agent doesn't steer it
    // meanwhile; it comes back on below.
    squad.PlayerAgent->SetEnabled(false);
    squad.Object().SetPose(StartPoint->Position(), StartPoint->Rotation());
    squad.OnPlayerSetting();
    for (const Handle<SceneObject> standIn : LobbyUnits)
        standIn->SetActive(false);
    ForEachCameraTrigger([](auto trigger) { trigger->OnInit(); });
    BossKillCount = 0;

    SceneObject& camera = Camera::Main()->Object();
    // Local values, because the camera rides under the squad in a run. The lobby sets a world pose
    // instead.
    camera.SetLocalPosition(InGameCameraPosition);
    camera.SetLocalEulerAngles(InGameCameraRotation);
    squad.PlayerAgent->SetEnabled(true);

    for (const Handle<FieldItemController> item : DontDestroyFieldItemList)
    {
        item->Object().SetActive(true);
        // These items outlive a run, so the mark from the last one must go or soldiers would walk
        // over them without effect.
        item->IsUsed = false;
    }
    PlaceAdvertisedWeapons();

    // Raised after the field is laid out. Until then TryPickUp drops a soldier's entry without
    // taking the item.
    IsPlayingGame = true;
    ECS_SpawnSystem->Enabled = true;
    SoundManager::Instance()->OnChangeBMG(BgmType::BGM_InGame);
    GameDataManager::Instance()->ClearAdvertiseUpgradde(false);
}

void GameManager::SectorSetting(int sectorNumber, bool isInit)
{
    GameFlowData* flow = EntityMng().Find<GameFlowData>(ECS_GameManagerEntity);
    if (!flow)
        return;
    UIManager& ui = *UIManager::Instance();
    if (sectorNumber > 1)
        ui.RefreshInGameGold();
    if (MaxSectorNumber < 1)
        MaxSectorNumber = TableManager::Instance()->SectorDictionaty.Count();

    // With ten sectors, 11 becomes 10 and 0 becomes 1. The clamp needs at least one sector in the
    // table, since its upper bound may not lie below 1.
    const int sector = std::clamp(sectorNumber, 1, MaxSectorNumber);
    // A number below 1 counts as a fresh start too. Otherwise the living zombies stay counted and
    // the squad is outside until EnterPlayerInSector: moving on to sector 3 keeps ZombieCount and
    // clears IsEnterPlayerInSector.
    const bool isFreshStart = isInit || sectorNumber < 1;
    *flow = {.PlayingSectorLevel = sector,
             .ZombieCount = isFreshStart ? 0 : flow->ZombieCount,
             .IsEnterPlayerInSector = isFreshStart};

    // Tests the number as asked for, not the clamped one. With ten sectors, 11 restarts the flow
    // as sector 10 but leaves gates, sector data and timer alone.
    if (sectorNumber <= MaxSectorNumber)
        OpenSector(sector);
    if (sector >= LastSectorLevel)
        ui.RefreshLastSectorUI();
    // Cleared last, when the new sector's data is already in place for the spawner to catch up
    // with.
    IsSectorDataLoad = false;
}

void GameManager::OpenSector(int sector)
{
    // Gates count from 0 and sectors from 1: for sector 3, gates 0, 1 and 2 get true and the rest
    // false. Setting them all also resets the later gates when play returns to sector 1.
    for (int gate = 0; gate < std::ssize(SectorGates); ++gate)
        SectorGates[gate]->OnGateSetting(gate < sector);
    // Has to come first, because the timer below reads CurrentSectorData.
    OnChangeSectorData(sector);
    // The first sector sets the timer; later ones add their limit to it.
    if (CurrentSectorData->SECTOR_LEVEL == 1)
        UIManager::Instance()->OnTimerSetting(CurrentSectorData->LIMIT_TIME);
    else
        UIManager::Instance()->OnAddTimer(CurrentSectorData->LIMIT_TIME);
    ForEachCameraTrigger([](auto trigger) { trigger->OnEventCheck(); });
}

void GameManager::OnChangeSectorData(int sector)
{
    // Points into the table itself, so the row must stay where it is while the sector is current.
    // The entity world gets a copy.
    CurrentSectorData = &TableManager::Instance()->SectorDictionaty.At(sector);
    EntityMng().Put(ECS_GameManagerEntity, ToSectorInfo(*CurrentSectorData));
}

// Has no effect while the entity holds no flow data.
void GameManager::EnterPlayerInSector()
{
    if (GameFlowData* flow = EntityMng().Find<GameFlowData>(ECS_GameManagerEntity))
        flow->IsEnterPlayerInSector = true;
}

void GameManager::OnGameResultSetting(bool isVictory)
{
    ECS_SpawnSystem->Enabled = false;
    IsPlayingGame = false;
    // A turn of the view still waiting must not begin once the run is over.
    CameraTrigger::DropWaitingTurn();
    RemoveFieldItems();
    {
        // The run's gold and the best sector that the result screen saves are one save.
        const auto runEnd = GameDataManager::Instance()->SaveTogether();
        // PlayerGold already contains the gold saved before the run, so it replaces the total;
        // adding it would count the old gold twice.
        GameDataManager::Instance()->SetGold(PlayerGold);
        UIManager::Instance()->OnResultUISetting(isVictory);
    }
    SoundManager::Instance()->OnChangeBMG(BgmType::BGM_Lobby);
    OrvaneRequestReviewController::Instance()->IsRequestReview(1, {});
}

void GameManager::PlaceAdvertisedWeapons()
{
    TableManager& tables = *TableManager::Instance();
    for (const Handle<ItemSpwanPoint> point : SpawnAdWeaponPointList)
    {
        const WeaponDetailType kind = tables.GetWeaponRandomData(false);
        // No weapon to advertise leaves this point empty, and the next one is still tried.
        if (kind == WeaponDetailType::None)
            continue;
        FieldItemController& item = CreateWeaponItem(kind);
        item.AdWeaponSetting(tables.GetWeaponIndex(kind));
        item.Object().SetPosition(point->GetPosition());
    }
}

// The exchanged lists live until the loop ends, while the members are already empty. An item that
// removes itself therefore can't disturb the list being walked. Each list is cleared from its
// newest item back.
void GameManager::RemoveFieldItems()
{
    // Taken out first, because each item looks for itself in these lists as it goes.
    for (const List<FieldItemController>& items :
         {std::exchange(FieldItemList, {}), std::exchange(FieldWeaponAdList, {})})
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            (*item)->OnDestroyObject();
}
