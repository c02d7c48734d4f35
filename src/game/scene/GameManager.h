#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/ecs/Entity.h"
#include "game/Data/GameEnums.h"
#include "game/Data/TableSector.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine::ecs
{
class World;
}

class CameraRotateEnveter_Horizontal;
class CameraRotateEnveter_Vertical;
class CameraRotateEventer_Disposable;
class FieldItemController;
class GateController;
class ItemSpwanPoint;
class ZombieDeadSystem;
class ZombieSpawnerSystem;

/// The flow of the game: waits for the battle scene, sets up the lobby, starts and ends runs, moves them from sector
/// to sector, and turns kills into gold and drops. It is where the scene's scripts meet the entity world.
class GameManager : public MonoSingleton<GameManager>
{
public:
    template <class T>
    using List = std::vector<engine::Handle<T>>;
    using Action = std::function<void()>;

    // Set in the scene

    engine::Handle<engine::SceneObject> StartPoint;
    /// In the order of the route: the first opens with sector 1.
    List<GateController> SectorGates;
    /// The path of the baked battle scene.
    std::string CurrSubScene;
    /// The soldiers that stand in the lobby, one for each of the squad's.
    List<engine::SceneObject> LobbyUnits;
    engine::Handle<engine::SceneObject> CameraLobbyTrasform;
    /// The camera's place under the squad during a run.
    engine::Vec3 InGameCameraPosition;
    engine::Vec3 InGameCameraRotation;

    // Filled by the scene's scripts

    /// The drop points that no item holds.
    List<ItemSpwanPoint> SpawnWeaponPointList;
    List<ItemSpwanPoint> SpawnBoxPointList;
    List<ItemSpwanPoint> SpawnAdWeaponPointList;
    List<CameraRotateEnveter_Vertical> CameraEventerList_Vertical;
    List<CameraRotateEnveter_Horizontal> CameraEventerList_Horizontal;
    List<CameraRotateEventer_Disposable> CameraEventerList_Disposable;
    /// The items that come back with every run, and the purchase points among them.
    List<FieldItemController> DontDestroyFieldItemList;
    List<FieldItemController> FieldUnitItemList;
    /// The drops that lie in the field.
    List<FieldItemController> FieldItemList;
    List<FieldItemController> FieldWeaponAdList;

    /// Adds a script to one of these lists, unless it is there.
    template <class T>
    static void Enlist(List<T>& list, T& script)
    {
        if (std::ranges::find(list, &script, &engine::Handle<T>::Get) == list.end())
            list.emplace_back(&script);
    }

    // The run

    /// A turn of the view, by which the camera triggers keep two turns apart.
    struct ViewTurn
    {
        /// In game seconds; long ago for none.
        double StartsAt = -std::numeric_limits<double>::infinity();
        float Yaw = 0;
    };

    /// -1 until the first sector is set.
    int MaxSectorNumber = -1;
    /// Null until the lobby is first set up.
    const OrvaneGame::TableSector* CurrentSectorData = nullptr;
    /// Holds GameFlowData. Null until the battle scene has loaded and the lobby is set up.
    engine::ecs::Entity ECS_GameManagerEntity;
    bool IsPlayingGame = false;
    /// The latest turn of the view that has begun in this run, and one that waits for its time.
    ViewTurn LatestViewTurn;
    std::optional<ViewTurn> WaitingViewTurn;
    /// Cleared with every change of sector, and set by the spawner once it has caught up.
    bool IsSectorDataLoad = false;
    /// Bosses killed in the last sector.
    int BossKillCount = 0;
    /// The saved gold, with what this run has earned and spent.
    int PlayerGold = 0;

    /// Goes to the lobby, with sector 1 ready and the zombies gone.
    void OnGameInitialize();
    void OnLobbySetting();
    /// Starts a run.
    void OnInGameSetting();
    /// Makes a sector current. One beyond the last begins the last over again, but for its gates and its timer.
    /// `isInit` is a fresh start: no zombie is counted, and the squad is taken to be inside.
    void SectorSetting(int sectorNumber, bool isInit = false);
    void OnChangeSectorData(int sector);
    /// The squad has come through the gate, which wakes the sector's boss.
    void EnterPlayerInSector();
    /// Ends the run and saves its gold.
    void OnGameResultSetting(bool isVictory);

    // Kills, gold and drops

    int GetKillCount() const { return TotalKillCount; }
    /// In a run, pays for `count` kills, which may earn a weapon and a box but never two of either. With `isInit` it
    /// starts the counters and the run's gold afresh instead.
    void OnIncreaseKillCount(int count, bool isInit = false);
    /// Stops at the largest int.
    void AddPlayerGold(long long amount);
    /// Takes a free point near the squad out of its list: one that the squad can walk to now, and on screen if it
    /// can. Null when every such point is held.
    ItemSpwanPoint* OnFindNearDropPoint(DropItemType type);
    /// A new weapon item under this manager, yet to be set up.
    FieldItemController& CreateWeaponItem(WeaponDetailType kind);

    // For the battle

    /// From `min` to `max`, both included.
    static float RandomValue(float min, float max);
    static int RandomValue(int min, int max);
    /// `dir` turned about the y axis.
    static engine::Vec3 GetPlusDirectionY(engine::Vec3 dir, float angle);

    // Advertisements. While they are skipped, `succCallback` runs at once.

    void OnRewardedAd(Action succCallback = {}, Action failCallback = {},
                      eTrackAdsType trackType = eTrackAdsType::None);
    void OnInterstitialAd(Action succCallback = {}, Action failCallback = {},
                          eTrackAdsType trackType = eTrackAdsType::None);

private:
    void OnStart() override;
    void OnUpdate() override;

    static engine::ecs::World& EntityMng();
    void FinishStartUp();
    void OpenSector(int sector);
    void PlaceAdvertisedWeapons();
    void RemoveFieldItems();
    template <class Visitor>
    void ForEachCameraTrigger(const Visitor& visit);

    void DropWeapon();
    void DropBox();
    /// Negative when `a` is the nearer.
    static int CompareDistWithPlayer(const ItemSpwanPoint& a, const ItemSpwanPoint& b);

    int TotalKillCount = 0;
    /// Kills and seconds since the last drop of each kind.
    int DropBoxKillCount = 0;
    int DropWeaponKillCount = 0;
    float DropBoxAccumTime = 0;
    float DropWeaponAccumTime = 0;
    engine::ecs::Entity SceneEntity;
    ZombieSpawnerSystem* ECS_SpawnSystem = nullptr;
    ZombieDeadSystem* ECS_DeadSystem = nullptr;

    BOOST_DESCRIBE_CLASS(GameManager, (),
                         (StartPoint, SectorGates, CurrSubScene, LobbyUnits, CameraLobbyTrasform, InGameCameraPosition,
                          InGameCameraRotation),
                         (), ())
};
