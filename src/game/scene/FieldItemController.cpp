/*
 * Takes a field item from set-up to removal. OnDataSetting makes it a drop on a spawn point,
 * OnUpdate ages it, and OnDestroyObject hands the point back. For a purchase point, OnUpdate
 * instead keeps the sign in step with the camera, the run's gold and the soldiers behind it. The
 * game manager's lists hold handles to the items, so set-up and removal both have to maintain
 * them.
 */
#include "game/scene/FieldItemController.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/GameManager.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/PlayerController.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <limits>

using namespace engine;

namespace
{

constexpr float PopSeconds = 1;
// Shorter than VanishSeconds, so the item has shrunk to nothing 0.3 s before Age removes it.
constexpr float ShrinkSeconds = 1;
/// From the start of the shrinking.
constexpr float VanishSeconds = 1.3f;
/// Of a soldier, for what covers him on the screen.
constexpr float SoldierHeight = 2.9f;
constexpr float SoldierHalfWidth = 0.6f;
/// Of a sign that a soldier shows through.
constexpr float SeeThroughAlpha = 0.25f;

} // namespace

void FieldItemController::OnStart()
{
    AccumTime = 0;
    // Purchase points enlist themselves; other kinds are entered by whoever calls OnInitSetting or
    // AdWeaponSetting.
    if (ItemType == FieldItemType::UNIT)
        OnInitSetting();
}

void FieldItemController::OnUpdate()
{
    if (UICanvas && (ItemType == FieldItemType::UNIT || ItemType == FieldItemType::WEAPON_AD))
    {
        // Signs are drawn over the world, and from the lobby's low camera would show through the whole city.
        UICanvas->SetEnabled(GameManager::Instance()->IsPlayingGame);
        TurnSignToCamera();
        // Compares with the look on show, so the background changes only when the gold crosses the
        // price.
        if (ItemType == FieldItemType::UNIT && IsAffordable() != PurchasePossible)
            ShowAffordability();
        if (ItemType == FieldItemType::UNIT)
            ShowSquadThroughSign();
    }
    if (!IsDontDestroy && !IsCheatItem)
        Age();
    // Age may just have destroyed the item, so it must be known to be alive before a pickup is
    // tried.
    if (IsAlive() && waitingSoldier_)
        TryPickUp();
}

void FieldItemController::OnInitSetting()
{
    GameManager& game = *GameManager::Instance();
    if (!IsDontDestroy)
    {
        GameManager::Enlist(game.FieldItemList, *this);
        return;
    }
    GameManager::Enlist(game.DontDestroyFieldItemList, *this);
    if (ItemType == FieldItemType::UNIT)
        GameManager::Enlist(game.FieldUnitItemList, *this);
    else if (ItemType == FieldItemType::WEAPON)
        CheatInputWeaponData();
}

void FieldItemController::OnDataSetting(FieldItemType itemType, float value, ItemSpwanPoint& usingPoint,
                                        float weaponRate, WeaponDetailType weaponType)
{
    UsingPoint = &usingPoint;
    UseValue = value;
    ItemType = itemType;
    WeaponType = weaponType;
    WeaponOfferRate = weaponRate;
    AccumTime = 0;
    // True by default. Cleared, it makes OnDestroyObject destroy the drop instead of hiding it,
    // and lets Age run unless this is a cheat item.
    IsDontDestroy = false;
    IsTween = false;
    if (GoNotiAD)
        GoNotiAD->SetActive(false);
    if (GoldLook)
        GoldLook->SetActive(itemType == FieldItemType::GOLD);
    if (HealthLook)
        HealthLook->SetActive(itemType == FieldItemType::HEALTH);

    Object().SetPosition(usingPoint.GetPosition());
    Object().SetLocalScale(Vec3(0));
    // OutBack overshoots full size slightly before settling on it.
    Tweens::Get().Scale(Object(), Vec3(1), PopSeconds).SetEase(Ease::OutBack).SetId(Object());
}

void FieldItemController::AdWeaponSetting(int weaponIndex)
{
    GoNotiAD->SetActive(true);
    GameManager::Enlist(GameManager::Instance()->FieldWeaponAdList, *this);
    ItemType = FieldItemType::WEAPON_AD;
    // A float holds whole numbers exactly up to 16,777,216, which bounds the keys that survive
    // this.
    UseValue = static_cast<float>(weaponIndex);
}

