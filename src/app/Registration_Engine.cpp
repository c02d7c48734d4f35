#include "app/Registration.h"

#include "engine/scene/ComponentTypes.h"

void RegisterEngineComponents(engine::ComponentTypes& types)
{
    types.Add<>();
}
