/*
 * Checks how scene files and templates become objects, and how mistakes in them are reported. The
 * Lamp component has a field for each kind of value under test: number, enum, colour, reference,
 * binding and template. The fixture writes post.json, a template with one parameter, and the tests
 * load scenes that use it alone, with overrides or through further templates.
 */
#include "engine/scene/Template.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

enum class Mood
{
    Calm,
    Angry,
};
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

class Lamp : public Component
{
public:
    int Power = 1;
    Mood Feeling = Mood::Calm;
    Color Tint;
    Handle<Lamp> Twin;
    Binding Switch;
    Template Spare;

    void Raise(int amount) { Power += amount; }

    // Scene files reach members by the names listed here. Raise is among them so that a Binding
    // can call it as Lamp.Raise.
    BOOST_DESCRIBE_CLASS(Lamp, (), (Power, Feeling, Tint, Twin, Switch, Spare, Raise), (), ())
};

class SceneFileTest : public SceneTest
{
protected:
    SceneFileTest()
    {
        types.Add<Lamp>();
        // Power is 40 unless the user of the template gives another value; "$Power" passes it on
        // to the lamp of the child Head.
        files.Write("post.json", R"({"Name": "Post", "Parameters": {"Power": 40}, "Children": [
            {"Name": "Head", "Position": [0, 3, 0], "Components": {"Lamp": {"Power": "$Power", "Feeling": "Angry"}}}]})");
    }

    // For paths that are known to exist: neither the object nor its Lamp is checked for null.
    Lamp& LampAt(std::string_view path) { return *scene.FindObject(path)->GetComponent<Lamp>(); }
};

} // namespace

TEST_F(SceneFileTest, TemplatesTakeParametersAndOverrides)
{
    Load(R"({"Template": "post.json"},
            {"Name": "Other", "Template": "post.json", "Position": [1, 0, 0], "Parameters": {"Power": 60},
             "Overrides": {"Head": {"Components": {"Lamp": {"Tint": "#ff000080"}}}}, "Children": [{"Name": "Sign"}]})");

    EXPECT_EQ(LampAt("/Post/Head").Power, 40);
    const Lamp& other = LampAt("/Other/Head");
    EXPECT_EQ(other.Power, 60);
    // The override sets the tint alone, so the mood still comes from the template and the power
    // from the parameter.
    EXPECT_EQ(other.Feeling, Mood::Angry);
    EXPECT_EQ(other.Tint, (Color{1, 0, 0, 128 / 255.0f}));
    // The template's Head is 3 above its root, and the root was placed at x 1.
    EXPECT_EQ(other.Object().Position(), Vec3(1, 3, 0));
    EXPECT_TRUE(scene.FindObject("/Other/Sign"));
}

TEST_F(SceneFileTest, ReferencesAndBindingsReachObjectsLaterInTheFile)
{
    // Panel comes first in the file, so its paths can be resolved only once Post exists too.
    Load(R"({"Name": "Panel", "Components": {"Lamp": {"Twin": "../**/Head", "Spare": "post.json",
                "Switch": {"Target": "/Post/Head", "Call": "Lamp.Raise", "Argument": 2}}}},
            {"Template": "post.json"})");
    const Lamp& panel = LampAt("/Panel");
    // A template held in a field makes no object by itself, so Panel and Post are the only roots.
    EXPECT_EQ(scene.Roots().size(), 2u);

    panel.Switch();
    // The binding raised the lamp that Twin refers to from 40 to 42. The copy made from Spare
    // below starts at 40 again.
    EXPECT_EQ(panel.Twin->Power, 42);
    panel.Spare->Instantiate(&panel.Object());
    EXPECT_EQ(LampAt("/Panel/Post/Head").Power, 40);
}

TEST_F(SceneFileTest, AMistakeNamesTheFileTheObjectAndTheField)
{
    files.Write("bad_spare.json", R"({"Components": {"Lamp": {"Power": true}}})");
    // Each pair holds the components given to /Street/Post and the part of the message that must
    // name the mistake.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"("Lamb": {})", "Lamb: there is no such component"},
        {R"("Lamp": {"Powr": 1})", "Powr: Lamp has no such field"},
        {R"("Lamp": {"Power": 1.5})", "Power: expected a whole number"},
        {R"("Lamp": {"Feeling": "angry"})", "Feeling: expected a member of Mood"},
        {R"("Lamp": {"Twin": "Nowhere"})", "Twin: expected the path of an object"},
        {R"("Lamp": {"Twin": ".."})", "Twin: /Street has no Lamp"},
        {R"("Lamp": {"Switch": {"Target": ".", "Call": "Lamp.Lower"}})", "Switch: Call: expected a handler"},
        {R"("Lamp": {"Spare": "bad_spare.json"})", "Spare: bad_spare.json"},
    };
    for (const auto& mistake : mistakes)
    {
        const auto load = [&] {
            Load(R"({"Name": "Street", "Children": [{"Name": "Post", "Components": {)" + mistake.first + "}}]}");
        };
        EXPECT_THAT(load, ThrowsMessage<DataError>(
                              AllOf(HasSubstr("test_scene.json: /Street/Post"), HasSubstr(mistake.second))));
        // A failed load must leave no half-built objects behind.
        EXPECT_TRUE(scene.Roots().empty());
    }
}

TEST_F(SceneFileTest, ABadParameterIsNamedWhereItIsWritten)
{
    files.Write("dim_post.json", R"({"Template": "post.json", "Parameters": {"Power": "dim"}})");
    files.Write("row.json", R"({"Name": "Row", "Parameters": {"Strength": 5},
        "Children": [{"Template": "post.json", "Parameters": {"Power": "$Strength"}}]})");
    // The file to be named is the one in which the bad value is written, even if it passes through
    // several templates before a field rejects it.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"Template": "dim_post.json"})",
         "dim_post.json: Parameters: Power, given to post.json: /Post/Head: Components: Lamp: Power: expected"},
        {R"({"Template": "post.json", "Parameters": {"Power": "dim"}})",
         "test_scene.json: Parameters of post.json: Power, given to post.json: /Post/Head: Components: Lamp: Power"},
        {R"({"Template": "row.json", "Parameters": {"Strength": [5]}})",
         "test_scene.json: Parameters of row.json: Strength, given to post.json: /Row/Post/Head: Components: Lamp"},
        // A value put over the parameter's is the one to blame.
        {R"({"Template": "dim_post.json", "Overrides": {"Head": {"Components": {"Lamp": {"Power": true}}}}})",
         "test_scene.json over post.json: /Post/Head: Components: Lamp: Power: expected a whole"},
    };
    for (const auto& [objects, problem] : mistakes)
        EXPECT_THAT([&] { Load(objects); }, ThrowsMessage<DataError>(HasSubstr(problem))) << objects;
}

TEST_F(SceneFileTest, ATemplateThatContainsItselfIsAnErrorNotAHang)
{
    // One template contains itself as a child, the other through a field of a component; both must
    // be noticed while loading.
    files.Write("loop.json", R"({"Children": [{"Template": "loop.json"}]})");
    files.Write("spare_loop.json", R"({"Components": {"Lamp": {"Spare": "spare_loop.json"}}})");
    for (const std::string file : {"loop.json", "spare_loop.json"})
        EXPECT_THAT([&] { Load(R"({"Template": ")" + file + "\"}"); }, ThrowsMessage<DataError>(HasSubstr("itself")));
}
