#include "game/scene/UpgradeUIManager.h"

#include "game/Data/UpgradeTracks.h"
#include "game/scene/GameManager.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"
#include "game/scene/UpgradeTrack.h"

using namespace engine;

void UpgradeUIManager::OnRefresh()
{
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

void UpgradeUIManager::OnClickBtnProcess(PlayerStatType type, bool isAD)
{
    constexpr std::array Purposes{eTrackAdsType::UpgradeSpeed, eTrackAdsType::UpgradeAttack, eTrackAdsType::UpgradeHp};
    if (isAD)
        GameManager::Instance()->OnRewardedAd([this, type] { UpgradeProcess(type, true); }, {},
                                              Purposes.at(static_cast<std::size_t>(type) - 1));
    else
        UpgradeProcess(type, false);
}

void UpgradeUIManager::UpgradeProcess(PlayerStatType type, bool isAD)
{
    if (!UpgradeTrack(type).Raise(isAD))
        return;
    if (type == PlayerStatType::HEALTH)
        TableManager::Instance()->OnHealthUpgrade();
    UIManager::Instance()->RefreshLobbyGold(true);
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Upgrade);
}
