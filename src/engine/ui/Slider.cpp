/*
 * Shows the value by pinning the fill to its parent's left edge and stretching it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine
{

void Slider::SetValue(float value)
{
    value_ = value > 0 ? std::min(value, 1.0f) : 0;
    Fill->Anchor.x = 0;
    Fill->Pivot.x = 0;
    Fill->Stretch = {value_, 1};
}

} // namespace engine
