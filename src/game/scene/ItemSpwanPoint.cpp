/*
 * Files each point under its type in one of GameManager's three lists when it starts, then hides
 * its marker. Drops can choose a point only after that, so GameManager must exist first.
 */
#include "game/scene/ItemSpwanPoint.h"

#include "engine/render/MeshRenderer.h"
#include "game/scene/GameManager.h"

void ItemSpwanPoint::OnStart()
{
    GameManager& game = *GameManager::Instance();
    if (PointType == DropItemType::WEAPON)
        game.SpawnWeaponPointList.emplace_back(this);
    else if (PointType == DropItemType::BOX)
        game.SpawnBoxPointList.emplace_back(this);
    else
        game.SpawnAdWeaponPointList.emplace_back(this);

    // A marker is for whoever lays out the scene.
    if (auto* marker = Object().GetComponent<engine::MeshRenderer>())
        marker->SetEnabled(false);
}
