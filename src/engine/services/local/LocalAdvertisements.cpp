/*
 * Acts out advertisements with a card and a banner strip found in the scene. Requests are noted
 * and put off with Later, and their outcomes go out through Raise. A slot, a format with its
 * placement, enters loaded_ when its load succeeds and leaves it on Show. While showing_ is set,
 * Update plays the card until it closes.
 */
#include "engine/services/local/LocalAdvertisements.h"

#include "engine/scene/Scene.h"
#include "engine/services/local/AdvertisementBanner.h"
#include "engine/services/local/AdvertisementCard.h"

namespace engine
{
namespace
{

/// The scene's first T, active or not.
template <class T>
T* FindPlaceholder()
{
    // Inactive objects count too, since the card and the banner are inactive while they show
    // nothing.
    for (SceneObject* root : Scene::Get().Roots())
        if (const std::vector<T*> found = root->GetComponentsInChildren<T>(Include::Inactive); !found.empty())
            return found.front();
    return nullptr;
}

} // namespace

void LocalAdvertisements::Update(float realSeconds)
{
    if (showing_)
        PlayCard(realSeconds);
    StandIn::Update(realSeconds);
}

void LocalAdvertisements::Initialize()
{
    Note("initialize");
    Later([this] {
        // The exchange lets only the first of several Initialize calls raise the signal.
        if (!std::exchange(isInitialized_, true))
            initialized_.Raise();
    });
}

void LocalAdvertisements::Subscribe(AdFormat format, AdEvent event, Callback<const AdReport&> handler)
{
    signals_[{format, event}].Add(std::move(handler));
}

void LocalAdvertisements::Raise(const Slot& slot, AdEvent event, std::optional<AdError> error)
{
    // Handlers are kept by format and event alone, so they hear of every placement and tell them
    // apart by the report.
    signals_[{slot.first, event}].Raise({slot.second, error});
}

void LocalAdvertisements::Load(AdFormat format, const std::string& placement)
{
    Note("load {} {}", EnumName(format), placement);
    Later([this, slot = Slot(format, placement)] { FinishLoad(slot); });
}

void LocalAdvertisements::FinishLoad(const Slot& slot)
{
    if (!isInitialized_)
        return Raise(slot, AdEvent::LoadFailed, AdError::NotInitialized);
    // An entry for a format makes all its loads fail with that error, once the service is
    // initialized.
    if (LoadErrors.contains(slot.first))
        return Raise(slot, AdEvent::LoadFailed, LoadErrors[slot.first]);
    loaded_.insert(slot);
    // ShowBanner may have come before the load finished, in which case the strip appears now.
    RefreshBanner();
    Raise(slot, AdEvent::Loaded);
}

bool LocalAdvertisements::IsReady(AdFormat format, const std::string& placement) const
{
    return loaded_.contains({format, placement});
}

void LocalAdvertisements::Show(AdFormat format, const std::string& placement)
{
    Note("show {} {}", EnumName(format), placement);
    const Slot slot(format, placement);
    // The load is used up here and not in Display, so a second Show without a new Load gets
    // NotLoaded, and a failed display needs a new Load as well.
    if (loaded_.erase(slot) > 0)
        Later([this, slot] { Display(slot); });
    else
        Later([this, slot] { Raise(slot, AdEvent::DisplayFailed, AdError::NotLoaded); });
}

std::optional<AdError> LocalAdvertisements::ObstacleToDisplay(AdFormat format)
{
    if (DisplayErrors.contains(format))
        return DisplayErrors[format];
    if (showing_)
        return AdError::AlreadyShowing;
    // Looked up on first need, and again whenever card_ is empty.
    if (!card_)
        card_ = FindPlaceholder<AdvertisementCard>();
    return card_ ? std::nullopt : std::optional(AdError::NoPlaceToShow);
}

void LocalAdvertisements::Display(const Slot& slot)
{
    if (const std::optional<AdError> error = ObstacleToDisplay(slot.first))
        return Raise(slot, AdEvent::DisplayFailed, error);
    // Set before the events are raised, so that handlers find the card already open.
    showing_ = slot;
    card_->Open(slot.first == AdFormat::Rewarded);
    Raise(slot, AdEvent::Displayed);
    Raise(slot, AdEvent::RevenuePaid);
}

void LocalAdvertisements::PlayCard(float realSeconds)
{
    // Closing the card only deactivates its object, so the end is noticed here, on a later Update.
    // showing_ is cleared before Hidden is raised, so it no longer blocks another display.
    if (!card_ || !card_->IsOpen())
        return Raise(*std::exchange(showing_, std::nullopt), AdEvent::Hidden);
    // A played-out card stays up until it is closed. Returning here keeps the reward from being
    // raised again each frame.
    if (card_->IsPlayedOut())
        return;
    card_->Play(realSeconds);
    // True only in the frame that crosses zero: with 0.1 seconds left, a step of 0.2 earns the
    // reward. A card closed earlier gets Hidden alone.
    if (card_->IsPlayedOut() && showing_->first == AdFormat::Rewarded)
        Raise(*showing_, AdEvent::RewardEarned);
}

void LocalAdvertisements::CreateBanner(const std::string& placement, BannerPosition position)
{
    Note("create banner {} at {}", placement, EnumName(position));
    banner_ = FindPlaceholder<AdvertisementBanner>();
    if (banner_)
        banner_->Place(position);
    Later([this, slot = Slot(AdFormat::Banner, placement)] { FinishLoad(slot); });
}

void LocalAdvertisements::SetBannerBackground(const std::string& placement, Color color)
{
    Note("set background of banner {} to ({}, {}, {}, {})", placement, color.R, color.G, color.B, color.A);
    if (banner_)
        banner_->Background->Color = color;
}

void LocalAdvertisements::ShowBanner(const std::string& placement)
{
    Note("show banner {}", placement);
    // There is one strip, so a later call replaces the placement shown before.
    shownBanner_.emplace(AdFormat::Banner, placement);
    RefreshBanner();
}

void LocalAdvertisements::HideBanner(const std::string& placement)
{
    Note("hide banner {}", placement);
    shownBanner_.reset();
    RefreshBanner();
}

void LocalAdvertisements::RefreshBanner()
{
    // Needs both the request to show and the finished load, in whichever order they come.
    if (banner_)
        banner_->Object().SetActive(shownBanner_ && loaded_.contains(*shownBanner_));
}

} // namespace engine
