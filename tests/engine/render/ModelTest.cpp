/*
 * Loads real GLB models and damaged copies of them. The sound files are checked for orientation,
 * winding and skinning. The damaged ones are written to the test's files under a new name, and
 * loading them must either throw a DataError that names the file or, where only values were
 * altered, give a model whose indices stay in range.
 */
#include "engine/render/Model.h"

#include "support/engine/SceneTest.h"

#include <cstring>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

using ModelTest = SceneTest;

TEST_F(ModelTest, FigureArrivesInOurFrameWithItsFacesOutwards)
{
    const Model soldier = Model::Load("models/soldier.glb");
    EXPECT_GT(soldier.Rig.Place(soldier.Rig.FindJoint("RightHand").value(), {}).Position.x, 0);

    const Mesh& mesh = soldier.Shape;
    std::size_t outwards = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
    {
        const auto corner = [&](std::size_t n) { return mesh.Vertices[mesh.Indices[i + n]]; };
        const Vec3 normal =
            glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        // Adds three for a triangle whose winding agrees with its stored normal, so the sum
        // compares directly with the number of indices. The check below lets up to 5 percent
        // disagree.
        outwards += glm::dot(normal, Vec3(corner(0).Normal)) > 0 ? 3 : 0;
    }
    EXPECT_GT(outwards, mesh.Indices.size() * 95 / 100);
}

TEST_F(ModelTest, SkinAtRestLeavesVerticesWhereTheyAreAndADeathSinksThem)
{
    const Model zombie = Model::Load("models/zombies/default.glb");
    const AnimationClip* death = zombie.FindClip("Dead_1");
    ASSERT_TRUE(death);
    // Skin fills one matrix for each joint, so both vectors are sized beforehand; rest is
    // initialised first, and dead can take its size.
    std::vector<Mat4> rest(zombie.Rig.Joints.size()), dead(rest.size());
    zombie.Rig.Skin({}, Mat4(), rest);
    zombie.Rig.Skin({{death, death->Length}, {}, 0}, Mat4(), dead);

    for (const Vertex& vertex : zombie.Shape.Vertices)
    {
        const Vec4 position(vertex.Position, 1);
        // With no clip the skin matrices must cancel out and leave each vertex in place. At the
        // end of the death clip the whole body must lie below a height of 0.2.
        ASSERT_LT(glm::distance(rest.at(vertex.Joint) * position, position), 1e-4f);
        ASSERT_LT((dead.at(vertex.Joint) * position).y, 0.2f);
    }
}

TEST_F(ModelTest, MissingOrCutFileIsAnErrorThatNamesIt)
{
    const auto load = [] { Model::Load("damaged.glb"); };
    // Nothing has been written under this name yet, so the first load covers the missing file.
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("damaged.glb")));

    const std::string whole = assets.ReadFile("models/zombies/default.glb");
    // A GLB file has a 12 byte header and an 8 byte chunk header before its JSON. So 10 cuts into
    // the first, 20 ends just before the JSON, and the last length lacks a single byte.
    for (const std::size_t length : {0UL, 10UL, 20UL, 500UL, whole.size() / 2, whole.size() - 1})
    {
        files.Write("damaged.glb", whole.substr(0, length));
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("damaged.glb"))) << length;
    }
}

TEST_F(ModelTest, ExtrasNestedTooDeepAreRefusedNotACrash)
{
    constexpr std::size_t JsonLengthOffset = 12;
    constexpr std::size_t JsonOffset = 20;
    constexpr int Depth = 80'000;
    const std::string whole = assets.ReadFile("models/zombies/default.glb");
    std::uint32_t length = 0;
    std::memcpy(&length, whole.data() + JsonLengthOffset, sizeof(length));
    std::string json = whole.substr(JsonOffset, length);
    // Goes in before the last closing brace and so becomes a member of the root object, in JSON
    // that is still well formed.
    json.insert(json.find_last_of('}'), R"(,"extras":)" + std::string(Depth, '[') + std::string(Depth, ']'));
    // GLB chunks are aligned to 4 bytes and JSON is padded with spaces: 160,010 bytes would become
    // 160,012.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    std::string bytes = whole.substr(0, JsonOffset) + json + whole.substr(JsonOffset + length);
    const auto setLength = [&](std::size_t offset, std::size_t value) {
        const auto value32 = static_cast<std::uint32_t>(value);
        std::memcpy(bytes.data() + offset, &value32, sizeof(value32));
    };
    // The length of the whole file stands just before the JSON chunk's length. Both must match the
    // grown data, or the file would be refused for its size before its nesting is looked at.
    setLength(JsonLengthOffset - 4, bytes.size());
    setLength(JsonLengthOffset, json.size());
    files.Write("deep.glb", bytes);
    EXPECT_THAT([] { Model::Load("deep.glb"); }, ThrowsMessage<DataError>(HasSubstr("deep.glb: nested more than")));
}

TEST_F(ModelTest, FileWithWrongNumbersIsRefusedOrSafeToDraw)
{
    const std::string whole = assets.ReadFile("models/zombies/default.glb");
    // A fixed seed makes each run damage the same bytes, so a failure can be repeated.
    RandomStream random(1);
    const auto below = [&](std::size_t end) { return static_cast<std::size_t>(random.Range(0, end - 1.0f)); };
    int refused = 0;
    for (int attempt = 0; attempt < 150; ++attempt)
    {
        // A changed digit keeps the JSON well formed, and so gets past the parser.
        std::string bytes = whole;
        for (int change = 0; change < 3; ++change)
            bytes[bytes.find_first_of("123456789", below(whole.find("BIN") - 100))] =
                static_cast<char>('1' + below(10));
        // Flips one bit anywhere in the file, headers and binary data included.
        bytes[below(bytes.size())] ^= 0x40;
        files.Write("damaged.glb", bytes);
        try
        {
            const Model model = Model::Load("damaged.glb");
            // A model that loads must have indices within its vertices and joints within its rig.
            // A model without joints may still use joint 0. An index out of range makes at() throw
            // something other than DataError, which fails the test.
            for (const std::uint32_t index : model.Shape.Indices)
                ASSERT_LT(model.Shape.Vertices.at(index).Joint, std::max<int>(model.Rig.Joints.size(), 1));
        }
        catch (const DataError& error)
        {
            EXPECT_THAT(error.what(), HasSubstr("damaged.glb"));
            ++refused;
        }
    }
    // Both outcomes have to occur, or one half of the loop would have checked nothing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 150);
}

} // namespace
