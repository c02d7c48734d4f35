/*
 * Prices, shows and sells the next level of one stat or weapon. Nothing but the track's type is
 * kept here: level, gold and advertisement offer are read from GameDataManager each time, and the
 * price from TableManager. Buy reaches Upgrade at once for gold, or from the reward callback of an
 * advertisement, and Upgrade touches the lobby and plays the sound only when Raise has paid.
 */
#include "game/scene/UpgradeTrack.h"

#include "engine/core/Culture.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

using namespace engine;

namespace
{

/// What the advertisement that pays for a level is reported as.
eTrackAdsType AdPurposeOf(PlayerStatType track)
{
    constexpr std::array Purposes{eTrackAdsType::UpgradeSpeed, eTrackAdsType::UpgradeAttack, eTrackAdsType::UpgradeHp};
    // Track values count from 1, so value 1 takes the first entry. A value outside the list makes
    // at() throw.
    return Purposes.at(static_cast<std::size_t>(track) - 1);
}

eTrackAdsType AdPurposeOf(WeaponType track)
{
    constexpr std::array Purposes{eTrackAdsType::UpgradePistol, eTrackAdsType::UpgradeRifle,
                                  eTrackAdsType::UpgradeShotGun, eTrackAdsType::UpgradeLauncher,
                                  eTrackAdsType::UpgradeFlameThrower};
    return Purposes.at(static_cast<std::size_t>(track) - 1);
}

} // namespace

template <class Track>
std::optional<int> UpgradeTrack<Track>::NextPrice() const
{
    return TableManager::Instance()->PriceOf(track_, GameDataManager::Instance()->Level(track_) + 1);
}

template <class Track>
bool UpgradeTrack<Track>::IsAffordable() const
{
    const std::optional<int> price = NextPrice();
    return price && GameDataManager::Instance()->Gold() >= *price;
}

template <class Track>
bool UpgradeTrack<Track>::IsObtainable() const
{
    return IsAffordable() || (NextPrice() && GameDataManager::Instance()->GetAdvertiseUpgrade(track_));
}

template <class Track>
void UpgradeTrack<Track>::Show(const PurchaseWidgets& row, std::string_view topLevelCaption) const
{
    GameDataManager& progress = *GameDataManager::Instance();
    UIManager& screens = *UIManager::Instance();
    if (IsAffordable())
        progress.SetAdvertiseUpgrade(track_, false);

    const std::optional<int> price = NextPrice();
    const bool isObtainable = IsObtainable();
    // Gold goes before an offer. With neither, the gold button stays up under the dim; at the top
    // level it does too, but "MAX" keeps the positive colour.
    const bool isAdvertised = isObtainable && !IsAffordable();
    row.Level->SetValue(price ? "Level " + Culture::Get().Format(progress.Level(track_)) : topLevelCaption);
    row.Price->SetValue(price ? screens.GetCommaText(*price) : "MAX");
    row.Price->Color = price && !isObtainable ? screens.COLOR_PURCHASE_NEGATIVE : screens.COLOR_PURCHASE_POSITIVE;
    row.GoldButton->SetActive(!isAdvertised);
    row.AdButton->SetActive(isAdvertised);
    row.Dim->SetActive(!isObtainable);
}

template <class Track>
bool UpgradeTrack<Track>::Raise(bool isAD) const
{
    const std::optional<int> price = NextPrice();
    if (!price || (!isAD && !IsAffordable()))
        return false;

    GameDataManager& progress = *GameDataManager::Instance();
    // Lives until the return, so that the gold, level and offer set below fall within it.
    const auto purchase = progress.SaveTogether();
    if (!isAD)
        progress.SetGold(progress.Gold() - *price);
    progress.SetLevel(track_, progress.Level(track_) + 1);
    // Runs after the gold and level have changed, so both calls speak of the level after. With 500
    // gold and prices of 300 and then 400, 200 is left and the offer is made. A level paid by
    // advertisement is not followed by another offer.
    progress.SetAdvertiseUpgrade(track_, !isAD && NextPrice() && !IsAffordable());
    return true;
}

template <class Track>
void UpgradeTrack<Track>::Buy(bool isAD) const
{
    // The callback copies the track instead of `this`, as the UpgradeTrack may be a temporary that
    // is gone when the reward comes.
    if (isAD)
        GameManager::Instance()->OnRewardedAd([track = track_] { UpgradeTrack(track).Upgrade(true); }, {},
                                              AdPurposeOf(track_));
    else
        Upgrade(false);
}

template <class Track>
void UpgradeTrack<Track>::Upgrade(bool isAD) const
{
    if (!Raise(isAD))
        return;
    if constexpr (std::is_same_v<Track, PlayerStatType>)
        if (track_ == PlayerStatType::HEALTH)
            TableManager::Instance()->OnHealthUpgrade();
    UIManager::Instance()->RefreshLobbyGold(true);
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Upgrade);
}

// The member bodies are in this file, so a further Track type needs its own line here to link.
template class UpgradeTrack<PlayerStatType>;
template class UpgradeTrack<WeaponType>;
