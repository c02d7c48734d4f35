#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Data/GameEnums.h"

/// Marks a place for drops, or for an advertised weapon.
class ItemSpwanPoint : public engine::Behaviour
{
public:
    DropItemType PointType = DropItemType::WEAPON;

    engine::Vec3 GetPosition() const { return Object().Position(); }

private:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(ItemSpwanPoint, (), (PointType), (), ())
};
