/*
 * Checks the way from a tab-separated sheet to JSON, from JSON keys in one naming style to
 * another, and from there to records and back. FromJson joins these steps: it turns a sheet into
 * JSON, renames the keys to match the record's fields and reads the rows. Most tests run a table
 * of inputs with the exact text expected. The last one covers JSONObject2, which walks the
 * children of a parsed node.
 */
#include "framework/Utils/JsonHelper.h"

#include "framework/DataMaker/Sample/TableSample.h"
#include "framework/Utils/JSONObject2.h"
#include "support/engine/SceneTest.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace OrvaneBase;
using namespace OrvaneBase::JsonHelper;
using OrvaneSample::TableSampleJson;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using JsonHelperTest = SceneTest;

TEST_F(JsonHelperTest, TurnsSheetsIntoValidJson)
{
    // A first line with a type name in it is dropped, so in "A\tstring\nB\n1" the header is B; on
    // a later line such words are data. A cell's own text decides its kind: 2.50 becomes 2.5, TRUE
    // becomes 1, and NaN or 1e999, which JSON numbers cannot hold, stay strings. Empty cells,
    // cells without a header and blank lines are left out.
    const std::pair<const char*, const char*> cases[] = {
        {"int\tstring\tint\r\nID\tNAME\tPRICE\r\n1\tAce\t100\r\n\r\n2\tBravo\t2.50\r\n",
         R"([{"ID":1,"NAME":"Ace","PRICE":100},{"ID":2,"NAME":"Bravo","PRICE":2.5}])"},
        {"", "[]"},
        {" \n\t\n", "[]"},
        {"int\tfloat", "[]"},
        {"A\tB", "[]"},
        {"A\tB\nint\tstring", R"([{"A":"int","B":"string"}])"},
        {"A\tstring\nB\n1", R"([{"B":1}])"},
        {"A\tB\n4\tx\ty\n5", R"([{"A":4,"B":"x"},{"A":5}])"},
        {"A\tB\tC\nTRUE\tFalse\t 1,000 ", R"([{"A":1,"B":0,"C":1000}])"},
        // Cells keep their columns.
        {"A\tB\tC\n3\t\t7\n\t\t8", R"([{"A":3,"C":7},{"C":8}])"},
        {"\tB\t\tD\n1\t2\t3\t4", R"([{"B":2,"D":4}])"},
        // Nothing in a cell can spoil the JSON.
        {"A\tB\tC\nNaN\t-∞\t1e999", R"([{"A":"NaN","B":"-∞","C":"1e999"}])"},
        {"A\"\\\nx\"/\\\x01y\xFFé", R"([{"A\"\\":"x\"\/\\\u0001y�é"}])"},
    };
    for (const auto& [sheet, json] : cases)
    {
        EXPECT_EQ(ParseTabDelimited(sheet), json);
        // The output equals this text, so this proves that the output is valid JSON too.
        EXPECT_TRUE(Json::accept(json)) << json;
    }

    // In German the comma is the decimal mark and the point groups digits, so 1.000 is a thousand.
    const Culture german("de_DE");
    EXPECT_EQ(ParseTabDelimited("A\tB\n2,5\t1.000"), R"([{"A":2.5,"B":1000}])");
}

TEST_F(JsonHelperTest, RewritesKeysAndNothingElse)
{
    using Rewrite = std::string (*)(std::string_view);
    // An underscore goes before a capital that a small letter follows: HPMax gives hp_max, maxHP
    // gives maxhp, and SampleIndex starts with one. A string counts as a key only if the colon
    // follows it directly, so "slotA1" with a space behind it stays. Quoted text inside values
    // stays too, even where it looks like a key, and so does a string that is not closed.
    const std::tuple<Rewrite, const char*, const char*> cases[] = {
        {SnakeToCamel, R"({"SAMPLE_INDEX":1,"END_":2,"A_É":3})", R"({"sampleIndex":1,"end":2,"aÉ":3})"},
        {CamelToSnakeLower, R"({"SampleIndex":1,"HPMax":2,"maxHP":3})", R"({"_sample_index":1,"hp_max":2,"maxhp":3})"},
        {CamelToSnakeUpper, R"({"nickName":"aB","slotA1" :1})", R"({"NICK_NAME":"aB","slotA1" :1})"},
        {CamelToSnakeUpper, R"({"a":"say \"likeKey\": x","b":[":c"]})", R"({"A":"say \"likeKey\": x","B":[":c"]})"},
        {CamelToSnakeUpper, R"({"a\nb":"\\","c":"open)", R"({"A\u000aB":"\\","C":"open)"},
    };
    for (const auto& [rewrite, json, expected] : cases)
        EXPECT_EQ(rewrite(json), expected);
}

