#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/DataMaker/Scripts/AbstractDataException.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "framework/Utils/JsonHelper.h"

#include <concepts>
#include <string>
#include <vector>

namespace OrvaneBase
{

enum class SourceType
{
    TEXT,
    TEXT_ASSET,
    G_SHEET,
    G_SHEET_V4,
};
BOOST_DESCRIBE_ENUM(SourceType, TEXT, TEXT_ASSET, G_SHEET, G_SHEET_V4)

enum class CellDetectMode
{
    MANUAL,
    AUTO,
};
BOOST_DESCRIBE_ENUM(CellDetectMode, MANUAL, AUTO)

template <class... Row>
class DataAsset;

/// Says where the text of a table comes from, for the tools that fetch it, and holds the rows built from that text.
template <>
class DataAsset<>
{
public:
    std::string key;
    SourceType sourceType = SourceType::TEXT;
    std::string googleSheet;
    /// Whether the range of cells is the one given below, or is detected.
    CellDetectMode googleSheetCellDetectMode = CellDetectMode::MANUAL;
    std::string googleSheetStartCell;
    std::string googleSheetEndCell;

    virtual ~DataAsset() = default;

    /// Replaces the rows. After a text that can't be read there are none.
    virtual void Build(std::string_view source, JsonHelper::ParseType parseType,
                       JsonHelper::FieldNamingPolicy namingPolicy) = 0;
    virtual void Clear() = 0;

protected:
    /// Of the most derived class, without its namespaces.
    std::string ClassName() const;
};

/// Holds the rows as they were read: what a table's manager is initialised with.
template <class T>
class DataAsset<T> : public DataAsset<>
{
public:
    std::vector<T> datas;

    void Build(std::string_view source, JsonHelper::ParseType parseType,
               JsonHelper::FieldNamingPolicy namingPolicy) override
    {
        Clear();
        Build(JsonHelper::FromJson<T>(source, parseType, namingPolicy));
    }

    void Build(std::vector<T> resultData) { datas = std::move(resultData); }
    void Clear() override { datas.clear(); }
    const std::vector<T>& GetDataArray() const { return datas; }
};

/// A place in an asset's list of rows, as opposed to a key, which may be an int too.
struct RowIndex
{
    int Value = 0;
};

/// Holds finished rows, in order and by their keys.
template <class T, class J, class K>
requires std::derived_from<T, IAbstractData<J, K>>
class DataAsset<T, J, K> : public DataAsset<>
{
public:
    void Build(std::string_view source, JsonHelper::ParseType parseType,
               JsonHelper::FieldNamingPolicy namingPolicy) override
    {
        Clear();
        Build(JsonHelper::FromJson<T>(source, parseType, namingPolicy));
    }

    /// A repeated key throws, and leaves every row in the list but only those before it in the map.
    virtual void Build(std::vector<T> resultData)
    {
        _objectList = std::move(resultData);
        _objectDic.Clear();
        for (const T& row : _objectList)
            if (!_objectDic.Add(row.GetDataID(), row))
                throw RepeatedKeyError(ClassName(), row.GetDataID());
    }

    void Clear() override
    {
        _objectList.clear();
        _objectDic.Clear();
    }

    const std::vector<T>& objectList() const { return _objectList; }
    const engine::OrderedMap<K, T>& objectDic() const { return _objectDic; }
    const std::vector<T>& GetDataArray() const { return _objectList; }

    /// Null past the end; a negative index throws std::out_of_range.
    const T* GetData(RowIndex index) const
    {
        return index.Value < std::ssize(_objectList) ? &_objectList.at(index.Value) : nullptr;
    }

    const T* GetData(const K& k) const { return _objectDic.Find(k); }

private:
    std::vector<T> _objectList;
    engine::OrderedMap<K, T> _objectDic;
};

} // namespace OrvaneBase
