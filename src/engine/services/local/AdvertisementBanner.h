#pragma once

#include "engine/services/AdvertisementService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine
{

/// The strip that stands in for a banner advertisement. Its object is inactive while there is none.
class AdvertisementBanner final : public Component
{
public:
    Handle<Rect> Strip;
    Handle<Image> Background;

    void Place(BannerPosition position)
    {
        Strip->Anchor = Strip->Pivot = Vec2(0.5f, position == BannerPosition::TopCenter ? 1 : 0);
    }

    BOOST_DESCRIBE_CLASS(AdvertisementBanner, (), (Strip, Background), (), ())
};

} // namespace engine
