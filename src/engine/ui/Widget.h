#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <glm/mat2x2.hpp>

namespace engine
{

class Painter;

/// An upright rectangle, y up.
struct Area
{
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
};

/// Where an object of a canvas lands on the screen. Screen points are pixels from the bottom left corner.
struct WidgetFrame
{
    /// The screen point of the pivot.
    Vec2 Origin;
    /// Turns a step in the object's own units into pixels.
    glm::mat2 Axes{1};
    /// In the object's own units, from the pivot.
    Area Extent;
    /// Multiplies the opacity of whatever is drawn here and below.
    float Alpha = 1;

    Vec2 ToScreen(Vec2 local) const { return Origin + Axes * local; }
    /// Scaled down to nothing: there is then nothing to see or to touch, and ToLocal has no answer.
    bool IsCollapsed() const { return glm::determinant(Axes) == 0; }
    Vec2 ToLocal(Vec2 screenPoint) const { return glm::inverse(Axes) * (screenPoint - Origin); }
    bool Contains(Vec2 screenPoint) const;
};

/// A component of an object on a canvas.
class Widget : public Behaviour
{
public:
    /// Changes how the object and its children appear, without touching its placement, which tweens may be driving.
    virtual void Adjust(WidgetFrame& /*frame*/) const {}
    virtual void Paint(const WidgetFrame& /*frame*/, Painter& /*painter*/) const {}
};

} // namespace engine
