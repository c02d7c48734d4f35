#pragma once

namespace engine
{
class ComponentTypes;
class Scene;
} // namespace engine

namespace engine::ecs
{
class World;
}

/// Makes known every layer and component that the game's scene files name.
void RegisterSceneVocabulary(engine::ComponentTypes& types, engine::Scene& scene);
/// Lets the game's enumerations be found by their names.
void RegisterEnumerations();
/// Adds the battle's systems in the order in which they run.
void RegisterSystems(engine::ecs::World& world);

// The components, a source file for each group.
void RegisterEngineComponents(engine::ComponentTypes& types);
void RegisterServiceComponents(engine::ComponentTypes& types);
void RegisterPlayComponents(engine::ComponentTypes& types);
void RegisterScreenComponents(engine::ComponentTypes& types);
