#include "app/Registration.h"

#include "engine/scene/ComponentTypes.h"

void RegisterServiceComponents(engine::ComponentTypes& types)
{
    types.Add<>();
}
