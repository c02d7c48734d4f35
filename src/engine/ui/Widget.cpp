/*
 * Tests the point in the object's own units, so turned and scaled widgets are hit where they
 * appear; edges count as inside.
 */
#include "engine/ui/Widget.h"

namespace engine
{

bool WidgetFrame::Contains(Vec2 screenPoint) const
{
    if (IsCollapsed())
        return false;
    const Vec2 point = ToLocal(screenPoint);
    return point.x >= Extent.Min.x && point.x <= Extent.Max.x && point.y >= Extent.Min.y && point.y <= Extent.Max.y;
}

} // namespace engine
