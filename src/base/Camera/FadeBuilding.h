#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <vector>

/// A building that can be seen through while it hides the squad. Its collider is on the same object, in the "Building"
/// layer.
class FadeBuilding : public engine::Component
{
public:
    static constexpr engine::Color OriginColor{0.831f, 0.831f, 0.831f, 1};
    static constexpr engine::Color FadeColor{0.831f, 0.831f, 0.831f, 0.19f};

    void SetFade(bool fade);

private:
    void OnCreate() override;

    std::vector<engine::Handle<engine::Renderer>> AllMeshArr;
    engine::MaterialPropertyBlock CurrMpb;
};
