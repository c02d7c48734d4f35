#pragma once

#include "engine/ui/Text.h"
#include "game/Data/GameEnums.h"

#include <optional>
#include <string_view>

/// The widgets that a row of either shop is bought with.
struct PurchaseWidgets
{
    engine::Handle<engine::Text> Level, Price;
    engine::Handle<engine::SceneObject> GoldButton, AdButton, Dim;
};

/// What the two shops do alike with a row. `Track` is PlayerStatType or WeaponType.
template <class Track>
class UpgradeTrack
{
public:
    explicit UpgradeTrack(Track track) : track_(track) {}

    /// There is a next level, and either the saved gold or an advertisement pays for it.
    bool IsObtainable() const;
    /// Also withdraws the advertisement offer once the gold is enough.
    void Show(const PurchaseWidgets& row, std::string_view topLevelCaption) const;
    /// The press of a row's buy button: `isAD` pays with an advertisement instead of gold. Shows the lobby for the
    /// new level.
    void Buy(bool isAD) const;

private:
    /// Pays for the next level and saves it. When the gold that is left does not reach to the level after, that one
    /// is offered for an advertisement. False, with nothing changed, at the top level or when the gold is short.
    [[nodiscard]] bool Raise(bool isAD) const;
    void Upgrade(bool isAD) const;
    std::optional<int> NextPrice() const;
    bool IsAffordable() const;

    Track track_;
};