TEST_F(JsonHelperTest, KeysAreCasedAlikeInEveryCultureAndValuesAreLeftAsTheyAre)
{
    for (const char* name : {"en_US", "tr_TR", "az_AZ"})
    {
        SCOPED_TRACE(name);
        const Culture culture(name);
        EXPECT_EQ(CamelToSnakeUpper(R"({"nickname":"istanbul"})"), R"({"NICKNAME":"istanbul"})");
        EXPECT_EQ(CamelToSnakeLower(R"({"itemId":"ID"})"), R"({"item_id":"ID"})");
        EXPECT_EQ(SnakeToCamel(R"({"INDEX":"İZMİR","UNIT_ID":1})"), R"({"index":"İZMİR","unitId":1})");

        // The headers must be renamed to the record's field names before the rows are read, while
        // the İ in the value has to come through unchanged.
        const auto rows = FromJson<TableSampleJson>("sampleIndex\tnickname\tprice\n7\tİzmir\t3",
                                                    ParseType::TAB_DELIMITED, FieldNamingPolicy::CAMEL_TO_SNAKE_UPPER);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::tuple(rows[0].SAMPLE_INDEX, rows[0].NICKNAME, rows[0].PRICE), std::tuple(7, "İzmir", 3));
    }
}

TEST_F(JsonHelperTest, ReadsAndWritesRecords)
{
    // The note column has no field and is ignored, 47 becomes text because its field is a string,
    // and the short second row keeps the default price of 0.
    const auto rows = FromJson<TableSampleJson>("sampleIndex\tnickname\tnote\n1\t47\tspare\n2",
                                                ParseType::TAB_DELIMITED, FieldNamingPolicy::CAMEL_TO_SNAKE_UPPER);
    const std::string json =
        R"([{"SAMPLE_INDEX":1,"NICKNAME":"47","PRICE":0},{"SAMPLE_INDEX":2,"NICKNAME":"","PRICE":0}])";
    EXPECT_EQ(ToJson(rows), json);
    // Rows may also come inside an object under "Items", here even with a space in front.
    EXPECT_EQ(ToJson(FromJson<TableSampleJson>(" {\"Items\": " + json + "}")), json);
    EXPECT_THAT(ToJson(rows, true), AllOf(StartsWith("[\n"), EndsWith("]")));
    EXPECT_EQ(ToJson(FromJson<TableSampleJson>(ToJson(rows, true))), json);
    // Without rows the indented form has no line breaks either.
    EXPECT_EQ(ToJson(std::vector<TableSampleJson>(), true), "[]");
}

TEST_F(JsonHelperTest, ABadArrayIsLoggedAndABadEnvelopeThrows)
{
    // A bare array is wrapped in an "Items" object before it is read, and the error shows the
    // wrapped text. One bad row empties the whole result, the good row before it included.
    for (const std::string bad : {R"([{"PRICE":1},{"PRICE":"free"}])", "[{]"})
    {
        EXPECT_TRUE(FromJson<TableSampleJson>(bad).empty());
        EXPECT_THAT(TestLog::Get().TakeErrors(),
                    ElementsAre(AllOf(StartsWith("Exception : "), EndsWith("\n{\"Items\":" + bad + "}"))));
    }
    // The leading space keeps this from being taken for a bare array, so it is read as an envelope
    // and throws. An object without "Items" just has no rows.
    EXPECT_THROW(FromJson<TableSampleJson>(" []"), DataError);
    EXPECT_TRUE(FromJson<TableSampleJson>("{}").empty());
}

TEST(JSONObject2, WalksTheChildrenOfAnyNode)
{
    // Children come in the order of the text, b before a, and a plain value has none.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"({"b":1,"a":2})", {1, 2}}, {"[3,4]", {3, 4}}, {"5", {}}};
    for (const auto& [json, expected] : cases)
    {
        std::vector<int> seen;
        for (const DataNode& child : JSONObject2(DataNode::Parse(json, "test")))
            seen.push_back(child.As<int>());
        EXPECT_EQ(seen, expected) << json;
    }

    // The JSONObject2 is gone at the end of this statement, so the enumerator must not depend on
    // it.
    JSONObjectEnumer enumerator = JSONObject2(DataNode::Parse("[6]", "test")).GetEnumerator();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
    // Back before the first child, where Current throws until MoveNext is called again.
    enumerator.Reset();
    EXPECT_THROW(enumerator.Current(), std::out_of_range);
    EXPECT_TRUE(enumerator.MoveNext());
}
