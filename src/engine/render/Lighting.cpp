/*
 * Answers with the atmosphere of the last lighting in the roster, or the default values when there
 * is none.
 */
#include "engine/render/Lighting.h"

#include "engine/scene/Roster.h"

namespace engine
{

Atmosphere Lighting::Current()
{
    const auto lightings = Roster<Lighting>::All();
    if (lightings.empty())
        return {};
    Atmosphere atmosphere = *lightings.back();
    // The sun follows the object's rotation, so this replaces the direction stored in the
    // component.
    atmosphere.SunDirection = lightings.back()->Object().Forward();
    return atmosphere;
}

void Lighting::OnEnable()
{
    Roster<Lighting>::Join(*this);
}

void Lighting::OnDisable()
{
    Roster<Lighting>::Leave(*this);
}

} // namespace engine
