#include "app/Registration.h"

#include "base/BaseUtility/OrvaneTweenRotation.h"
#include "base/BaseUtility/OrvaneTweenRoulette.h"
#include "base/BaseUtility/OrvaneTweenScale.h"
#include "engine/scene/ComponentTypes.h"

void RegisterServiceComponents(engine::ComponentTypes& types)
{
    types.Add<OrvaneTweenRotation, OrvaneTweenRoulette, OrvaneTweenScale>();
}
