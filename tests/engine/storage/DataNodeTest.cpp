/*
 * Feeds deeply nested JSON to DataNode and checks that it ends in a DataError naming the file,
 * both when a value is parsed and read and when CheckDepth alone runs over the text.
 */
#include "engine/storage/DataNode.h"
#include "engine/core/DataError.h"
#include "support/engine/TestFiles.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

TEST(DataNodeTest, AValueNestedTooDeepIsRefusedWithTheFileNotACrash)
{
    for (const int depth : {70'000, 80'000, 1'000'000})
    {
        for (const bool isObject : {false, true})
        {
            SCOPED_TRACE(testing::Message() << depth << (isObject ? " objects" : " arrays"));
            const std::string text = NestedJson(depth, isObject);
            EXPECT_THAT([&] { DataNode::Parse(text, "deep.json").As<int>(); },
                        ThrowsMessage<DataError>(HasSubstr("deep.json: nested more than")));
        }
    }
    // Deeper than any file that the game ships.
    const DataNode shallow = DataNode::Parse(NestedJson(30, true), "shallow.json");
    // Thirty levels pass the depth check, so the error has to come from the type instead: the
    // outermost value is an object, not a whole number.
    EXPECT_THAT([&] { shallow.As<int>(); },
                ThrowsMessage<DataError>(HasSubstr("shallow.json: expected a whole number")));
}

TEST(DataNodeTest, TheDepthCheckForOtherParsersSkipsBracketsInTexts)
{
    // The text holds an escaped quote and then 200 brackets, so a scan that took the quote for the
    // end of the text would count them as nesting.
    const std::string brackets(2 * 100, '[');
    EXPECT_NO_THROW(DataNode::CheckDepth(R"({"Name": "\")" + brackets + R"(", "Other": [1]})", "texts.json"));
    for (const bool isObject : {false, true})
        EXPECT_THAT([&] { DataNode::CheckDepth(NestedJson(80'000, isObject), "deep.json"); },
                    ThrowsMessage<DataError>(HasSubstr("deep.json: nested more than")));
}

} // namespace
