#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

#include <string>

/// The smallest table there can be, to copy from when adding one.
namespace OrvaneSample
{

struct TableSampleJson
{
    int SAMPLE_INDEX = 0;
    std::string NICKNAME;
    int PRICE = 0;

    BOOST_DESCRIBE_CLASS(TableSampleJson, (), (SAMPLE_INDEX, NICKNAME, PRICE), (), ())
};

struct TableSample final : OrvaneBase::TableRow<TableSampleJson, &TableSampleJson::SAMPLE_INDEX>
{
};

} // namespace OrvaneSample
