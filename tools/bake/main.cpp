// The build runs this to bake the battle scene and the navigation mesh.

#include "engine/core/Log.h"
#include "engine/navigation/NavigationBake.h"
#include "engine/storage/Assets.h"
#include "game/ECS_Authoring/BattleBake.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

class ConsoleLog final : public engine::LogSink
{
    void Write(engine::LogLevel /*level*/, std::string_view message) override { fmt::print(stderr, "{}\n", message); }
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 5 || (arguments[0] != "entities" && arguments[0] != "navigation"))
    {
        fmt::print(stderr,
                   "usage: bake entities|navigation BUILT_ASSET_DIRECTORY AUTHORED_ASSET_DIRECTORY SOURCE_ASSET "
                   "OUTPUT_FILE\n");
        return EXIT_FAILURE;
    }

    ConsoleLog log;
    const std::string& source = arguments[3];
    try
    {
        // The models are only among the built assets, and the battle's sources only among the authored ones.
        engine::Assets assets({arguments[1], arguments[2]});
        const auto bake = arguments[0] == "entities" ? BakeBattleScene : engine::BakeNavigationMesh;
        bake(source, arguments[4]);
        return EXIT_SUCCESS;
    }
    catch (const engine::DataError& error)
    {
        engine::Log::Error("{} can't be baked: {}", source, error.what());
        return EXIT_FAILURE;
    }
}
