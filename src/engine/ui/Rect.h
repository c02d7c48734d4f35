#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace engine
{

/// The rectangle of an object on a canvas. Its pivot lies at the anchor plus the object's local position, and the
/// object's local scale and rotation work about it. An object without a Rect is as large as its parent and centred.
class Rect final : public Component
{
public:
    /// A point of the parent: (0, 0) is its bottom left corner and (1, 1) its top right one.
    Vec2 Anchor{0.5f};
    /// A point of this rectangle, in the same measure.
    Vec2 Pivot{0.5f};
    /// In canvas units, on top of what Stretch gives: negative for margins.
    Vec2 Size;
    /// The share of the parent's width and height that this rectangle takes.
    Vec2 Stretch;
    /// Keeps a stretched rectangle together in a wide window.
    std::optional<float> MaxWidth;

    /// The size that the fields come to on the screen as it is now, in the object's own units.
    Vec2 ResolvedSize() const;

    BOOST_DESCRIBE_CLASS(Rect, (), (Anchor, Pivot, Size, Stretch, MaxWidth), (), ())
};

} // namespace engine
