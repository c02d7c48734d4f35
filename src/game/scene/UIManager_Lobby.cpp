/*
 * Runs the lobby: its two tabs, the squad with its purchase icons, the gold and the button that
 * starts a run. OnLobbyUISetting opens the screen and fills it from the saved progress in
 * GameDataManager. A purchase changes that progress first and then redraws the squad and the gold
 * from it, so the widgets hold no state of their own beyond which tab is open. The places of the
 * squad serve as indices into the soldiers, the icons and the prices alike.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"

#include <cmath>

using namespace engine;

namespace
{

/// The places of the lobby's squad, which are also the orders of their purchase icons.
enum Place
{
    // The values 0 to 3 index LobbyUnits and the icon and price lists, and arrive as the order of
    // OnClickBuyPlusUnit. Reordering them would pair soldiers with the wrong icons.
    Front,
    Left,
    Right,
    Advertised,
};

// The price grows by a fixed rate with each soldier beyond the first. With a base of 100, a rate
// of 1.5 and three soldiers, two were bought and the next costs 225. Fractions are dropped.
int StartUnitPrice()
{
    const TableManager& tables = *TableManager::Instance();
    const auto bought = static_cast<float>(GameDataManager::Instance()->PlayerStartUnitCount() - 1);
    return FloorToInt(static_cast<float>(tables.UnitPrice) * std::pow(tables.UnitPriceIncreaseRate, bought));
}

/// Gives places to soldiers that the progress counts without saying where they stand. A purchase saves the place and
/// the count together, so only files from older versions of the game need this.
void RepairStartUnits(GameDataManager& progress)
{
    // The front soldier, the left and the right. A saved count of 2 gets the left place, 3 gets
    // both, and 5 gets both and is cut to 3.
    constexpr int MostStartUnits = 3;
    if (progress.HasLeftStartUnit() || progress.HasRightStartUnit())
        return;
    const int count = progress.PlayerStartUnitCount();
    // Held until the function returns, so that the setters below are saved as one change.
    const auto repair = progress.SaveTogether();
    if (count > 1)
        progress.SetHasLeftStartUnit(true);
    if (count > 2)
        progress.SetHasRightStartUnit(true);
    if (count > MostStartUnits)
        progress.SetPlayerStartUnitCount(MostStartUnits);
}

} // namespace

void UIManager::OnLobbyUISetting()
{
    OnAllPanelDisactive();
    EndStandstill();
    TimerSwitch = false;
    GoLobbyPanel->SetActive(true);
    // Opened before the tab is clicked, so that OnClickArmyTab skips its own refresh;
    // RefreshLobbyGold refreshes the army list further down.
    Lobby_ArmyGroup->SetActive(true);
    OnClickArmyTab();

    GameDataManager& progress = *GameDataManager::Instance();
    // Has to come before RefreshLobbyUnit, which draws the places it may fill in.
    RepairStartUnits(progress);
    RefreshLobbyUnit();
    // RefreshLobbyUnit has just updated the unit prices, so they are left out here.
    RefreshLobbyGold(false);

    // A float, so that the division below keeps its fraction: 5 of 20 sectors fills a quarter of
    // the slider.
    const auto sectorCount = static_cast<float>(TableManager::Instance()->SectorDictionaty.Count());
    Lobby_HighScoreSectorText->SetValue(Culture::Get().Format(progress.HighScoreSector()));
    Lobby_HighScoreSectorSlider->SetValue(static_cast<float>(progress.HighScoreSector()) / sectorCount);
    InGame_PlayerJoyStick->Reset();
}

// Changes only the look of the tabs; the callers switch the groups.
void UIManager::HighlightTab(bool isArmy)
{
    Lobby_HighLightArmyTab->SetActive(isArmy);
    Lobby_HighLightWeaponTab->SetActive(!isArmy);
    Lobby_ArmyTabText->Color = isArmy ? COLOR_LOBBY_TAB_ACTIVE_TEXT : COLOR_LOBBY_TAB_DISACTIVE_TEXT;
    Lobby_WeaponTabText->Color = isArmy ? COLOR_LOBBY_TAB_DISACTIVE_TEXT : COLOR_LOBBY_TAB_ACTIVE_TEXT;
}

// The list is refreshed only when its group was hidden. A click on the open tab just plays the
// sound.
void UIManager::OnClickArmyTab()
{
    HighlightTab(true);
    Lobby_WeaponGroup->SetActive(false);
    if (!Lobby_ArmyGroup->IsActiveSelf())
    {
        Lobby_ArmyGroup->SetActive(true);
        ArmyManager->OnRefresh();
    }
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
}

void UIManager::OnClickWeaponTab()
{
    HighlightTab(false);
    Lobby_ArmyGroup->SetActive(false);
    if (!Lobby_WeaponGroup->IsActiveSelf())
    {
        Lobby_WeaponGroup->SetActive(true);
        WeaponManager->OnRefresh();
    }
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
}

// Each place shows either its soldier or its purchase icon. The flags must stand in the order of
// Place, and the front one is always taken.
void UIManager::RefreshLobbyUnit()
{
    const GameDataManager& progress = *GameDataManager::Instance();
    const std::array isTaken{true, progress.HasLeftStartUnit(), progress.HasRightStartUnit(),
                             progress.IsWatchAD_StartUnit};
    for (std::size_t place = Front; place <= Advertised; ++place)
    {
        GameManager::Instance()->LobbyUnits.at(place)->SetActive(isTaken[place]);
        Lobby_UnitBuyIcons.at(place)->Object().SetActive(!isTaken[place]);
    }
    PlaceUnitBuyIcons();
    RefreshUnitPrices();
}

// Hidden soldiers count too: their positions mark where the icons of the free places go.
void UIManager::PlaceUnitBuyIcons()
{
    for (std::size_t place = Front; place <= Advertised; ++place)
        PlaceOver(Lobby_UnitBuyIcons.at(place)->Object(),
                  GameManager::Instance()->LobbyUnits.at(place)->Position() + WorldUp);
}

// Only the left and right places are sold for gold. Gold equal to the price is enough.
void UIManager::RefreshUnitPrices()
{
    const int price = StartUnitPrice();
    const bool isAffordable = GameDataManager::Instance()->Gold() >= price;
    for (const std::size_t place : {Left, Right})
    {
        Lobby_UnitBuyPrices.at(place)->SetValue(GetCommaText(price));
        Lobby_UnitBuyIcons.at(place)->Sprite = isAffordable ? Spr_UnitBuyPositive : Spr_UnitBuyNegative;
    }
}

// Refreshes only the open tab's list, as the other is refreshed when its tab is opened. The weapon
// tab's notice is updated in either case.
void UIManager::RefreshLobbyGold(bool isRefreshUnitUI)
{
    Lobby_GoldText->SetValue(GetCommaText(GameDataManager::Instance()->Gold()));
    if (Lobby_ArmyGroup->IsActiveSelf())
        ArmyManager->OnRefresh();
    else
        WeaponManager->OnRefresh();
    if (isRefreshUnitUI)
        RefreshUnitPrices();
    WeaponManager->OnTabNotiUpdate();
}

void UIManager::OnClickBuyPlusUnit(int order)
{
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Reward);
    if (order == Advertised)
    {
        // Runs only if OnRewardedAd calls it. The saved soldier count is not raised for this
        // place.
        const auto grant = [this] {
            GameDataManager::Instance()->IsWatchAD_StartUnit = true;
            RefreshLobbyUnit();
        };
        GameManager::Instance()->OnRewardedAd(grant, {}, eTrackAdsType::AdsBonusUnit);
        return;
    }

    GameDataManager& progress = *GameDataManager::Instance();
    // Taken before the count is raised, since StartUnitPrice depends on it. With a UnitMaxCount of
    // 4, buying stops at three soldiers.
    const int price = StartUnitPrice();
    // The last place is kept for the advertised soldier.
    if (progress.Gold() < price || progress.PlayerStartUnitCount() >= TableManager::Instance()->UnitMaxCount - 1)
        return;

    // Keeps the place, the gold and the count in one save, so that none is stored without the
    // others.
    const auto purchase = progress.SaveTogether();
    if (order == Left)
        progress.SetHasLeftStartUnit(true);
    else
        progress.SetHasRightStartUnit(true);
    progress.SetGold(progress.Gold() - price);
    progress.SetPlayerStartUnitCount(progress.PlayerStartUnitCount() + 1);
    PlayerController::Instance()->CurrentUnitCount = progress.PlayerStartUnitCount();
    RefreshLobbyUnit();
    RefreshLobbyGold(false);
}

void UIManager::OnClickSpawnBtn()
{
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Play);
    GameManager::Instance()->OnIncreaseKillCount(0, true);
    RefreshInGameKillCount();
    OnInGameUISetting();
}
