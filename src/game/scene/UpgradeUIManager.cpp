/*
 * Redraws the three stat rows and sets each row's dot by whether its next level can be had.
 */
#include "game/scene/UpgradeUIManager.h"

#include "game/Data/UpgradeTracks.h"
#include "game/scene/UIManager.h"

using namespace engine;

void UpgradeUIManager::OnRefresh()
{
    // The dots and the rows are matched to StatTracks by index, so all three must keep the same
    // order.
    const std::array dots{Lobby_SpeedNoti, Lobby_AttackNoti, Lobby_HealthNoti};
    const std::array<PurchaseWidgets, StatTracks.size()> rows{{
        {Lobby_SpeedLevelText, Lobby_SpeedPriceText, Lobby_BuySpeedGold, Lobby_BuySpeedAD, Lobby_BuySpeedDim},
        {Lobby_AttackLevelText, Lobby_AttackPriceText, Lobby_BuyAttackGold, Lobby_BuyAttackAD, Lobby_BuyAttackDim},
        {Lobby_HealthLevelText, Lobby_HealthPriceText, Lobby_BuyHealthGold, Lobby_BuyHealthAD, Lobby_BuyHealthDim},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const UpgradeTrack track(StatTracks[i]);
        track.Show(rows[i], "Level MAX");
        dots[i]->SetActive(track.IsObtainable());
    }
}
