#pragma once

#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scene/UpgradeUIManager.h"
#include "game/scene/WeaponUIManager.h"
#include "game/scene/ZombieHpBar.h"

#include <array>
#include <string>
#include <vector>

// What the scene sets on the UIManager, a screen at a time. They are all its bases, so in data they are one list.

struct LobbyScreenFields
{
    engine::Handle<engine::SceneObject> GoLobbyPanel;
    /// One for each place of the lobby's squad. The first is never shown; the last is the advertised soldier's.
    std::vector<engine::Handle<engine::Image>> Lobby_UnitBuyIcons;
    /// Null for the first icon and the last, if they have no price.
    std::vector<engine::Handle<engine::Text>> Lobby_UnitBuyPrices;
    engine::Handle<engine::Text> Lobby_GoldText, Lobby_HighScoreSectorText, Lobby_ArmyTabText, Lobby_WeaponTabText;
    engine::Handle<engine::Slider> Lobby_HighScoreSectorSlider;
    engine::Handle<engine::SceneObject> Lobby_HighLightArmyTab, Lobby_HighLightWeaponTab;
    engine::Handle<engine::SceneObject> Lobby_ArmyGroup, Lobby_WeaponGroup;
    engine::Handle<UpgradeUIManager> ArmyManager;
    engine::Handle<WeaponUIManager> WeaponManager;

    BOOST_DESCRIBE_CLASS(LobbyScreenFields, (),
                         (GoLobbyPanel, Lobby_UnitBuyIcons, Lobby_UnitBuyPrices, Lobby_GoldText,
                          Lobby_HighScoreSectorText, Lobby_ArmyTabText, Lobby_WeaponTabText,
                          Lobby_HighScoreSectorSlider, Lobby_HighLightArmyTab, Lobby_HighLightWeaponTab,
                          Lobby_ArmyGroup, Lobby_WeaponGroup, ArmyManager, WeaponManager),
                         (), ())
};

struct HudFields
{
    engine::Handle<engine::SceneObject> GoIngamePanel;
    engine::Handle<engine::FloatingJoystick> InGame_PlayerJoyStick;
    engine::Handle<engine::SceneObject> InGame_LastBossIcon;
    engine::Handle<engine::Slider> InGame_PlayerHpBar;
    engine::Handle<engine::Rect> InGame_PlayerHpBarRectTrf;
    /// The health bar's fill.
    engine::Handle<engine::Image> InGame_ImageHpBar;
    engine::Handle<engine::Image> InGame_WeaponIconImage, InGame_WeaponIconImage_BG;
    engine::Handle<engine::Text> InGame_RemainBulletCountText, InGame_PlayerUnitCountText, InGame_KillCountText,
        InGame_GoldText;
    /// Its place is local position zero; it moves aside for the boss icon.
    engine::Handle<engine::Text> InGame_Timer;
    engine::Handle<engine::SceneObject> InGame_BulletInfiniteImg;
    engine::Handle<engine::Slider> InGame_BossHpBar;
    engine::Handle<engine::Rect> InGame_BossHpBarRectTrf;
    /// Where the boss bar may go: on the screen, and below the readouts along its top.
    engine::Handle<engine::Rect> InGame_BossHpBarRoom;
    /// The band that slides past when time runs short; anchored to the middle of the screen.
    engine::Handle<engine::Image> InGame_WarningLine;
    /// The damage flash.
    engine::Handle<engine::Image> InGame_WarningPanel;
    engine::Handle<engine::SceneObject> InGame_SectorClear;
    engine::Handle<engine::Text> InGame_SectorClearText;
    /// As many as may show at once.
    std::vector<engine::Handle<ZombieHpBar>> ZombieHpBarList;

    BOOST_DESCRIBE_CLASS(HudFields, (),
                         (GoIngamePanel, InGame_PlayerJoyStick, InGame_LastBossIcon, InGame_PlayerHpBar,
                          InGame_PlayerHpBarRectTrf, InGame_ImageHpBar, InGame_WeaponIconImage,
                          InGame_WeaponIconImage_BG, InGame_RemainBulletCountText, InGame_PlayerUnitCountText,
                          InGame_KillCountText, InGame_GoldText, InGame_Timer, InGame_BulletInfiniteImg,
                          InGame_BossHpBar, InGame_BossHpBarRectTrf, InGame_BossHpBarRoom, InGame_WarningLine,
                          InGame_WarningPanel, InGame_SectorClear, InGame_SectorClearText, ZombieHpBarList),
                         (), ())
};

/// "Default" is what was picked up, and "Offer" what an advertisement gives instead.
struct OfferScreenFields
{
    engine::Handle<engine::SceneObject> Offer_ItemPanel, Offer_WeaponPanel;
    engine::Handle<engine::Image> Offer_ItemIcon, Offer_WeaponDefaultBG, Offer_WeaponOfferBG, Offer_WeaponDefaultIcon,
        Offer_WeaponOfferIcon;
    engine::Handle<engine::Text> Offer_ItemDefaultText, Offer_ItemOfferText, Offer_WeaponDefaultText,
        Offer_WeaponOfferText;

    BOOST_DESCRIBE_CLASS(OfferScreenFields, (),
                         (Offer_ItemPanel, Offer_WeaponPanel, Offer_ItemIcon, Offer_WeaponDefaultBG,
                          Offer_WeaponOfferBG, Offer_WeaponDefaultIcon, Offer_WeaponOfferIcon, Offer_ItemDefaultText,
                          Offer_ItemOfferText, Offer_WeaponDefaultText, Offer_WeaponOfferText),
                         (), ())
};

