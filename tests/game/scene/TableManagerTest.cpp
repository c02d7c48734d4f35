/*
 * Checks how the game takes in its data tables: a test edits a copy of the shipped tables.json,
 * writes it to the overlay and launches the game, which either loads it or stops with a DataError
 * whose text is compared. The fixture launches nothing by itself, so edits to the shared member
 * `file` have to come before the launch. The rolls tests then feed the random generator a dictated
 * draw and check what the loaded weights turn it into. The order of rows and columns in the JSON
 * matters to several of them.
 */
#include "engine/core/DataError.h"
#include "engine/core/Random.h"
#include "engine/storage/DataNode.h"
#include "support/game/ScreenTest.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <span>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using enum WeaponDetailType;

namespace
{

// Takes the object by value, so the source row stays as it was. Existing keys keep their place and
// new ones go to the end, which lets a caller decide which rows come first in the file.
Json Changed(Json object, const Json& changes)
{
    object.update(changes);
    return object;
}

/// The next value that a float cell can hold past `end`, towards `beyond`.
Json NextFloat(double end, float beyond)
{
    // The step is taken in float, because a neighbouring double would round back to the same cell
    // value. Upwards from 1.2f, about 1.20000005, the result is about 1.20000017; widening it to
    // double for the JSON loses nothing.
    return static_cast<double>(std::nextafter(static_cast<float>(end), beyond));
}

/// One cell of the shipped tables, set to a value.
struct CellEdit
{
    std::string Table, Row, Column;
    Json Value;
};

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr OrvaneGame::ColumnBounds GrowthBounds = OrvaneGame::TableSectorJson::ZOMBIE_HP_INCREASE_RATE_BOUNDS;

/// The game on tables that the test has edited.
class EditedTablesTest : public ScreenTest
{
protected:
    void SetUp() override {}

    static Json Shipped() { return DataNode::Parse(ReadWholeFile(BuiltAssetDirectory() / "tables.json"), "").Raw(); }

    // The reference points into `file` and does not outlive the next `file = Shipped()`, so fetch
    // it again after a reset. An unknown table name throws instead of adding a table.
    Json& Table(const std::string& name) { return file.at("OrvaneGame." + name); }

    /// Replaces a table with these rows, keyed by their INDEX.
    void SetRows(const std::string& name, const std::vector<std::string>& columns, const std::vector<Json>& rows)
    {
        // The old rows are dropped first. The first column has to be INDEX, since its number
        // becomes the key: {8, 1, 0} is stored under "8".
        Json& table = Table(name) = Json::object();
        for (const Json& row : rows)
            for (std::size_t column = 0; column < columns.size(); ++column)
                table[row[0].dump()][columns[column]] = row[column];
    }

    void Launch()
    {
        game.Overlay.Write("tables.json", file.dump());
        game.Launch();
    }

    /// What stops the launch.
    std::string Refusal(const std::string& tables)
    {
        // Takes text rather than a Json, so that a test can pass what a Json object cannot hold,
        // such as a key given twice. A launch that succeeds answers "none"; exceptions other than
        // DataError pass through and fail the test.
        game.Overlay.Write("tables.json", tables);
        try
        {
            game.Launch();
            return "none";
        }
        catch (const DataError& error)
        {
            return error.what();
        }
    }

    /// Each of these cells, set alone in the shipped tables, must load.
    void ExpectEachLoads(std::span<const CellEdit> edits)
    {
        for (const auto& [table, row, column, value] : edits)
        {
            file = Shipped();
            Table(table).at(row)[column] = value;
            EXPECT_EQ(Refusal(file.dump()), "none") << table << " " << row << " " << column << " " << value.dump();
        }
    }

    Json file = Shipped();
};

using TableLoadingTest = EditedTablesTest;

class RollsTest : public EditedTablesTest
{
protected:
    /// The outcome of `roll` when its one draw lands on `draw` of `total`.
    template <class Roll>
    static auto With(float draw, float total, const Roll& roll)
    {
        // Queued behind the draw as a tripwire. A roll that takes one draw leaves the marker for
        // the next Range call; one that takes none leaves the draw there, and one that takes two
        // has used the marker up.
        constexpr float Marker = 0.375f;
        // The roll scales the fraction back up by its own weight total, so `total` must equal the
        // sum of the weights: 5 of 8 goes in as 0.625 and comes out as 5.
        Random::Get().Dictate({draw / total, Marker});
        const auto outcome = roll();
        EXPECT_EQ(Random::Get().Range(0.0f, 1.0f), Marker) << "a roll takes exactly one draw";
        return outcome;
    }

    /// Eight slots of weight 1 in an offer, and only the last for an advertised weapon. The keys run backwards.
    void LaunchWithEvenSlots()
    {
        std::vector<Json> rows;
        // Eight weights of 1 add up to 8, a power of two, so the boundaries divide exactly in
        // float. Rows are written from INDEX 8 down to 1, which separates the order of the file
        // from the order of the index.
        for (int index = 8; index >= 1; --index)
            rows.push_back({index, 1, index == 1 ? 5 : 0});
        SetRows("TableWeaponOfferUpgrade", {"INDEX", "OFFER_RATE", "AD_RATE"}, rows);
        Launch();
    }

