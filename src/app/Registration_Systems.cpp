#include "app/Registration.h"

#include "engine/ecs/World.h"

void RegisterSystems(engine::ecs::World& /*world*/) {}