struct ResultScreenFields
{
    engine::Handle<engine::SceneObject> Result_Panel, Result_VictoryTitle, Result_NoThanksBtn;
    engine::Handle<engine::Image> Result_FailTitle;
    engine::Handle<engine::Text> Result_GoldText, Result_KillCount, Result_RewardGold, Result_AD_MultipleText,
        Result_AD_RewardGoldText;
    /// Where the coins of the multiplied reward start.
    engine::Handle<engine::SceneObject> Result_AD_GoldIcon;
    /// The layer of the flying coins.
    engine::Handle<engine::SceneObject> Result_RewardGoldEventPanel;
    /// Where the coins of the plain reward start.
    engine::Handle<engine::SceneObject> Result_RewardGoldIcon;
    std::vector<engine::Handle<engine::SceneObject>> Result_RewardGoldEventIcons;

    BOOST_DESCRIBE_CLASS(ResultScreenFields, (),
                         (Result_Panel, Result_VictoryTitle, Result_NoThanksBtn, Result_FailTitle, Result_GoldText,
                          Result_KillCount, Result_RewardGold, Result_AD_MultipleText, Result_AD_RewardGoldText,
                          Result_AD_GoldIcon, Result_RewardGoldEventPanel, Result_RewardGoldIcon,
                          Result_RewardGoldEventIcons),
                         (), ())
};

/// In the lobby the same panel holds the settings.
struct PauseScreenFields
{
    engine::Handle<engine::SceneObject> PausePanel;
    engine::Handle<engine::Image> Pause_Sound;
    engine::Handle<engine::SceneObject> Pause_PlayBtn;
    engine::Handle<engine::Text> Pause_Title, Pause_SectorNumber, Pause_ExitText;
    /// Shown in the lobby only.
    engine::Handle<engine::SceneObject> Pause_LobbyOnly;
    std::string PrivacyPolicyUrl;

    BOOST_DESCRIBE_CLASS(PauseScreenFields, (),
                         (PausePanel, Pause_Sound, Pause_PlayBtn, Pause_Title, Pause_SectorNumber, Pause_ExitText,
                          Pause_LobbyOnly, PrivacyPolicyUrl),
                         (), ())
};

/// The covers, and the sprites and colours that code puts on the screens.
struct SharedScreenFields
{
    /// Blocks the screens while an advertisement is on its way; optional.
    engine::Handle<engine::SceneObject> Indicator_Panel;
    engine::Handle<engine::Image> ImgLoading;
    /// From OneHandGun on.
    std::array<engine::Asset<engine::Sprite>, 10> SprWeaponIcons;
    /// From grade 1 on.
    std::vector<engine::Asset<engine::Sprite>> SprWeaponBackgrounds;
    engine::Asset<engine::Sprite> DieSprite, TimeoutSprite, Spr_SoundOn, Spr_SoundOff, Spr_UnitBuyPositive,
        Spr_UnitBuyNegative, SprOfferHealthIcon, SprOfferGoldIcon, SprOfferWeaponBG_Grade1, SprOfferWeaponBG_Grade2,
        SprOfferWeaponBG_Grade3;
    /// The floating texts, which the ResourceManager lends out.
    std::vector<engine::Handle<engine::Text>> UI_InGameEventTexts;
    engine::Color COLOR_PLAYER_HP_UNIT1, COLOR_PLAYER_HP_UNIT2, COLOR_PLAYER_HP_UNIT3, COLOR_PLAYER_HP_UNIT4;
    engine::Color COLOR_TEXT_GAIN_GOLD, COLOR_TEXT_GAIN_BULLET, COLOR_TEXT_GAIN_HP;
    engine::Color COLOR_LOBBY_TAB_ACTIVE_TEXT, COLOR_LOBBY_TAB_DISACTIVE_TEXT;
    engine::Color COLOR_PURCHASE_POSITIVE, COLOR_PURCHASE_NEGATIVE;

    BOOST_DESCRIBE_CLASS(SharedScreenFields, (),
                         (Indicator_Panel, ImgLoading, SprWeaponIcons, SprWeaponBackgrounds, DieSprite, TimeoutSprite,
                          Spr_SoundOn, Spr_SoundOff, Spr_UnitBuyPositive, Spr_UnitBuyNegative, SprOfferHealthIcon,
                          SprOfferGoldIcon, SprOfferWeaponBG_Grade1, SprOfferWeaponBG_Grade2, SprOfferWeaponBG_Grade3,
                          UI_InGameEventTexts, COLOR_PLAYER_HP_UNIT1, COLOR_PLAYER_HP_UNIT2, COLOR_PLAYER_HP_UNIT3,
                          COLOR_PLAYER_HP_UNIT4, COLOR_TEXT_GAIN_GOLD, COLOR_TEXT_GAIN_BULLET, COLOR_TEXT_GAIN_HP,
                          COLOR_LOBBY_TAB_ACTIVE_TEXT, COLOR_LOBBY_TAB_DISACTIVE_TEXT, COLOR_PURCHASE_POSITIVE,
                          COLOR_PURCHASE_NEGATIVE),
                         (), ())
};

struct DeveloperPanelFields
{
    engine::Handle<engine::SceneObject> CHEAT_PANEL;
    engine::Handle<engine::Text> CHEAT_SECTOR_TEXT, CHEAT_SKIP_AD;

    BOOST_DESCRIBE_CLASS(DeveloperPanelFields, (), (CHEAT_PANEL, CHEAT_SECTOR_TEXT, CHEAT_SKIP_AD), (), ())
};
