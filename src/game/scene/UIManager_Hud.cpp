/*
 * Shows the running game's screen and keeps its readouts in step with the squad, the weapon, the
 * gold, nearby zombies and bosses. OnInGameUISetting comes first: it resets what an earlier run
 * may have left behind and has the GameManager set up the new one. After that, the other methods
 * are called as values change; they read the managers' current state, so the state has to be
 * changed before the call. Tweens and the banner routine outlast the call that starts them, so
 * each is stopped before it is started again.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"

using namespace engine;

namespace
{

/// From the feet of the squad, or of a boss, to its health bar.
const Vec3 HpBarOffset{0, 5, 0};

// InBack first pulls away from its target, so the object swells a little past 1.5 before it
// shrinks to 1.
void Pop(SceneObject& object)
{
    constexpr float StartScale = 1.5f;
    constexpr float Seconds = 0.5f;
    // A second pop within the half second would otherwise leave two tweens writing the same scale.
    Tweens::Get().Kill(object);
    object.SetLocalScale(Vec3(StartScale));
    Tweens::Get().Scale(object, Vec3(1), Seconds).SetEase(Ease::InBack);
}

// Both ammunition readouts, bullets and flame time, end here when they run out.
void EquipDefaultWeapon()
{
    PlayerController::Instance()->OnPlayerWeaponChange(TableManager::Instance()->DefaultWeaponIndex);
}

} // namespace

// The gold and the sector are read only after OnInGameSetting has run.
void UIManager::OnInGameUISetting()
{
    OnAllPanelDisactive();
    GoIngamePanel->SetActive(true);
    InGame_KillCountText->SetValue("0");
    OnChangePlayerHP(true);
    GameManager::Instance()->OnInGameSetting();

    RefreshInGameGold();
    PlacePlayerHpBar();
    DisposeZombieHpBar();
    InGame_BossHpBar->Object().SetActive(false);
    InGame_SectorClear->SetActive(false);
    // With the default weapon in hand this shows the infinity sign; with another, the count of 0
    // makes the squad change to the default weapon.
    OnBulletCountChange(0, true);
    ResetHudWarnings();
    InGame_LastBossIcon->SetActive(false);
    InGame_Timer->Object().SetLocalPosition({});
    InGame_Timer->Color = {};
    EndStandstill();
    CHEAT_DropCount = 0;
    // The developer panel can start a run in the last sector, which has no clock.
    if (GameManager::Instance()->CurrentSectorData->SECTOR_LEVEL >= LastSectorLevel)
        RefreshLastSectorUI();
    else
        TimerSwitch = true;
}

// The offset is added in world units: a squad at (2, 0, 7) has its bar placed over (2, 5, 7).
void UIManager::PlacePlayerHpBar()
{
    PlaceOver(InGame_PlayerHpBarRectTrf->Object(), PlayerController::Instance()->Object().Position() + HpBarOffset);
}

// The flash is killed before its panel is hidden, so that no tween goes on changing the colour of
// a hidden image.
void UIManager::ResetHudWarnings()
{
    Tweens::Get().Kill(*InGame_WarningPanel);
    InGame_WarningPanel->Object().SetActive(false);
    StopWarningLine();
}

// The bar gets the share of UnitMaxHp that is left. Colour and number change only with
// isUnitChange, so a plain loss of health does not make the number pop.
void UIManager::OnChangePlayerHP(bool isUnitChange)
{
    const PlayerController& squad = *PlayerController::Instance();
    InGame_PlayerHpBar->SetValue(squad.UnitHP / TableManager::Instance()->UnitMaxHp);
    if (!isUnitChange)
        return;

    // A count of 1, and one outside 1 to 4, takes the first colour.
    switch (squad.CurrentUnitCount)
    {
    case 4: InGame_ImageHpBar->Color = COLOR_PLAYER_HP_UNIT4; break;
    case 3: InGame_ImageHpBar->Color = COLOR_PLAYER_HP_UNIT3; break;
    case 2: InGame_ImageHpBar->Color = COLOR_PLAYER_HP_UNIT2; break;
    default: InGame_ImageHpBar->Color = COLOR_PLAYER_HP_UNIT1;
    }
    Pop(InGame_PlayerUnitCountText->Object());
    InGame_PlayerUnitCountText->SetValue(Culture::Get().Format(squad.CurrentUnitCount));
}

void UIManager::OnPlayWarningPanel()
{
    constexpr float FadeSeconds = 0.2f;
    Image& flash = *InGame_WarningPanel;
    // The end of an earlier flash would otherwise hide the panel in the middle of this one.
    Tweens::Get().Kill(flash);
    flash.Color = Color().WithAlpha(0);
    flash.Object().SetActive(true);
    // Two loops are one fade in and one fade out, 0.4 seconds in all. The image is captured by
    // reference and must outlive the tween.
    TweenColor(flash, Color(), FadeSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::BackAndForth)
        .OnComplete([&flash] { flash.Object().SetActive(false); });
}

void UIManager::RefreshInGameKillCount()
{
    InGame_KillCountText->SetValue(GetCommaText(GameManager::Instance()->GetKillCount()));
}

// The purchase points are refreshed together with the number, so call this after PlayerGold has
// changed.
void UIManager::RefreshInGameGold()
{
    const GameManager& game = *GameManager::Instance();
    InGame_GoldText->SetValue(GetCommaText(game.PlayerGold));
    for (const Handle<FieldItemController> purchasePoint : game.FieldUnitItemList)
        purchasePoint->Refresh_FieldUnitUI();
}

// The default weapon never runs out, so its count is ignored. For any other weapon, a count of 0
// or less equips the default one and leaves without drawing the spent weapon.
void UIManager::OnBulletCountChange(int count, bool isWeaponChange)
{
    const TableWeaponData& weapon = *PlayerController::Instance()->CurrentWeaponData;
    const bool isUnlimited = weapon.INDEX == TableManager::Instance()->DefaultWeaponIndex;
    if (!isUnlimited && count <= 0)
    {
        EquipDefaultWeapon();
        return;
    }

    InGame_BulletInfiniteImg->SetActive(isUnlimited);
    InGame_RemainBulletCountText->Object().SetActive(!isUnlimited);
    InGame_RemainBulletCountText->SetValue(Culture::Get().Format(isUnlimited ? 0 : count, "N0"));
    if (!isWeaponChange)
        return;
    InGame_WeaponIconImage->Sprite = IconOf(weapon);
    // Grades start at 1 and the list at 0, so grade 2 takes the second sprite. A grade of 0 or one
    // beyond the list makes at() throw.
    InGame_WeaponIconImage_BG->Sprite = SprWeaponBackgrounds.at(static_cast<std::size_t>(weapon.GRADE - 1));
}

// Counts seconds instead of bullets and writes only the number; the icon and the infinity sign
// stay as OnBulletCountChange left them.
void UIManager::OnFlameThrowerBulletChange(float remainTime)
{
    if (remainTime <= 0)
        EquipDefaultWeapon();
    else
        InGame_RemainBulletCountText->SetValue(Culture::Get().Format(remainTime, "N0"));
}

// Hides the bar of a dead boss, or places it and fills it by share: 250 of 1000 gives 0.25. maxHP
// must not be zero while the boss lives.
void UIManager::BossHpBarCheckAndUpdate(Vec3 pos, float CurrentHp, float maxHP)
{
    InGame_BossHpBar->Object().SetActive(CurrentHp > 0);
    if (CurrentHp <= 0)
        return;
    SceneObject& bar = InGame_BossHpBarRectTrf->Object();
    BossHpBarPosition = ScreenPointOf(pos + HpBarOffset);
    // A boss behind the camera keeps its bar out of sight.
    if (MainCam->WorldToScreenPoint(pos + HpBarOffset))
        BossHpBarPosition = KeptInRoom(bar, BossHpBarPosition);
    SetScreenPosition(bar, BossHpBarPosition);
    InGame_BossHpBar->SetValue(CurrentHp / maxHP);
}

// Moves the bar to the point first, because its bounds can only be measured in place; the caller
// then sets the corrected point. With room from 0 to 1000 across and a bar from 950 to 1050, the
// second term is -50 and the bar shifts left by 50. A bar that fits is not shifted.
Vec2 UIManager::KeptInRoom(SceneObject& bossBar, Vec2 screenPoint) const
{
    SetScreenPosition(bossBar, screenPoint);
    const Area bounds = ScreenBoundsOf(bossBar);
    const WidgetFrame frame = FrameOf(InGame_BossHpBarRoom->Object());
    const Area room{frame.ToScreen(frame.Extent.Min), frame.ToScreen(frame.Extent.Max)};
    return screenPoint + glm::max(room.Min - bounds.Min, 0.0f) + glm::min(room.Max - bounds.Max, 0.0f);
}

// Pairs zombies and bars by index. With five bars and two zombies, the last three bars are
// disposed; zombies beyond the number of bars get none, so the order of the span decides who has
// one.
void UIManager::OnNearZombie(std::span<const ZombieComponent> nearZombies)
{
    for (std::size_t i = 0; i < ZombieHpBarList.size(); ++i)
    {
        if (i < nearZombies.size())
            ZombieHpBarList[i]->Init(nearZombies[i]);
        else
            ZombieHpBarList[i]->Dispose();
    }
}

void UIManager::DisposeZombieHpBar()
{
    for (const Handle<ZombieHpBar> bar : ZombieHpBarList)
        if (bar)
            bar->Dispose();
}

// The argument only chooses the wording; the number comes from the current sector or, from the
// last sector on, from the boss kills.
void UIManager::OnSectorClearEvent(int sectorNumber)
{
    constexpr float GrowSeconds = 1;
    InGame_BossHpBar->Object().SetActive(false);
    Tweens::Get().Kill(*InGame_SectorClear);

    const GameManager& game = *GameManager::Instance();
    if (sectorNumber < LastSectorLevel)
        StringMaker.assign("SECTOR ").append(Culture::Get().Format(game.CurrentSectorData->SECTOR_LEVEL));
    else
        StringMaker.assign(Culture::Get().Format(game.BossKillCount)).append(" BOSS");
    InGame_SectorClearText->SetValue(StringMaker);

    InGame_SectorClear->SetActive(true);
    InGame_SectorClear->SetLocalScale(Vec3(0));
    Tweens::Get().Scale(*InGame_SectorClear, Vec3(1), GrowSeconds).SetEase(Ease::OutCirc);
    // A second banner two seconds after the first would otherwise be hidden by the first one's
    // routine after only one second.
    StopRoutine(bannerRoutine_);
    bannerRoutine_ = StartRoutine(CoDelayClearUICloase());
    SoundManager::Instance()->OnPlaySFX(SfxType::SectorClear);
}

// The wait begins together with the growth of one second, so the banner stands at full size for
// about two.
Routine UIManager::CoDelayClearUICloase()
{
    constexpr float BannerSeconds = 3;
    co_await Wait{BannerSeconds};
    InGame_SectorClear->SetActive(false);
}
