/*
 * Takes the program from command line to exit code: the arguments become either options to play
 * with or a text to print, and an exception ends as one line on standard error.
 */
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/storage/FolderLock.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "sdk/AppInfo.h"

#include <iostream>

namespace {

constexpr int Failed = 1, BadUsage = 2;

std::filesystem::path FindAssets() {
    const std::filesystem::path folder = engine::DefaultAssetDir();
    if (!is_directory(folder / "atlases"))
        throw std::runtime_error("the game's assets are missing from " + folder.string());
    return folder;
}

void Play(const app::Options& options) {
    engine::CatchQuitSignals();
    const std::filesystem::path assets = FindAssets();
    // Locals are destroyed in reverse order, so the window goes first, then the engine, and the
    // folder stays locked until both are gone.
    const engine::FolderLock lock(options.dataDir);
    engine::Engine game({.assetDir = assets,
                         .dataDir = options.dataDir,
                         .seed = options.seed,
                         .openUrl = engine::OpenUrlOnDesktop});
    // Boot works on the current engine, so `game` must exist by now.
    app::Boot(options.boot);
    engine::Window window(sdk::AppInfo::Name, options.size);
    engine::RunMainLoop(window);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto request = app::ParseOptions(argc, argv);
        if (const auto* options = std::get_if<app::Options>(&request))
            Play(*options);
        else
            std::cout << std::get<std::string>(request);
    } catch (const std::exception& error) {
        std::cerr << "vantrelo: " << error.what() << '\n';
        // A bad option reaches this point as invalid_argument and exits with 2; missing assets are
        // a runtime_error and exit with 1.
        return dynamic_cast<const std::invalid_argument*>(&error) ? BadUsage : Failed;
    }
}
