/*
 * Builds table assets from tab-separated sheets, hands rows to the table managers and checks the
 * look-ups and what is left after a bad row. An asset's Build turns a sheet into records, and a
 * manager's Initialization turns records into rows that it finds by key or by a hidden field. Each
 * manager is a single instance, so within a test it keeps its rows until the next Initialization.
 */
#include "framework/DataMaker/Sample/TableSampleManager.h"
#include "framework/DataMaker/Scripts/PackedTables.h"
#include "game/Data/TableAssets.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using namespace OrvaneBase;
using namespace OrvaneGame;
using namespace OrvaneSample;
using JsonHelper::FieldNamingPolicy;
using JsonHelper::ParseType;
using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;

namespace
{

using DataAssetTest = SceneTest;

// The third argument is the type of the key, by which the asset finds rows in a dictionary beside
// its list.
struct KeyedAsset final : DataAsset<TableSample, TableSampleJson, int>
{
};

/// A row that keeps a property in a hidden field.
class PricedRow : public IAbstractData<TableSampleJson, int>
{
public:
    virtual ~PricedRow() = default;
    void Initialization(const TableSampleJson& source) override
    {
        std::tie(id_, Price_) = std::tie(source.SAMPLE_INDEX, source.PRICE);
    }
    int GetDataID() const override { return id_; }

private:
    int id_ = 0;
    int Price_ = 0;

    // A look-up by field name searches what is described here as private. Price_ is asked for as
    // "Price", so renaming the member changes the name that callers must use.
    BOOST_DESCRIBE_CLASS(PricedRow, (), (), (), (Price_))
};

struct PricedManager final : AbstractDataManager<PricedManager, TableSampleJson, PricedRow, int>
{
};

template <class T>
std::string CellText(const T& value)
{
    // bool comes first because it is arithmetic too and would be formatted as a number.
    if constexpr (std::is_same_v<T, bool>)
        return value ? "TRUE" : "FALSE";
    else if constexpr (std::is_arithmetic_v<T>)
        return Culture::Get().Format(value, "#,##0.#######");
    else
        return value;
}

/// The rows as a spreadsheet in the current culture would hand them over.
std::string SheetText(const OrderedMap<int, TableWeapon>& rows)
{
    std::string header;
    std::string body;
    for (const auto& [key, row] : rows)
    {
        // Each row writes the same header, so it starts afresh and the last one stays.
        header.clear();
        ForEachField<const TableWeaponJson>(row, [&](std::string_view column, const auto& value) {
            header += std::string(column) + '\t';
            body += CellText(value) + '\t';
        });
        body += "\r\n";
    }
    // The first line holds type names, which the reader drops; it need not have one for each
    // column.
    return "int\tstring\r\n" + header + "\r\n" + body;
}

} // namespace

TEST_F(DataAssetTest, TheWeaponSheetGivesTheRowsThatTheGameLoads)
{
    const auto packed = PackedTables().Load<TableWeapon>();
    // Without rows the comparisons below would pass without checking anything.
    ASSERT_GE(packed.Count(), 10);
    for (const char* name : {"en_US", "de_DE"})
    {
        // Must live through the whole pass, as both writing the sheet and reading it follow the
        // current culture.
        const Culture sheetCulture(name);
        TableWeaponAsset asset;
        asset.Build(SheetText(packed), ParseType::TAB_DELIMITED, FieldNamingPolicy::NONE);
        TableWeaponManager& manager = *TableWeaponManager::Instance();
        // In the second pass this replaces the rows of the first; keeping them would make each key
        // a duplicate.
        manager.Initialization(asset.GetDataArray());

        EXPECT_EQ(manager.Count(), packed.Count());
        for (const auto& [key, row] : packed)
            EXPECT_EQ(JsonHelper::ToJson(manager.FindObject(key)), JsonHelper::ToJson(row)) << name;
    }
}