    /// A draw on a slot's upper boundary still belongs to it.
    static std::vector<WeaponDetailType> OfferedBySlot()
    {
        std::vector<WeaponDetailType> offered;
        // Draws 1 to 8 land on the ends of the eight slots, so the result lists the slots in
        // order; a boundary that went to the next slot would shift the list by one.
        for (float boundary = 1; boundary <= 8; ++boundary)
            offered.push_back(With(boundary, 8, [] { return Tables().GetWeaponRandomData(true); }));
        return offered;
    }
};

} // namespace

TEST_F(TableLoadingTest, EachConfigurationColumnReachesItsOwnProperty)
{
    // Marks that each column's range holds, and that add up exactly.
    constexpr float Step = 1.0f / 64;
    // Marks run from 10/64 in column order, INDEX first. The price increase is the fourth column
    // and so gets 13/64; two swapped columns would show up as swapped marks.
    float mark = 10 * Step;
    for (Json& cell : Table("TableConfig")["1"])
        cell = std::exchange(mark, mark + Step);
    // These five columns need values in ranges of their own, so they are overwritten after the
    // loop. They have still used up their marks, which is why 10, 11, 12, 14 and 15 do not appear
    // below.
    Table("TableConfig")["1"].update({{"INDEX", 1},
                                      {"UNIT_MAX_COUNT", 4},
                                      {"START_UNIT_PRICE", 5},
                                      {"DEFAULT_UNIT_COUNT", 3},
                                      {"DEFAULT_WEAPON_INDEX", 2}});
    Launch();
    const TableManager& tables = Tables();
    EXPECT_THAT((std::array{tables.UnitMaxCount, tables.UnitPrice, tables.DefaultUnitCount, tables.DefaultWeaponIndex}),
                ElementsAre(4, 5, 3, 2));
    EXPECT_THAT((std::array{tables.UnitPriceIncreaseRate, tables.Revision_FireRate, tables.Revision_ATK,
                            tables.PlayerTakeDamageCoolTime, tables.ItemDisapearTime, tables.ResultRewardMultipleAD,
                            tables.Offer_GoldRewardMultiValue, tables.Offer_GoldApearRate, tables.WeaponCountOfferRate,
                            tables.WeaponTimeOfferRate}),
                ElementsAre(13 * Step, 16 * Step, 17 * Step, 18 * Step, 19 * Step, 20 * Step, 21 * Step, 22 * Step,
                            23 * Step, 24 * Step));
    EXPECT_EQ(Progress().PlayerStartUnitCount(), 3);
}

TEST_F(TableLoadingTest, ABadCellIsNamedWithItsFileTableAndRowAndTheProgressIsNotTouched)
{
    struct Mistake
    {
        std::string Table, Row, Column;
        std::optional<Json> Value;
    };
    const Mistake mistakes[] = {
        {"TableWeapon", "3", "WEAPON_DETAIL_TYPE", "rifle"},
        {"TableWeapon", "2", "WEAPON_TYPE", ""},
        {"TableWeapon", "4", "FIRE_COUNT", 1.5},
        {"TableWeapon", "5", "RANGE", 10},
        {"TableSector", "7", "LIMIT_TIME", "long"},
        {"TableSector", "2", "KILL_REWARD", std::nullopt},
        {"TableSector", "9", "BOX_DROP_INDEX", 99},
        {"TableSector", "9", "WEAPON_DROP_INDEX", 99},
        {"TableDropBox", "1", "GROUP5_ITEM_TYPE", "Gold"},
        {"TableDropWeapon", "1", "RIFLE_RATE", -1},
        {"TableStore_Flame", "2", "FIRE_RATE", 0},
        {"TableFinalZombie", "2", "STAT_TYPE", "FAST"},
        {"TableConfig", "1", "UNIT_MAX_COUNT", 5},
        {"TableUpgrade_Health", "3", "HEALTH_POINT", 0},
    };
    // A launch that got as far as the progress would switch this off.
    const std::string progress = R"({"PlayerGold": 77, "IsSkip_AD": true})";
    game.Data.Write("progress.json", progress);
    for (const auto& [table, row, column, value] : mistakes)
    {
        file = Shipped();
        if (value)
            Table(table).at(row)[column] = *value;
        else
            Table(table).at(row).erase(column);
        EXPECT_THAT(Refusal(file.dump()),
                    testing::ContainsRegex(fmt::format("^tables.json: OrvaneGame.{}: {}: .?{}", table, row, column)));
    }
    // Must be the same text as before: a refused launch may not load the progress and write it
    // back.
    EXPECT_EQ(game.Data.Read("progress.json"), progress);
}

