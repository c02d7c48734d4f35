/*
 * Takes the size from the object's frame, before Axes turns it into pixels.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Layout.h"

namespace engine
{

Vec2 Rect::ResolvedSize() const
{
    return FrameOf(Object()).Extent.Size();
}

} // namespace engine
