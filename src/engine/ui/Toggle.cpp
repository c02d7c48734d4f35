/*
 * Brings the graphic into line on every call but reports only changes, so OnCreate can apply the
 * starting state silently.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace engine
{

void Toggle::SetIsOn(bool isOn)
{
    if (Graphic)
        Graphic->SetEnabled(isOn);
    if (std::exchange(isOn_, isOn) != isOn && OnValueChanged)
        OnValueChanged(isOn);
}

} // namespace engine