TEST_F(TableLoadingTest, MissingMisfiledAndRepeatedRowsAreRefused)
{
    const auto refusalAfter = [&](const std::function<void()>& edit) {
        file = Shipped();
        edit();
        return Refusal(file.dump());
    };
    EXPECT_THAT(refusalAfter([&] { file.erase("OrvaneGame.TableStore_Rifle"); }), HasSubstr("TableStore_Rifle"));
    EXPECT_THAT(refusalAfter([&] { Table("TableConfig").erase("1"); }), HasSubstr("TableConfig"));
    EXPECT_THAT(refusalAfter([&] { Table("TableUpgrade_Speed").erase("3"); }), HasSubstr("row 3 is missing"));
    EXPECT_THAT(refusalAfter([&] { Table("TableWeapon")["3"]["INDEX"] = 4; }), HasSubstr("index column says 4"));
    EXPECT_THAT(refusalAfter([&] { Table("TableSector") = nullptr; }), HasSubstr("TableSector"));
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre("Data Load Error!"));

    // A line that was copied and never renumbered would quietly replace the row it was copied from.
    std::string text = Shipped().dump();
    // The row is spliced into the text, since a Json object holds a key once. The search string
    // has no blanks because dump() without an indent writes none.
    const std::string opening = R"("OrvaneGame.TableHealthOfferRate":{)";
    text.insert(text.find(opening) + opening.size(), R"("1":{"INDEX":1,"REMAIN_HP_CONDITION":1,"RATE":1},)");
    EXPECT_THAT(Refusal(text), testing::ContainsRegex("tables.json.*TableHealthOfferRate.*\"1\" .*twice"));
}

TEST_F(TableLoadingTest, EveryValueThatTheGameLooksUpLaterIsFoundAtLoadOrRefusedThere)
{
    struct Damage
    {
        std::string Refusal;
        std::function<void()> Edit;
    };
    // Erases the rows above `count`: keepSectors(5) removes 6 to 10 and leaves 1 to 5 without a
    // gap, so that the count is what gets reported.
    const auto keepSectors = [&](int count) {
        Json& sectors = Table("TableSector");
        for (int sector = count + 1; sector <= LastSectorLevel; ++sector)
            sectors.erase(std::to_string(sector));
    };
    // Clears a weapon's weight in every drop row. Without it a weapon that has gone missing would
    // be refused at the drop table, and the case would not reach the offer table.
    const auto dropNone = [&](const char* column) {
        for (Json& row : Table("TableDropWeapon"))
            row[column] = 0;
    };
    // The explicit Json& matters: with a deduced type the lambda would return a copy and the edit
    // would be lost. The row is looked up on each call, because `file` is replaced between cases.
    const auto weapon = [&](const char* key) -> Json& { return Table("TableWeapon").at(key); };
    // A broken link is reported where it is used, not where the edit was made: renaming weapon 8
    // to Launcher leaves no SpeedLauncher, so the drop row that still gives it weight is named.
    const Damage damages[] = {
        {"TableConfig: 1: DEFAULT_WEAPON_INDEX", [&] { Table("TableConfig")["1"]["DEFAULT_WEAPON_INDEX"] = 50; }},
        {"TableConfig: 1: DEFAULT_WEAPON_INDEX", [&] { Table("TableWeapon") = Json::object(); }},
        {"TableWeapon: 3: GRADE", [&] { weapon("3")["GRADE"] = 0; }},
        {"TableWeapon: 10: GRADE", [&] { weapon("10")["GRADE"] = 4; }},
        {"TableWeapon: 5: WEAPON_DETAIL_TYPE", [&] { weapon("5")["WEAPON_DETAIL_TYPE"] = "None"; }},
        {"TableWeapon: 5: WEAPON_TYPE", [&] { weapon("5")["WEAPON_TYPE"] = "RIFLE"; }},
        {"TableWeapon: 7: ANIMATION_KEY", [&] { weapon("7")["ANIMATION_KEY"] = "SWORD"; }},
        {"TableWeapon: 7: ANIMATION_KEY", [&] { weapon("7")["ANIMATION_KEY"] = "DIE"; }},
        {"TableSector: expected a row for each of the city's 10 sectors, found 1", [&] { keepSectors(1); }},
        {"TableSector: expected a row for each of the city's 10 sectors, found 5", [&] { keepSectors(5); }},
        {"TableSector: expected a row for each of the city's 10 sectors, found 9", [&] { keepSectors(9); }},
        {"TableSector: expected a row for each of the city's 10 sectors, found 11",
         [&] {
             Table("TableSector")["11"] = Changed(Table("TableSector")["10"], {{"INDEX", 11}, {"SECTOR_LEVEL", 11}});
         }},
        {"TableDropWeapon: 3: SPEED_LAUNCHER_RATE", [&] { weapon("8")["WEAPON_DETAIL_TYPE"] = "Launcher"; }},
        {"TableDropWeapon: 1: POWER_FLAMETHROWER_RATE", [&] { weapon("10")["WEAPON_DETAIL_TYPE"] = "FlameThrower"; }},
        {"TableDropBox: 2: GROUP3_REWARD_VALUE", [&] { Table("TableDropBox")["2"]["GROUP3_ITEM_TYPE"] = "WEAPON"; }},
        {"TableDropBox: 4: GROUP1_REWARD_VALUE",
         [&] {
             // With a weapon type the reward value is read as a weapon index, and 2.5 cannot be
             // one.
             Table("TableDropBox")["4"].update({{"GROUP1_ITEM_TYPE", "WEAPON_AD"}, {"GROUP1_REWARD_VALUE", 2.5}});
         }},
        {"TableWeaponOfferUpgrade: 1: INDEX",
         [&] {
             // No row is a BurstRifle after this, and with its drop weights at 0 the offer slot in
             // row 1 is the first to miss it.
             weapon("4")["WEAPON_DETAIL_TYPE"] = "Rifle";
             dropNone("BURST_RIFLE_RATE");
         }},
        {"TableWeaponOfferUpgrade: 5: INDEX",
         [&] {
             // Row 5 is named because it is the first slot of the lesser weapons, and a shotgun
             // class in the lead puts ThreeShotGun there.
             weapon("5")["WEAPON_DETAIL_TYPE"] = "SixShotGun";
             dropNone("THREE_SHOT_GUN_RATE");
         }},
        {"TableFinalZombie: no row has the STAT_TYPE BOSS", [&] { Table("TableFinalZombie").erase("9"); }},
    };
    const std::string progress = R"({"PlayerGold": 77, "IsSkip_AD": true})";
    game.Data.Write("progress.json", progress);
    for (const auto& [refusal, edit] : damages)
    {
        file = Shipped();
        edit();
        const std::string reason = Refusal(file.dump());
        EXPECT_THAT(reason, testing::StartsWith("tables.json: OrvaneGame." + refusal));
        EXPECT_THAT(game.Data.Read("game.log"), HasSubstr("error: " + reason + "\n"));
    }
    EXPECT_EQ(game.Data.Read("progress.json"), progress);
}

