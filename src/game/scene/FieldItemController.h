#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Data/GameEnums.h"

namespace engine
{
class Canvas;
class Image;
class Text;
} // namespace engine

class ItemSpwanPoint;

/// Something that a soldier takes by walking into it: a purchase point of the scene, a dropped weapon or box, or an
/// advertised weapon.
class FieldItemController : public engine::Behaviour
{
public:
    // Set in the scene or the template

    /// The sign over a purchase point or an advertised weapon.
    engine::Handle<engine::Canvas> UICanvas;
    engine::Handle<engine::Image> UnitPriceBackground;
    engine::Handle<engine::Text> PriceText;
    /// The badge of an advertised weapon.
    engine::Handle<engine::SceneObject> GoNotiAD;
    /// What a box shows of its content, if it has these: only the one of its ItemType is active.
    engine::Handle<engine::SceneObject> GoldLook, HealthLook;
    /// The sector whose row prices a purchase point.
    int SectorNumber = 0;
    FieldItemType ItemType = FieldItemType::NONE;
    WeaponDetailType WeaponType = WeaponDetailType::None;
    /// A kept item never expires, and is only hidden when it is removed.
    bool IsDontDestroy = true;
    /// From the developer panel: it never expires and never opens an offer.
    bool IsCheatItem = false;

    /// By ItemType: a price, a weapon's key, gold, or a fraction of one soldier's health.
    float UseValue = -1;
    engine::Handle<ItemSpwanPoint> UsingPoint;
    /// The chance that taking this weapon opens an offer.
    float WeaponOfferRate = 0;
    /// Taken, or being taken.
    bool IsUsed = false;

    /// Enters the item in the game manager's lists.
    void OnInitSetting();
    /// Makes it a drop that pops up on `usingPoint`, and holds the point while it lasts.
    void OnDataSetting(FieldItemType itemType, float value, ItemSpwanPoint& usingPoint, float weaponRate = 0,
                       WeaponDetailType weaponType = WeaponDetailType::None);
    /// Makes it a weapon that costs an advertisement. Its template must leave IsDontDestroy set, so that it
    /// lasts until it is taken or the run ends.
    void AdWeaponSetting(int weaponIndex);
    /// Hides a kept item. Any other leaves its lists, gives its point back and is destroyed.
    void OnDestroyObject();
    /// Shows a purchase point's price, and whether the run's gold covers it.
    void Refresh_FieldUnitUI();
    /// Takes the weapon's key from WeaponType.
    void CheatInputWeaponData();
    void DontDestroyInit() { IsUsed = false; }

    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnTriggerExit(engine::SceneObject& other) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsKept() const;
    bool IsAffordable() const;
    void ShowAffordability();
    void TurnSignToCamera();
    /// Lets the squad show through the price while the sign covers any of it on the screen.
    void ShowSquadThroughSign();
    void Age();

    void TryPickUp();
    void GetItemProcess();
    void BuySoldier();
    void TakeWeapon();
    bool TryOpenWeaponOffer(int weaponIndex);
    void TakeGold();
    void TakeHealth();
    void TakeAdvertisedWeapon();

    /// Seconds since it was dropped.
    float AccumTime = 0;
    /// It has begun to vanish.
    bool IsTween = false;
    /// The look that the sign has now.
    bool PurchasePossible = true;
    /// A soldier who walked in while an offer or an advertisement was open, and takes the item once that closes.
    engine::Handle<engine::SceneObject> waitingSoldier_;

    BOOST_DESCRIBE_CLASS(FieldItemController, (),
                         (UICanvas, UnitPriceBackground, PriceText, GoNotiAD, GoldLook, HealthLook, SectorNumber,
                          ItemType, WeaponType, IsDontDestroy, IsCheatItem),
                         (), ())
};
