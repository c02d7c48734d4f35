/*
 * Spends the lobby's gold by tapping the real buttons, one purchase a round. A round prices each
 * offer from the tables and the saved progress, drops those that are sold out or too dear, and
 * taps the tab and button with the lowest price for its appeal. Prices rise with each purchase, so
 * the list is built anew every time. The gold is only read here, to see what is affordable and
 * whether a tap sold anything.
 */
#include "support/game/Autopilot.h"

#include "game/scene/GameDataManager.h"
#include "game/scene/TableManager.h"

#include <algorithm>
#include <cmath>

namespace
{

struct Purchase
{
    const char* Tab;
    const char* Button;
    /// None when there is nothing left to buy.
    std::optional<int> Price;
    /// How much of a price it will pay for this, against 1 for a weapon class that it holds only now and then.
    float Appeal = 1;
};

template <class Track>
std::optional<int> NextPrice(Track track)
{
    return TableManager::Instance()->PriceOf(track, GameDataManager::Instance()->Level(track) + 1);
}

Purchase NextSoldier()
{
    const TableManager& tables = *TableManager::Instance();
    const GameDataManager& progress = *GameDataManager::Instance();
    const int owned = progress.PlayerStartUnitCount();
    // With a price of 100 and a rate of 1.5, the squad of 1 pays 100 and the squad of 3 pays 100 *
    // 1.5^2 = 225; the cast drops any fraction.
    const int price = static_cast<int>(tables.UnitPrice * std::pow(tables.UnitPriceIncreaseRate, owned - 1));
    return {"ArmyTabButton", progress.HasLeftStartUnit() ? "RecruitRightButton" : "RecruitLeftButton",
            owned < tables.UnitMaxCount - 1 ? std::optional(price) : std::nullopt, 20};
}

std::vector<Purchase> AffordablePurchases()
{
    std::vector<Purchase> purchases{
        NextSoldier(),
        {"ArmyTabButton", "BuyAttackButton", NextPrice(PlayerStatType::ATTACK), 3},
        {"ArmyTabButton", "BuyHealthButton", NextPrice(PlayerStatType::HEALTH), 2},
        {"ArmyTabButton", "BuySpeedButton", NextPrice(PlayerStatType::SPEED)},
        {"WeaponTabButton", "BuyPistolButton", NextPrice(WeaponType::PISTOL)},
        {"WeaponTabButton", "BuyRifleButton", NextPrice(WeaponType::RIFLE)},
        {"WeaponTabButton", "BuyShotGunButton", NextPrice(WeaponType::SHOT_GUN)},
        {"WeaponTabButton", "BuyLauncherButton", NextPrice(WeaponType::LAUNCHER)},
        {"WeaponTabButton", "BuyFlameThrowerButton", NextPrice(WeaponType::FLAME_THROWER)},
    };
    std::erase_if(purchases,
                  [](const Purchase& it) { return !it.Price || *it.Price > GameDataManager::Instance()->Gold(); });
    return purchases;
}

} // namespace

int Autopilot::Shop()
{
    for (int count = 0;; ++count)
    {
        const std::vector<Purchase> purchases = AffordablePurchases();
        if (purchases.empty())
            return count;
        // An attack level at 300 weighs 300 / 3 = 100 and so goes before a pistol level at 120. On
        // a tie the earlier entry wins.
        const Purchase best = std::ranges::min(
            purchases, {}, [](const Purchase& it) { return static_cast<float>(it.Price.value_or(0)) / it.Appeal; });
        const int gold = GameDataManager::Instance()->Gold();
        game_.Tap(best.Tab);
        game_.Tap(best.Button);
        // A tap that sold nothing would leave the same list and the same choice, and the loop
        // would not end.
        if (GameDataManager::Instance()->Gold() == gold)
            throw std::runtime_error(std::string(best.Button) + " sold nothing");
    }
}
