#include "app/Registration.h"

#include "engine/scene/ComponentTypes.h"

void RegisterPlayComponents(engine::ComponentTypes& types)
{
    types.Add<>();
}
