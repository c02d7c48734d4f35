#include "app/Registration.h"

#include "engine/scene/ComponentTypes.h"

void RegisterScreenComponents(engine::ComponentTypes& types)
{
    types.Add<>();
}
