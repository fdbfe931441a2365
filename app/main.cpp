#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "ScriptedPlay.h"
#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Varno/Data/DataManager.h"
#include "com.quillmarsh.gridsystem/samples/SampleScenes.h"
#include "platform/core/World.h"
#include "platform/io/DataDirectory.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"
#include "platform/sdl/Presentation.h"

using namespace platform;

int main(int argc, char** argv) {
    std::string error;
    auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "train-puzzle: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (!options->logFile.empty()) Log::SetFile(options->logFile);
    if (!options->assetsDir.empty()) Resources::SetRoot(options->assetsDir);
    if (options->seedGiven) Random::InitState(options->seed);
    if (options->level >= 0) {
        // A scripted play: before the save store opens, so the player's progress is never touched.
        std::string out;
        const int rc = ScriptedPlay::Run(*options, out, error);
        if (rc != 0) std::fprintf(stderr, "train-puzzle: %s\n", error.c_str());
        else std::printf("%s\n", out.c_str());
        return rc;
    }
    KeyValueStore::OpenCurrent(DataDirectory::Resolve(options->dataDir));

    World world;
    // Loads the saved progress and settings (a fresh install writes its first documents).
    Varno::Data::DataManager::Instance();

    // The app opens in the publisher SDK's scene, which leads on to the loading screen.
    Game::Scripts::Controller::GamePlayScene::RegisterApp(world.scenes());
    QM::GridSystem::Samples::SampleScenes::Register(world.scenes());
    if (!options->scene.empty() && world.scenes().GetBuildIndex(options->scene) < 0) {
        std::fprintf(stderr, "train-puzzle: no scene named \"%s\"\n", options->scene.c_str());
        return 2;
    }
    if (options->headless && (options->screenshot.empty() || !options->script.empty())) {
        // The app without a window: from its first scene, driven by the script when there is one
        // (and its picture after the script, when asked).
        std::string out;
        const int rc = ScriptedPlay::RunApp(*options, world, out, error);
        if (rc != 0) std::fprintf(stderr, "train-puzzle: %s\n", error.c_str());
        else std::printf("%s\n", out.c_str());
        return rc;
    }
    if (options->scene.empty())
        world.scenes().LoadScene(0);
    else
        world.scenes().LoadScene(options->scene);
    return Presentation::Run(
        world, {options->windowWidth, options->windowHeight, options->frames, options->screenshot});
}
