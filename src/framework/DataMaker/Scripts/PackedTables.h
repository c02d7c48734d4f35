#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/storage/DataNode.h"
#include "framework/DataMaker/Scripts/DottedTypeName.h"

namespace OrvaneBase
{

/// The file that holds every table: under each row type's name, a map from key to row.
class PackedTables
{
public:
    static constexpr const char* Path = "tables.json";

    /// Where a table stands in the file, for reporting what is wrong with it.
    template <class Row>
    engine::DataNode Table() const
    {
        return file_[DottedTypeName<Row>()];
    }

    template <class Row>
    engine::DataNode Cell(const Row& row, std::string_view column) const
    {
        return Table<Row>()[std::to_string(row.GetDataID())][column];
    }

    /// In the order of the file. Every row must have every column, and stand under its own key.
    template <class Row>
    engine::OrderedMap<int, Row> Load() const
    {
        engine::OrderedMap<int, Row> rows;
        for (const auto& [key, node] : Table<Row>().Members())
        {
            Row row;
            row.Initialization(ReadColumns<typename Row::Twin>(node));
            if (key != std::to_string(row.GetDataID()))
                node.Fail(fmt::format("the row's index column says {}", row.GetDataID()));
            rows.Add(row.GetDataID(), row);
        }
        return rows;
    }

private:
    template <class Twin>
    static Twin ReadColumns(const engine::DataNode& row)
    {
        Twin twin = row.As<Twin>();
        engine::ForEachField(twin, [&](std::string_view column, const auto&) { row[column]; });
        return twin;
    }

    engine::DataNode file_ = engine::DataNode::Load(Path);
};

} // namespace OrvaneBase