TEST_F(TableLoadingTest, ANumberOutsideTheRangeInWhichTheGamePlaysIsRefusedWithItsCell)
{
    struct Damage
    {
        std::string Table, Row, Column;
        Json Value;
        /// The cell that is named, when it is not the one damaged.
        std::string Refusal = {};
    };
    // The values have a fitting type but leave their range. A bullet fan is measured from the aim
    // to its outermost bullet: three bullets at 91 degrees reach 91, six at 37 reach 2.5 * 37 =
    // 92.5, both past 90.
    const Damage damages[] = {
        // The timer runs out on the first frame, and the reward is paid all the same.
        {"TableSector", "1", "LIMIT_TIME", 0},
        // The clock is set again on reaching the second sector, and its gate never counts it as entered.
        {"TableSector", "2", "SECTOR_LEVEL", 1},
        {"TableSector", "10", "SECTOR_LEVEL", 11},
        {"TableSector", "3", "SECTOR_LEVEL", 4},
        // The default weapon never fires.
        {"TableWeapon", "1", "FIRE_RATE", 1e30},
        {"TableWeapon", "1", "FIRE_DISTANCE", 0},
        {"TableWeapon", "3", "FIRE_DISTANCE", 1e30},
        {"TableWeapon", "4", "BURST_FIRE_COUNT", 0},
        {"TableWeapon", "4", "BURST_FIRE_RATE", -0.1},
        {"TableWeapon", "5", "FIRE_COUNT", 0},
        {"TableWeapon", "5", "FIRE_COUNT", 100000},
        {"TableWeapon", "6", "MULTI_FIRE_ANGLE", 400},
        {"TableWeapon", "7", "BULLET_COUNT", 0},
        {"TableWeapon", "7", "BULLET_COUNT", 2000000000},
        {"TableWeapon", "8", "EXPLOSION_RANGE", -1},
        // Each factor alone may play, but not the shot interval that they make together.
        {"TableConfig", "1", "FIRE_RATE_REVISION", 1000, "TableWeapon: 7: FIRE_RATE"},
        {"TableStore_Launcher", "10", "FIRE_RATE", 10, "TableWeapon: 7: FIRE_RATE"},
        {"TableConfig", "1", "ATK_REVISION", 0},
        {"TableConfig", "1", "FIRE_RATE_REVISION", 1e30},
        {"TableConfig", "1", "DEFAULT_UNIT_COUNT", 5},
        {"TableConfig", "1", "WEAPON_DISAPEAR_TIME", 0},
        {"TableConfig", "1", "GOLD_OFFER_APEAR_RATE", 15},
        {"TableConfig", "1", "START_UNIT_PRICE", -800},
        {"TableConfig", "1", "PLAYER_TAKE_DAMAGE_COOL_TIEM", 1e30},
        {"TableSector", "4", "MAX_ZOMBIE_COUNT", 0},
        {"TableSector", "4", "ZOMBIE_SPAWN_INTERVAL", 0},
        // A pass would need more free places than the street has, so that no zombie ever comes.
        {"TableSector", "4", "ZOMBIE_SPAWN_INTERVAL", 61},
        {"TableSector", "5", "SPAWN_CHECK_TIME", 0},
        {"TableSector", "5", "WEAPON_DROP_CYCLE_COUNT", 0},
        {"TableSector", "5", "BOX_DROP_CYCLE_TIME", 0},
        {"TableSector", "6", "ZOMBIE_HP_INCREASE_RATE", 0},
        {"TableSector", "6", "ZOMBIE_ATK_INCREASE_RATE", 3},
        {"TableSector", "6", "ZOMBIE_HP_INCREASE_RATE", NextFloat(GrowthBounds.Most, 2)},
        {"TableSector", "6", "ZOMBIE_ATK_INCREASE_RATE", NextFloat(GrowthBounds.Most, 2)},
        // The outermost bullets of a fan would fly behind the shooter: three at 91 degrees, six at 37.
        {"TableWeapon", "5", "MULTI_FIRE_ANGLE", 91},
        {"TableWeapon", "6", "MULTI_FIRE_ANGLE", 37},
        {"TableSector", "7", "UNIT_UNLOCK_GOLD", -1},
        {"TableUpgrade_Speed", "4", "SPEED_POINT", 0},
        {"TableUpgrade_Speed", "4", "SPEED_POINT", 500},
        {"TableUpgrade_Attack", "5", "ATTACK", 0},
        {"TableUpgrade_Health", "6", "PRICE", -70},
        {"TableStore_Rifle", "3", "ATK", 0},
        {"TableStore_Rifle", "3", "ATK", NextFloat(OrvaneGame::Factor.Most, Infinity)},
        {"TableStore_Pistol", "2", "PLUS_BULLET_COUNT", 2000000000},
        {"TableDropWeapon", "2", "RIFLE_RATE", 1e30},
        {"TableDropBox", "3", "GROUP2_RATE", -1},
        {"TableHealthOfferRate", "1", "RATE", 60},
        {"TableHealthOfferRate", "2", "REMAIN_HP_CONDITION", 40},
        {"TableWeaponOfferUpgrade", "3", "AD_RATE", -20},
        {"TableFinalZombie", "3", "HP", 0},
        {"TableFinalZombie", "4", "SPEED", 0},
    };
    const std::string progress = R"({"PlayerGold": 77, "IsSkip_AD": true})";
    game.Data.Write("progress.json", progress);
    for (const auto& [table, row, column, value, named] : damages)
    {
        file = Shipped();
        Table(table).at(row)[column] = value;
        // A factor can be within its own range and still fail in a product. FIRE_RATE_REVISION at
        // 1000 is such a case: the refusal names FIRE_RATE of weapon 7, not the cell that was
        // edited.
        const std::string cell = named.empty() ? fmt::format("{}: {}: {}", table, row, column) : named;
        EXPECT_THAT(Refusal(file.dump()), testing::StartsWith("tables.json: OrvaneGame." + cell + ": expected "))
            << table << " " << row << " " << column << " " << value.dump();
    }
    EXPECT_EQ(game.Data.Read("progress.json"), progress);
}

