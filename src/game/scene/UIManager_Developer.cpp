/*
 * Implements the developer panel: gold grants, sector choice, the advertisement switch, maximum
 * levels and weapon drops. The buttons change the saved progress or the running game directly, and
 * most leave the screen behind the panel as it is until closing the panel refreshes it. The chosen
 * sector is only a number on the panel until it is applied.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/TableManager.h"

using namespace engine;

namespace
{

constexpr int ManyGold = 10'000'000;
constexpr int SmallGold = 1'000;

template <class Track>
void RaiseToTop(Track track)
{
    GameDataManager::Instance()->SetLevel(track, TableManager::Instance()->TopLevel(track));
}

/// From the start point: rows of three, the first one a step ahead.
Vec3 DropOffset(int dropCount)
{
    constexpr int Columns = 3;
    constexpr float Step = 3;
    // Columns run from -1 to 1 and rows start at 1. Drop 0 lands at (-3, 0, 3), and drop 4 in the
    // middle of the second row, at (0, 0, 6).
    const int column = dropCount % Columns - 1;
    const int row = dropCount / Columns + 1;
    return Vec3(column, 0, row) * Step;
}

} // namespace

void UIManager::CHEAT_PANEL_OPEN()
{
    // Each opening starts again from sector 1, whatever sector is being played.
    CHEAT_SelectSector = 1;
    CHEAT_PANEL->SetActive(true);
    ShowDeveloperLabels();
}

void UIManager::ShowDeveloperLabels()
{
    CHEAT_SECTOR_TEXT->SetValue(Culture::Get().Format(CHEAT_SelectSector));
    CHEAT_SKIP_AD->SetValue(GameDataManager::Instance()->IsSkip_AD() ? "Skip AD" : "Watch AD");
}

void UIManager::CHEAT_PANEL_CLOSE()
{
    CHEAT_PANEL->SetActive(false);
    // The run is checked first, so its own gold is shown whichever panels are active.
    if (GameManager::Instance()->IsPlayingGame)
        RefreshInGameGold();
    else if (GoLobbyPanel->IsActiveSelf())
        RefreshLobbyGold(true);
    else if (Result_Panel->IsActiveSelf())
        RefreshResultGold();
}

void UIManager::CHEAT_GET_MANY_GOLD()
{
    GrantGold(ManyGold);
}

void UIManager::CHEAT_GET_SMALL_GOLD()
{
    GrantGold(SmallGold);
}

void UIManager::GrantGold(int amount)
{
    GameDataManager::Instance()->AddGold(amount);
    if (GameManager& game = *GameManager::Instance(); game.IsPlayingGame)
        game.AddPlayerGold(amount);
}

void UIManager::OnCacheClear()
{
    GameDataManager::Instance()->OnCacheClear();
    QUIT_GAME();
}

void UIManager::CHEAT_SECTOR_CHANGE(bool isLeft)
{
    const int sectorCount = TableManager::Instance()->SectorDictionaty.Count();
    CHEAT_SelectSector += isLeft ? -1 : 1;
    // Wraps at both ends: with ten sectors, left from 1 gives 10 and right from 10 gives 1.
    if (CHEAT_SelectSector < 1)
        CHEAT_SelectSector = sectorCount;
    else if (CHEAT_SelectSector > sectorCount)
        CHEAT_SelectSector = 1;
    ShowDeveloperLabels();
}

void UIManager::CHEAT_SET_SECTOR()
{
    // OnAddTimer builds on RemainTime, so seconds left over from the former sector would otherwise
    // count towards the new one.
    RemainTime = 0;
    GameManager::Instance()->SectorSetting(CHEAT_SelectSector, true);
    RefreshLobbyGold(true);
}

void UIManager::CHEAT_AD_STATE_CHANGE()
{
    GameDataManager& progress = *GameDataManager::Instance();
    progress.SetIsSkip_AD(!progress.IsSkip_AD());
    ShowDeveloperLabels();
}

void UIManager::CHEAT_MAX_LEVEL_SETTING(int n)
{
    const auto stat = static_cast<std::size_t>(n - 1);
    // Weapon tracks are numbered on from the stat tracks: with four stats, n = 6 gives stat 5 and
    // weapon 1. The arithmetic is unsigned, so n = 0 wraps to a huge index and ends at the
    // flamethrower. For a stat track this value wraps too, but is not used.
    const std::size_t weapon = stat - StatTracks.size();
    if (stat >= StatTracks.size())
    {
        RaiseToTop(weapon < WeaponTracks.size() ? WeaponTracks[weapon] : WeaponType::FLAME_THROWER);
        return;
    }
    RaiseToTop(StatTracks[stat]);
    // Must follow the level change, so that the health update sees the new level.
    if (StatTracks[stat] == PlayerStatType::HEALTH)
        TableManager::Instance()->OnHealthUpgrade();
}

void UIManager::CHEAT_ITEM_DROP(int n)
{
    GameManager& game = *GameManager::Instance();
    const auto kind = static_cast<WeaponDetailType>(n);
    FieldItemController& item = game.CreateWeaponItem(kind);
    // The flags and the weapon type are set before OnInitSetting, so that it runs with this drop's
    // values.
    item.IsDontDestroy = false;
    item.IsCheatItem = true;
    item.ItemType = FieldItemType::WEAPON;
    item.WeaponType = kind;
    if (item.GoNotiAD)
        item.GoNotiAD->SetActive(false);
    item.OnInitSetting();
    item.CheatInputWeaponData();
    // The count goes up after its use, so the first drop takes place 0 and the next one the place
    // beside it.
    item.Object().SetPosition(game.StartPoint->Position() + DropOffset(CHEAT_DropCount++));
}