TEST_F(DataAssetTest, AManagerNamesItselfAndTheKeyInItsErrors)
{
    TableSampleManager& manager = *TableSampleManager::Instance();
    EXPECT_EQ(manager.GetAllObjects(), nullptr);
    EXPECT_THAT([&] { manager.FindObject(1); },
                ThrowsMessage<std::runtime_error>(StrEq("아직 초기화 되지 않았습니다.TableSampleManager")));

    // The third row repeats key 1. It is counted before its key is refused, hence 3 rows, but key
    // 1 still finds "a", and row 4 is not reached.
    const std::vector<TableSampleJson> rows{{1, "a", 0}, {2, "b", 0}, {1, "c", 0}, {4, "d", 0}};
    EXPECT_THAT([&] { manager.Initialization(rows); },
                ThrowsMessage<std::runtime_error>(StrEq("[TableSampleManager] 이미 정의된 ID:1 입니다.")));
    EXPECT_EQ(manager.Count(), 3);
    EXPECT_EQ(manager.FindObject(1).NICKNAME, "a");
    EXPECT_FALSE(manager.ContainsObject(4));

    // An empty table counts as initialized, so the error now names the missing key instead.
    manager.Initialization({});
    EXPECT_THAT([&] { manager.FindObject(2); },
                ThrowsMessage<std::runtime_error>(StrEq("[TableSampleManager] 정의되지 않은 id:2 입니다.")));
}

TEST_F(DataAssetTest, RowsAreFoundByAHiddenFieldButNotByAColumn)
{
    const std::vector<TableSampleJson> rows{{1, "a", 5}, {2, "b", 7}, {3, "c", 7}};
    PricedManager::Instance()->Initialization(rows);
    // Rows 2 and 3 both cost 7, and the single look-up gives the first of them.
    EXPECT_EQ(PricedManager::Instance()->FindObject(7, "Price")->GetDataID(), 2);
    EXPECT_THAT(PricedManager::Instance()->FindObjects(7, "Price"), SizeIs(2));
    EXPECT_EQ(PricedManager::Instance()->FindObject(7, "Other"), nullptr);

    TableSampleManager::Instance()->Initialization(rows);
    // PRICE is a public column of these rows, and the look-up by name does not see it.
    EXPECT_EQ(TableSampleManager::Instance()->FindObject(7, "PRICE"), nullptr);
}

TEST_F(DataAssetTest, AKeyedAssetFindsRowsByPlaceAndKeyAndEmptiesOnFailure)
{
    KeyedAsset asset;
    const auto build = [&](const char* sheet) {
        asset.Build(sheet, ParseType::TAB_DELIMITED, FieldNamingPolicy::NONE);
    };
    // Key 0 stands at place 1, so a look-up that mixed up place and key would give the wrong name.
    build("SAMPLE_INDEX\tNICKNAME\n7\tAce\n0\tBravo");
    EXPECT_EQ(asset.GetData(RowIndex{0})->NICKNAME, "Ace");
    EXPECT_EQ(asset.GetData(0)->NICKNAME, "Bravo");
    // A place past the end and an unknown key both give null, while a negative place throws.
    EXPECT_FALSE(asset.GetData(RowIndex{2}) || asset.GetData(1));
    EXPECT_THROW(asset.GetData(RowIndex{-1}), std::out_of_range);

    EXPECT_THAT([&] { build("SAMPLE_INDEX\n1\n1\n2"); },
                ThrowsMessage<std::runtime_error>(StrEq("[KeyedAsset] 이미 정의된 ID:1 입니다.")));
    // The list is filled with all three rows before the keys are entered, which stops at the
    // second 1.
    EXPECT_THAT(asset.objectList(), SizeIs(3));
    EXPECT_EQ(asset.objectDic().Count(), 1);

    // A word in a number column fails the whole build: one error is logged, and the rows of the
    // build before are gone too.
    build("SAMPLE_INDEX\n1\nsecond");
    EXPECT_THAT(TestLog::Get().TakeErrors(), SizeIs(1));
    EXPECT_THAT(asset.objectList(), SizeIs(0));
    EXPECT_EQ(asset.objectDic().Count(), 0);
}
