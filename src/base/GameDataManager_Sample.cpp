/*
 * Loads one table into memory when the object is created, and keeps the gold only in the save
 * store, where both accessors use the same key.
 */
#include "base/GameDataManager_Sample.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/DataMaker/Scripts/PackedTables.h"

namespace
{

constexpr std::string_view GoldKey = "CurrGold";

} // namespace

void GameDataManager_Sample::OnCreate()
{
    MonoSingletonDontDestory::OnCreate();
    SampleDataDict = OrvaneBase::PackedTables().Load<OrvaneSample::TableSample>();
}

int GameDataManager_Sample::Gold() const
{
    return engine::SaveStore::Get().GetInt(GoldKey);
}

void GameDataManager_Sample::SetGold(int gold)
{
    engine::SaveStore::Get().SetInt(GoldKey, gold);
}
