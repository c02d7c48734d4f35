/*
 * Hands the text to the painter only when it has characters and some opacity left.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Painter.h"

namespace engine
{

void Text::Paint(const WidgetFrame& frame, Painter& painter) const
{
    if (!Value.empty() && Color.A * frame.Alpha > 0)
        painter.Draw(*this, frame);
}

} // namespace engine