TEST_F(TableLoadingTest, ARefusedNumberSaysTheRangeThatItMissed)
{
    const auto refusal = [&](const std::string& table, const std::string& row, const std::string& column,
                             const Json& value) {
        file = Shipped();
        Table(table).at(row)[column] = value;
        return Refusal(file.dump());
    };
    EXPECT_THAT(refusal("TableSector", "1", "LIMIT_TIME", 0),
                HasSubstr("LIMIT_TIME: expected more than 0 and at most"));
    EXPECT_THAT(refusal("TableSector", "2", "SECTOR_LEVEL", 1), HasSubstr("SECTOR_LEVEL: expected 2, the row's INDEX"));
    EXPECT_THAT(refusal("TableConfig", "1", "START_UNIT_PRICE", -800),
                HasSubstr("START_UNIT_PRICE: expected 0 or more, found -800"));
    EXPECT_THAT(refusal("TableSector", "4", "ZOMBIE_SPAWN_INTERVAL", 61),
                HasSubstr("ZOMBIE_SPAWN_INTERVAL: expected 1 to the row's MAX_ZOMBIE_COUNT, 60, found 61"));
    EXPECT_THAT(refusal("TableConfig", "1", "GOLD_OFFER_APEAR_RATE", 15),
                HasSubstr("GOLD_OFFER_APEAR_RATE: expected 0 to 1, found 15"));
    EXPECT_THAT(
        refusal("TableWeapon", "6", "MULTI_FIRE_ANGLE", 37),
        HasSubstr("MULTI_FIRE_ANGLE: expected at most 36 degrees between neighbours, so that the outermost of 6 "
                  "bullets fly no further aside than square to the aim, found 37"));
}

