#pragma once

#include "engine/core/Ambient.h"
#include "engine/services/AdvertisementService.h"
#include "engine/services/local/StandIn.h"

#include <map>
#include <set>

namespace engine
{

class AdvertisementBanner;
class AdvertisementCard;

/// Shows the scene's AdvertisementCard and AdvertisementBanner in place of advertisements.
class LocalAdvertisements final : public StandIn<AdvertisementService>, public Ambient<LocalAdvertisements>
{
public:
    /// While a format is listed here, its loads or its displays fail with that error.
    std::map<AdFormat, AdError> LoadErrors, DisplayErrors;

    LocalAdvertisements() : StandIn("advertisements") {}

    void Update(float realSeconds) override;

    bool IsInitialized() const override { return isInitialized_; }
    void SubscribeInitialized(Callback<> handler) override { initialized_.Add(std::move(handler)); }
    void SetKey(const std::string& /*key*/) override { Note("set key"); }
    void Initialize() override;
    void Subscribe(AdFormat format, AdEvent event, Callback<const AdReport&> handler) override;

    void Load(AdFormat format, const std::string& placement) override;
    bool IsReady(AdFormat format, const std::string& placement) const override;
    void Show(AdFormat format, const std::string& placement) override;
    bool IsCoveringGame() const override { return showing_.has_value(); }

    void CreateBanner(const std::string& placement, BannerPosition position) override;
    void SetBannerBackground(const std::string& placement, Color color) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;

private:
    using Slot = std::pair<AdFormat, std::string>;

    void Raise(const Slot& slot, AdEvent event, std::optional<AdError> error = {});
    void FinishLoad(const Slot& slot);
    std::optional<AdError> ObstacleToDisplay(AdFormat format);
    void Display(const Slot& slot);
    void PlayCard(float realSeconds);
    void RefreshBanner();

    bool isInitialized_ = false;
    Signal<> initialized_;
    std::map<std::pair<AdFormat, AdEvent>, Signal<const AdReport&>> signals_;
    std::set<Slot> loaded_;
    std::optional<Slot> showing_;
    Handle<AdvertisementCard> card_;
    Handle<AdvertisementBanner> banner_;
    /// The banner that the game wants on the screen; it gets there once it has loaded.
    std::optional<Slot> shownBanner_;
};

} // namespace engine
