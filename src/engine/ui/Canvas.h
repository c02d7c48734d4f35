#pragma once

#include "engine/ui/Widget.h"

namespace engine
{

/// The root of a tree of widgets. A screen canvas covers the screen, scaled evenly so that it is at least
/// ReferenceSize units both ways: a wide screen makes it wider and a tall one taller.
class Canvas final : public Component
{
public:
    static inline const Vec2 ReferenceSize{1080, 1920};

    /// A world canvas is a sign that stands at its object's place and always faces the viewer, under every screen
    /// canvas. Its object's scale is the world size of a canvas unit, and its Rect its size.
    bool IsInWorld = false;
    /// Among screen canvases, a higher one covers a lower one.
    int Order = 0;

    /// Of screen canvases.
    static float PixelsPerUnit();
    /// Collapsed for a world canvas that the camera can't see.
    WidgetFrame Frame() const;

    BOOST_DESCRIBE_CLASS(Canvas, (), (IsInWorld, Order), (), ())

private:
    void OnEnable() override;
    void OnDisable() override;

    WidgetFrame WorldFrame() const;
};

} // namespace engine
