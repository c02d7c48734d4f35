#pragma once

#include "engine/ui/Slider.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"

/// One of the pooled health bars over the zombies near the squad. It starts hidden.
class ZombieHpBar final : public engine::Behaviour
{
public:
    /// Optional.
    engine::Handle<engine::Slider> HpSlider;
    ZombieComponent Owner;
    engine::Handle<engine::Rect> RectTrans;

    bool IsUsing() const { return Object().IsActiveSelf(); }
    /// Shows the bar over this zombie, on top of the other bars.
    void Init(const ZombieComponent& zombie);
    void Dispose() { Object().SetActive(false); }

    BOOST_DESCRIBE_CLASS(ZombieHpBar, (), (HpSlider), (), ())

private:
    void OnCreate() override;
};
