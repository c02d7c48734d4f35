#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/render/Camera.h"
#include "game/scene/UIManager_Fields.h"

#include <span>
#include <string>

struct TableWeaponData;

/// Every screen of the game, and the run timer. The battle and the other managers drive it by direct calls; the
/// OnClick and CHEAT operations are bound to buttons, where `isAD` chooses the way that shows an advertisement.
class UIManager final : public MonoSingleton<UIManager>,
                        public LobbyScreenFields,
                        public HudFields,
                        public OfferScreenFields,
                        public ResultScreenFields,
                        public PauseScreenFields,
                        public SharedScreenFields,
                        public DeveloperPanelFields
{
public:
    engine::Handle<engine::Camera> MainCam;
    engine::Handle<engine::Rect> UICanvas;

    /// The run timer counts down while this is set.
    bool TimerSwitch = false;
    /// Seconds; a little below zero once the time has run out.
    float RemainTime = 0;
    /// What the result screen pays.
    int RewardGold = 0;
    bool IsGoldOfferMode = false;
    /// The picked-up box's own value: gold, or a fraction of one soldier's health.
    float OfferNormalValue = 0;
    /// Records of the TableManager.
    const TableWeaponData* Offer_DefaultData = nullptr;
    const TableWeaponData* Offer_UpgradeData = nullptr;
    /// A screen point.
    engine::Vec2 BossHpBarPosition;
    int CHEAT_SelectSector = 1;
    /// Weapons dropped in this run, which is the next one's place in their grid.
    int CHEAT_DropCount = 0;

    // All screens

    /// Shows the loading cover, or fades it out for good.
    void EnableLoadingUI(bool enable);
    /// Hides every screen but the loading cover and the offers.
    void OnAllPanelDisactive();
    /// A number in short: "999", "1.5K", "2.5M", "1.0B".
    std::string GetCommaText(int data);
    std::string GetCommaText(float data);
    /// Puts a widget at the screen point of a world position; out of sight if that is behind the camera.
    void PlaceOver(engine::SceneObject& widget, engine::Vec3 worldPosition) const;

    // Lobby

    void OnLobbyUISetting();
    void OnClickArmyTab();
    void OnClickWeaponTab();
    void RefreshLobbyUnit();
    /// Shows the saved gold and what it buys in the open shop; with `isRefreshUnitUI`, among the soldiers too.
    void RefreshLobbyGold(bool isRefreshUnitUI);
    /// 1 buys the left soldier, 2 the right one, and 3 asks for the advertised one.
    void OnClickBuyPlusUnit(int order);
    /// Starts a run.
    void OnClickSpawnBtn();

    // Run timer

    float GetRemainTime() const { return RemainTime; }
    void OnTimerSetting(float remainTime);
    void OnAddTimer(float addTime) { OnTimerSetting(RemainTime + addTime); }
    void OnTimerControl(bool isEnable) { TimerSwitch = isEnable; }
    /// Stops the timer and shows the count of bosses killed in its place.
    void RefreshLastSectorUI();
    /// Does nothing while the line is on its way.
    void OnPlayWarningLine();

    // Battle HUD

    /// Shows the HUD and has the GameManager start the run.
    void OnInGameUISetting();
    void OnChangePlayerHP(bool isUnitChange);
    /// The damage flash.
    void OnPlayWarningPanel();
    void RefreshInGameKillCount();
    void RefreshInGameGold();
    /// These two put the default weapon back into the squad's hands when another one is spent.
    void OnBulletCountChange(int count, bool isWeaponChange);
    void OnFlameThrowerBulletChange(float remainTime);
    void BossHpBarCheckAndUpdate(engine::Vec3 pos, float CurrentHp, float maxHP);
    /// Gives these zombies health bars, as far as the pool goes, and hides the other bars.
    void OnNearZombie(std::span<const ZombieComponent> nearZombies);
    void DisposeZombieHpBar();
    /// The banner for a boss killed in this sector.
    void OnSectorClearEvent(int sectorNumber);

    // Special offers: the game stands still until a choice has been paid

    void OpenItemSpecialOffer(bool isGold, float defaultValue);
    /// The records must outlive the offer.
    void OpenWeaponSpecialOffer(const TableWeaponData& defaultTarget, const TableWeaponData& upgradeTarget);
    bool IsOfferOpen() const { return Offer_ItemPanel->IsActiveSelf() || Offer_WeaponPanel->IsActiveSelf(); }
    void OnClickItemOfferReward(bool isAD);
    void OnClickWeaponOfferReward(bool isAD);

    // Result

    void OnResultUISetting(bool isClear);
    void OnClickResultReward_AD();
    /// Saves the reward, counts the gold up and goes home. It pays once a run.
    void OnPlayRewardEvent(bool isAD);
    void OnClickGoHomeBtnFromResult();

    // Pause and settings

    void OnClickPauseBtn();
    void OnClickPauseClose();
    /// Gives the run up; in the lobby, only closes the panel.
    void OnClickGoHomeFromPause();
    void OnClickSoundControl();
    void OnClickPrivacyPolicyBtn();
    void SetIndicator(bool enable);
    void QUIT_GAME();

    // Developer panel

    void CHEAT_PANEL_OPEN();
    /// Shows what the grants changed, on the screen behind.
    void CHEAT_PANEL_CLOSE();
    /// During a run the gold goes to the run too, which saves its own gold when it ends.
    void CHEAT_GET_MANY_GOLD();
    void CHEAT_GET_SMALL_GOLD();
    /// Deletes the saved progress and quits.
    void OnCacheClear();
    void CHEAT_SECTOR_CHANGE(bool isLeft);
    void CHEAT_SET_SECTOR();
    void CHEAT_AD_STATE_CHANGE();
    /// `n` counts the upgrade tracks from 1, in the order of the shops' rows. Out of range, it means the last.
    void CHEAT_MAX_LEVEL_SETTING(int n);
    /// Drops the weapon with this WeaponDetailType value near the start point.
    void CHEAT_ITEM_DROP(int n);

    BOOST_DESCRIBE_CLASS(UIManager,
                         (LobbyScreenFields, HudFields, OfferScreenFields, ResultScreenFields, PauseScreenFields,
                          SharedScreenFields, DeveloperPanelFields),
                         (UICanvas, OnClickArmyTab, OnClickWeaponTab, OnClickBuyPlusUnit, OnClickSpawnBtn,
                          OnTimerControl, OnClickItemOfferReward, OnClickWeaponOfferReward, OnClickResultReward_AD,
                          OnPlayRewardEvent, OnClickGoHomeBtnFromResult, OnClickPauseBtn, OnClickPauseClose,
                          OnClickGoHomeFromPause, OnClickSoundControl, OnClickPrivacyPolicyBtn, QUIT_GAME,
                          CHEAT_PANEL_OPEN, CHEAT_PANEL_CLOSE, CHEAT_GET_MANY_GOLD, CHEAT_GET_SMALL_GOLD, OnCacheClear,
                          CHEAT_SECTOR_CHANGE, CHEAT_SET_SECTOR, CHEAT_AD_STATE_CHANGE, CHEAT_MAX_LEVEL_SETTING,
                          CHEAT_ITEM_DROP),
                         (), ())

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine CoInit();
    /// Keeps the widgets that stand over the world in place when the screen changes size.
    void FollowScreenSize();
    /// Hides the offers and lets the game move again.
    void EndStandstill();
    engine::Vec2 ScreenPointOf(engine::Vec3 worldPosition) const;
    /// The point nearest to `screenPoint` that puts the whole boss bar in its room.
    engine::Vec2 KeptInRoom(engine::SceneObject& bossBar, engine::Vec2 screenPoint) const;
    const engine::Asset<engine::Sprite>& IconOf(const TableWeaponData& weapon) const;

    void HighlightTab(bool isArmy);
    void PlaceUnitBuyIcons();
    void RefreshUnitPrices();

    void CountDown();
    void ShowRemainTime();
    void StopWarningLine();

    void PlacePlayerHpBar();
    void ResetHudWarnings();
    engine::Routine CoDelayClearUICloase();

    void ItemOfferRewardProcess(bool isAD);
    void WeaponOfferRewardPorcess(bool isAD);

    void ShowResultTitle(bool isClear);
    /// Shows the saved gold, unless it is counting up to a reward already.
    void RefreshResultGold();
    void ScatterCoins(const engine::SceneObject& start);
    void GoHome();

    void ShowSoundSwitch();
    void ShowDeveloperLabels();
    void GrantGold(int amount);

    std::string StringMaker;
    std::string TimerTextBuilder;
    engine::RoutineId bannerRoutine_{};
    engine::Vec2 screenSize_;
    /// Seconds: the warning line that plays was started by the timer going below this.
    float warningLineMark_ = 0;
    /// The result screen's buttons are dead once one of them has been heeded.
    bool isAwaitingResultChoice_ = false;
};
