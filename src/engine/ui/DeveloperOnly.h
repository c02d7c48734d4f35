#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

/// Keeps its object inactive unless the application runs for a developer.
class DeveloperOnly final : public Component
{
    void OnEnable() override { Object().SetActive(Application::Get().IsDeveloper); }
};

} // namespace engine