void FieldItemController::OnDestroyObject()
{
    if (!IsAlive())
        return;
    if (IsKept())
    {
        Object().SetActive(false);
        return;
    }
    GameManager& game = *GameManager::Instance();
    // A weapon's point returns to the weapon list and any other item's to the box list, where it
    // can be used again.
    if (UsingPoint)
        GameManager::Enlist(ItemType == FieldItemType::WEAPON ? game.SpawnWeaponPointList : game.SpawnBoxPointList,
                            *UsingPoint);
    // Both lists are cleared of this item before the object goes, so neither keeps a handle to it.
    // Erasing does nothing where the item is not listed.
    std::erase(game.FieldItemList, Handle(this));
    std::erase(game.FieldWeaponAdList, Handle(this));
    Object().DestroyNow();
}

void FieldItemController::Refresh_FieldUnitUI()
{
    if (ItemType != FieldItemType::UNIT || !Object().IsActiveInHierarchy())
        return;
    // UseValue starts at -1, so the first refresh reads the price from the sector's row, and later
    // ones keep it if it is above 0.
    if (UseValue <= 0)
        UseValue = static_cast<float>(TableManager::Instance()->SectorDictionaty.At(SectorNumber).UNIT_UNLOCK_GOLD);
    if (PriceText)
        PriceText->SetValue(UIManager::Instance()->GetCommaText(UseValue));
    ShowAffordability();
}

void FieldItemController::CheatInputWeaponData()
{
    UseValue = static_cast<float>(TableManager::Instance()->GetWeaponIndex(WeaponType));
}

bool FieldItemController::IsKept() const
{
    // Every run makes its own advertised weapons, so hidden ones would pile up.
    return IsDontDestroy && !IsCheatItem && ItemType != FieldItemType::WEAPON_AD;
}

bool FieldItemController::IsAffordable() const
{
    // The price is rounded first, and gold equal to it is enough: 100.4 can be paid with 100.
    return RoundToInt(UseValue) <= GameManager::Instance()->PlayerGold;
}

void FieldItemController::ShowAffordability()
{
    const UIManager& ui = *UIManager::Instance();
    // Recorded even without a background, or OnUpdate would find a difference again in every
    // frame.
    PurchasePossible = IsAffordable();
    if (UnitPriceBackground)
        UnitPriceBackground->Sprite = PurchasePossible ? ui.Spr_UnitBuyPositive : ui.Spr_UnitBuyNegative;
}

void FieldItemController::TurnSignToCamera()
{
    SceneObject& sign = UICanvas->Object();
    sign.SetForward(Flattened(Camera::Main()->Object().Position() - sign.Position()));
}

void FieldItemController::ShowSquadThroughSign()
{
    const WidgetFrame sign = UICanvas->Frame();
    if (!UnitPriceBackground || sign.IsCollapsed())
        return;
    const Vec2 signLow = sign.ToScreen(sign.Extent.Min);
    const Vec2 signHigh = sign.ToScreen(sign.Extent.Max);
    const Camera& camera = *Camera::Main();
    // Each soldier is measured as an upright card facing the camera's way, 1.2 wide and 2.9 high.
    const Vec3 side = camera.Object().Right() * SoldierHalfWidth;

    bool isCovering = false;
    for (const Handle<PlayerUnitController> soldier : PlayerController::Instance()->PlayerUnits)
    {
        if (!soldier || !soldier->Object().IsActiveInHierarchy())
            continue;
        // The box starts inside out. If no corner has a screen point, low stays above high and the
        // overlap test fails.
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        const Vec3 feet = soldier->Object().Position();
        for (const Vec3& corner :
             {feet - side, feet + side, feet - side + WorldUp * SoldierHeight, feet + side + WorldUp * SoldierHeight})
            if (const std::optional<Vec2> point = camera.WorldToScreenPoint(corner))
                low = glm::min(low, *point), high = glm::max(high, *point);
        // Two boxes overlap when each begins before the other ends on both axes. A sign from 100
        // to 200 and a soldier from 190 to 230 overlap along x; touching edges do not count. One
        // such soldier is enough.
        isCovering |= glm::all(glm::lessThan(low, signHigh)) && glm::all(glm::lessThan(signLow, high));
    }
    UnitPriceBackground->Color.A = isCovering ? SeeThroughAlpha : 1;
}

void FieldItemController::Age()
{
    AccumTime += Time::Get().Delta();
    const float overdue = AccumTime - TableManager::Instance()->ItemDisapearTime;
    // The exchange is reached only once the item is overdue, and it lets the tween start a single
    // time.
    if (overdue > 0 && !std::exchange(IsTween, true))
        Tweens::Get().Scale(Object(), Vec3(0), ShrinkSeconds).SetEase(Ease::InBack);
    // With an ItemDisapearTime of 10, the shrinking starts just after 10 s and the item goes after
    // 11.3 s. Age runs only with IsDontDestroy false, so this destroys the item rather than hiding
    // it.
    if (overdue > VanishSeconds)
        OnDestroyObject();
}
