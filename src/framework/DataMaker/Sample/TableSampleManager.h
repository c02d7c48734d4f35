#pragma once

#include "framework/DataMaker/Sample/TableSample.h"
#include "framework/DataMaker/Scripts/AbstractDataManager.h"
#include "framework/DataMaker/Scripts/DataAsset.h"

namespace OrvaneSample
{

struct TableSampleAsset final : OrvaneBase::DataAsset<TableSampleJson>
{
};

struct TableSampleManager final : OrvaneBase::RowManager<TableSampleManager, TableSample>
{
};

} // namespace OrvaneSample