TEST_F(TableLoadingTest, ANumberAtTheEdgeOfItsRangeStillLoads)
{
    // Zero is tried where a range includes it, and the spawn interval of 60 equals the row's
    // MAX_ZOMBIE_COUNT. The last growth value lies one float step inside the bound.
    const CellEdit edges[] = {
        {"TableWeapon", "4", "BURST_FIRE_RATE", 0},
        {"TableWeapon", "3", "EXPLOSION_RANGE", 0},
        {"TableWeapon", "5", "MULTI_FIRE_ANGLE", 0},
        {"TableWeapon", "1", "FIRE_COUNT", 1},
        {"TableConfig", "1", "GOLD_OFFER_APEAR_RATE", 1},
        {"TableConfig", "1", "WEAPON_OFFER_RATE_TIME", 0},
        {"TableSector", "4", "ZOMBIE_SPAWN_INTERVAL", 60},
        {"TableSector", "4", "KILL_REWARD", 0},
        {"TableUpgrade_Speed", "2", "PRICE", 0},
        {"TableHealthOfferRate", "2", "REMAIN_HP_CONDITION", 1},
        {"TableFinalZombie", "2", "ATK", 0},
        // A float cell holds a little more than 1.2.
        {"TableSector", "6", "ZOMBIE_HP_INCREASE_RATE", GrowthBounds.Most},
        {"TableSector", "6", "ZOMBIE_ATK_INCREASE_RATE", GrowthBounds.Most},
        {"TableSector", "6", "ZOMBIE_ATK_INCREASE_RATE", NextFloat(GrowthBounds.Most, 0)},
    };
    ExpectEachLoads(edges);
}

TEST_F(TableLoadingTest, ANumberThatPlaysLoadsThoughNoShippedRowReachesIt)
{
    // The widest fans sit exactly on the limit: three bullets at 90 degrees have their outermost
    // one gap, 90, from the aim, and six at 36 have it 2.5 gaps away, again 90. One degree more is
    // refused for both rows.
    const CellEdit edits[] = {
        // A fan stays in front of the shooter as long as its outermost bullets fly no further aside than square.
        {"TableWeapon", "5", "MULTI_FIRE_ANGLE", 20},
        {"TableWeapon", "5", "MULTI_FIRE_ANGLE", 90},
        {"TableWeapon", "6", "MULTI_FIRE_ANGLE", 36},
        {"TableWeapon", "1", "MULTI_FIRE_ANGLE", 180},
        // The classes' factors are percentages.
        {"TableStore_Rifle", "10", "ATK", 1200},
        {"TableStore_Launcher", "10", "ATK", 20000},
        {"TableStore_Pistol", "10", "FIRE_RATE", 1200},
        {"TableUpgrade_Attack", "25", "ATTACK", 1200},
        {"TableConfig", "1", "ATK_REVISION", OrvaneGame::Factor.Most},
    };
    ExpectEachLoads(edits);
}

TEST_F(TableLoadingTest, TheFirstRowInTheFileWinsForAZombieKindAndForAWeaponKind)
{
    const Json hulk = {{"INDEX", 10}, {"STAT_TYPE", "HULK"}, {"HP", 10}, {"ATK", 20}, {"SPEED", 3}};
    // Row 10 is the object that the shipped rows are added to, so it stands ahead of the shipped
    // HULK and has to win.
    Table("TableFinalZombie") = Changed({{"10", hulk}}, Table("TableFinalZombie"));
    // Row 11 must copy row 6 before the next line turns row 6 into a TwoHandGun. Afterwards
    // TwoHandGun is in rows 2 and 6, where 2 wins, and SixShotGun is in row 11 alone.
    Table("TableWeapon")["11"] = Changed(Table("TableWeapon")["6"], {{"INDEX", 11}});
    Table("TableWeapon")["6"].update({{"WEAPON_TYPE", "PISTOL"}, {"WEAPON_DETAIL_TYPE", "TwoHandGun"}});
    Launch();
    const ZombieData& first = Tables().ZombieDataDictionary.At(ZombieType::HULK);
    EXPECT_EQ(std::tuple(first.Index, first.Hp, first.Atk, first.Speed), std::tuple(10, 10, 20, 3));
    EXPECT_EQ(Tables().GetWeaponIndex(TwoHandGun), 2);
    EXPECT_EQ(Tables().GetWeaponIndex(SixShotGun), 11);
    EXPECT_EQ(Tables().GetWeaponIndex(None), Tables().DefaultWeaponIndex);
}

TEST_F(TableLoadingTest, AnUnknownWeaponFallsBackOnTheDefaultOne)
{
    Table("TableConfig")["1"]["DEFAULT_WEAPON_INDEX"] = 2;
    Launch();
    // Addresses are compared: the fallback must be the very row of the dictionary, not a copy with
    // equal values.
    EXPECT_EQ(&Tables().GetWeaponData(60), &Tables().WeaponDictionary.At(2));
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre("60 Key Weapon Data는 존재하지 않습니다."));
}

