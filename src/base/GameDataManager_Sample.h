#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/core/OrderedMap.h"
#include "framework/DataMaker/Sample/TableSample.h"

/// The smallest progress store there can be, to copy from: one table and one saved value.
class GameDataManager_Sample : public MonoSingletonDontDestory<GameDataManager_Sample>
{
public:
    engine::OrderedMap<int, OrvaneSample::TableSample> SampleDataDict;

    int Gold() const;
    void SetGold(int gold);

private:
    void OnCreate() override;
};
