/*
 * Holds the widgets of the three stat rows and passes each row's buy button on to an UpgradeTrack.
 * The class keeps no progress itself, so OnRefresh has to run again before a changed level or
 * price shows.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/scene/UpgradeTrack.h"

/// The lobby's army tab: a row for each of the squad's stats. `isAD` pays with an advertisement instead of gold.
class UpgradeUIManager final : public engine::Behaviour
{
public:
    engine::Handle<engine::SceneObject> Lobby_SpeedNoti, Lobby_AttackNoti, Lobby_HealthNoti;
    engine::Handle<engine::Text> Lobby_SpeedLevelText, Lobby_AttackLevelText, Lobby_HealthLevelText;
    // After a refresh a row has either its gold button or its advertisement button active, not
    // both.
    engine::Handle<engine::SceneObject> Lobby_BuySpeedGold, Lobby_BuyAttackGold, Lobby_BuyHealthGold;
    engine::Handle<engine::SceneObject> Lobby_BuySpeedAD, Lobby_BuyAttackAD, Lobby_BuyHealthAD;
    /// The covers that dim and block the gold buttons.
    engine::Handle<engine::SceneObject> Lobby_BuySpeedDim, Lobby_BuyAttackDim, Lobby_BuyHealthDim;
    engine::Handle<engine::Text> Lobby_SpeedPriceText, Lobby_AttackPriceText, Lobby_HealthPriceText;

    void OnRefresh();

    // The track is made for this one press; an advertisement's reward works on its own copy of the
    // stat.
    void OnClickSpeedUpgrade(bool isAD) { UpgradeTrack(PlayerStatType::SPEED).Buy(isAD); }
    void OnClickAttackUpgrade(bool isAD) { UpgradeTrack(PlayerStatType::ATTACK).Buy(isAD); }
    void OnClickHealthUpgrade(bool isAD) { UpgradeTrack(PlayerStatType::HEALTH).Buy(isAD); }

    // Boost.Describe knows only the members listed here, so a new widget or press handler must be
    // added to the list as well.
    BOOST_DESCRIBE_CLASS(UpgradeUIManager, (),
                         (Lobby_SpeedNoti, Lobby_AttackNoti, Lobby_HealthNoti, Lobby_SpeedLevelText,
                          Lobby_AttackLevelText, Lobby_HealthLevelText, Lobby_BuySpeedGold, Lobby_BuyAttackGold,
                          Lobby_BuyHealthGold, Lobby_BuySpeedAD, Lobby_BuyAttackAD, Lobby_BuyHealthAD,
                          Lobby_BuySpeedDim, Lobby_BuyAttackDim, Lobby_BuyHealthDim, Lobby_SpeedPriceText,
                          Lobby_AttackPriceText, Lobby_HealthPriceText, OnClickSpeedUpgrade, OnClickAttackUpgrade,
                          OnClickHealthUpgrade),
                         (), ())
};