TEST_F(TableLoadingTest, EachClassAnswersFromItsOwnTableAtItsOwnLevel)
{
    const std::pair<WeaponType, std::string> classes[] = {{WeaponType::PISTOL, "TableStore_Pistol"},
                                                          {WeaponType::RIFLE, "TableStore_Rifle"},
                                                          {WeaponType::SHOT_GUN, "TableStore_ShotGun"},
                                                          {WeaponType::LAUNCHER, "TableStore_Launcher"},
                                                          {WeaponType::FLAME_THROWER, "TableStore_Flame"}};
    // The classes get the same two levels apart from the price of level 2, which is the class's
    // own enum number and so tells which table has answered.
    for (const auto& [type, table] : classes)
        SetRows(table, {"INDEX", "NAME", "ATK", "FIRE_RATE", "PLUS_BULLET_COUNT", "PRICE"},
                {{1, "", 100, 100, 1, 1}, {2, "", 120, 130, 40, static_cast<int>(type)}});
    Launch();
    for (const auto& [type, table] : classes)
    {
        const DataWeaponUpgradeStat* next = Tables().GetWeaponNextLvData(type);
        ASSERT_NE(next, nullptr) << table;
        EXPECT_EQ(std::tuple(next->Level, next->ATK, next->FireRate, next->PlusBullet, next->Price),
                  std::tuple(2, 120, 130, 40, static_cast<int>(type)));
        Progress().SetLevel(type, 2);
        // Raising the level makes the former next row the current one, the same object; level 2 is
        // the last row, so there is no next.
        EXPECT_EQ(&Tables().GetWeaponData(type), next);
        EXPECT_EQ(Tables().GetWeaponNextLvData(type), nullptr);
    }
    // The pistol class stands at level 2 by now, yet NONE still answers with the row for level 1.
    EXPECT_EQ(&Tables().GetWeaponData(WeaponType::NONE), &Tables().PistolStatDictionary.At(1));
    EXPECT_EQ(Tables().GetWeaponNextLvData(WeaponType::NONE), nullptr);
}

TEST_F(RollsTest, EachDropColumnWeighsItsOwnWeaponAndABoundaryGoesToTheNext)
{
    // The weights are 1 to 10, but for the last, which rounds the total up to a number that divides exactly.
    constexpr float Total = 64;
    Json& row = Table("TableDropWeapon")["1"];
    // Counting from 0 gives INDEX the 0 and the ten weapon columns 1 to 10 in file order. INDEX is
    // then put back to 1 and the last weight raised to 19: 45 + 19 = 64, a power of two.
    int weight = 0;
    for (Json& cell : row)
        cell = weight++;
    row.update({{"INDEX", 1}, {"POWER_FLAMETHROWER_RATE", 19}});
    Launch();

    const auto drop = [] { return Tables().GetRandomDropWeapon(1); };
    float boundary = 0;
    for (int kind = 1; kind < 10; ++kind)
    {
        // Adding the weights gives the end of this column's share. For kind 3 it is 1 + 2 + 3 = 6:
        // a draw of 5.75 still gives kind 3, and 6 gives kind 4.
        boundary += static_cast<float>(kind);
        EXPECT_EQ(With(boundary - 0.25f, Total, drop), static_cast<WeaponDetailType>(kind));
        EXPECT_EQ(With(boundary, Total, drop), static_cast<WeaponDetailType>(kind + 1));
    }

    // Columns left out weigh 0 and are passed over, so a draw of 0 finds Rifle. A draw equal to
    // the total lies in no share and falls to the last weapon, even at weight 0; a row without any
    // weight ends there too.
    Tables().DropWeaponDictionary.At(1).Initialization({.RIFLE_RATE = 1});
    EXPECT_EQ(With(0, 1, drop), Rifle);
    EXPECT_EQ(With(1, 1, drop), PowerFlameThrower);
    Tables().DropWeaponDictionary.At(1).Initialization({});
    EXPECT_EQ(With(0, 1, drop), PowerFlameThrower);
}

TEST_F(RollsTest, ABoxHoldsTheThreeColumnsOfOneGroupAndTheTotalGoesToTheLast)
{
    // The weights 1, 2, 1, 4 and 0 end at 1, 3, 4, 8 and 8. A draw on a boundary goes to the next
    // group, so 1 gives HEALTH and 3 gives UNIT; 8 is the whole total and goes to group 5,
    // although that weighs 0.
    Table("TableDropBox")["1"].update({{"GROUP1_ITEM_TYPE", "GOLD"},
                                       {"GROUP1_REWARD_VALUE", 10},
                                       {"GROUP1_RATE", 1},
                                       {"GROUP2_ITEM_TYPE", "HEALTH"},
                                       {"GROUP2_REWARD_VALUE", 20},
                                       {"GROUP2_RATE", 2},
                                       {"GROUP3_ITEM_TYPE", "UNIT"},
                                       {"GROUP3_REWARD_VALUE", 30},
                                       {"GROUP3_RATE", 1},
                                       {"GROUP4_ITEM_TYPE", "WEAPON"},
                                       {"GROUP4_REWARD_VALUE", 4},
                                       {"GROUP4_RATE", 4},
                                       {"GROUP5_ITEM_TYPE", "WEAPON_AD"},
                                       {"GROUP5_REWARD_VALUE", 5},
                                       {"GROUP5_RATE", 0}});
    Launch();
    const auto open = [] {
        const FieldItem item = Tables().GetRandomItem(1);
        return std::tuple(item.ItemType, item.Value, item.ApearRate);
    };
    EXPECT_EQ(With(0.5f, 8, open), std::tuple(FieldItemType::GOLD, 10, 1));
    EXPECT_EQ(With(1, 8, open), std::tuple(FieldItemType::HEALTH, 20, 2));
    EXPECT_EQ(With(3, 8, open), std::tuple(FieldItemType::UNIT, 30, 1));
    EXPECT_EQ(With(7.5f, 8, open), std::tuple(FieldItemType::WEAPON, 4, 4));
    EXPECT_EQ(With(8, 8, open), std::tuple(FieldItemType::WEAPON_AD, 5, 0));
}

TEST_F(RollsTest, AHealthOfferTakesTheChanceOfTheLowestRowThatApplies)
{
    SetRows("TableHealthOfferRate", {"INDEX", "REMAIN_HP_CONDITION", "RATE"}, {{1, 0.5, 0.25}, {2, 0.25, 0.5}});
    Launch();
    const auto isOffered = [](float healthLeft, float draw) {
        Squad().UnitHP = Tables().UnitMaxHp * healthLeft;
        return With(draw, 1, [] { return Tables().IsHealthOfferApear(); });
    };
    // At a quarter of the health both rows apply and row 2, with the lower condition, decides: a
    // draw of 0.5 still succeeds and 0.51 does not.
    EXPECT_TRUE(isOffered(0.25f, 0.5f));
    EXPECT_FALSE(isOffered(0.25f, 0.51f));
    EXPECT_TRUE(isOffered(0.5f, 0.25f));
    EXPECT_FALSE(isOffered(0.26f, 0.26f));
    // No row reaches this high, so even a draw of 0 fails. The draw is still taken, as With
    // checks.
    EXPECT_FALSE(isOffered(0.51f, 0));
}

TEST_F(RollsTest, OfferSlotsFollowTheBestLevelledClassesAndTiesKeepTheirOrder)
{
    LaunchWithEvenSlots();
    // Four classes take the first four slots with their stronger weapon and the next four with the
    // lesser one, in the same order of classes. At equal levels that order is rifle, shotgun,
    // launcher, flame thrower.
    EXPECT_THAT(OfferedBySlot(), ElementsAre(BurstRifle, SixShotGun, SpeedLauncher, PowerFlameThrower, Rifle,
                                             ThreeShotGun, Launcher, FlameThrower));
    Progress().SetWeaponShotGunLv(3);
    Progress().SetWeaponFlameThrowerLv(2);
    EXPECT_THAT(OfferedBySlot(), ElementsAre(SixShotGun, PowerFlameThrower, BurstRifle, SpeedLauncher, ThreeShotGun,
                                             FlameThrower, Rifle, Launcher));
    Progress().SetWeaponRifleLv(3);
    Progress().SetWeaponLauncherLv(4);
    // The launcher now leads at level 4. Shotgun and rifle tie at 3, and the shotgun stays ahead
    // because it already was in the previous order; a sort starting over from the class order
    // would put the rifle first.
    EXPECT_THAT(OfferedBySlot(), ElementsAre(SpeedLauncher, SixShotGun, BurstRifle, PowerFlameThrower, Launcher,
                                             ThreeShotGun, Rifle, FlameThrower));
}

TEST_F(RollsTest, AdvertisedWeaponsHaveTheirOwnWeightsInTheOrderOfTheFile)
{
    LaunchWithEvenSlots();
    const auto advertise = [] { return Tables().GetWeaponRandomData(false); };
    // INDEX 1 carries the sole weight but is the last row of the file, so it is slot 8 and gives
    // FlameThrower. A draw of 0 stops at the first slot, whose boundary is 0, although that slot
    // weighs nothing.
    EXPECT_EQ(With(0.01f, 5, advertise), FlameThrower);
    EXPECT_EQ(With(0, 5, advertise), BurstRifle);

    Table("TableWeaponOfferUpgrade")["9"] = {{"INDEX", 9}, {"OFFER_RATE", 1}, {"AD_RATE", 1}};
    EXPECT_THAT(Refusal(file.dump()), HasSubstr("only eight slots"));
}

TEST_F(RollsTest, AnEmptyOfferTableOffersNothingAndARunStartsWithoutAdvertisedWeapons)
{
    Table("TableWeaponOfferUpgrade") = Json::object();
    game.Overlay.Write("tables.json", file.dump());
    game.LaunchToLobby();
    EXPECT_EQ(With(1, 1, [] { return Tables().GetWeaponRandomData(true); }), None);
    StartQuietRun();
    EXPECT_TRUE(Flow().IsPlayingGame);
    EXPECT_TRUE(Flow().FieldWeaponAdList.empty());
}
