/*
 * Turns the command line into driver options, runs the script on a driver and maps the outcome to
 * an exit code. Parsing writes straight into the options, and only then is the data folder made
 * and locked and the game started. An unreadable script or an unusable folder is raised as a
 * UsageError, so that it counts as bad usage and not as a failed command.
 */
#include "driver/CommandLine.h"

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/storage/FolderLock.h"
#include "engine/window/Picture.h"

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

namespace tools {
namespace {

constexpr int Held = 0, Failed = 1, BadUsage = 2;
/// The year 2200, well short of where the wall clock overflows.
constexpr std::int64_t MaxEpoch = 7'258'118'400;

// Runs during parsing. A ValidationError is a ParseError, so a bad size ends as bad usage.
void SetSize(DriverOptions& options, const std::string& text) {
    const auto size = engine::PixelSize::Parse(text);
    if (!size)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 600x960");
    options.width = size->width;
    options.height = size->height;
}

// The app keeps references to `options` and `script`, so both must outlive the parsing. An option
// that is not given leaves its field as it was.
void DeclareOptions(CLI::App& app, DriverOptions& options, std::string& script) {
    const auto setEpoch = [&](std::int64_t seconds) {
        options.epoch = engine::WallTime(std::chrono::seconds(seconds));
    };
    app.add_option("--data-dir", options.dataDir, "The folder of the saved game")
        ->required()
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the game's chance, and of the monkey's")
        ->type_name("N");
    app.add_option_function<std::int64_t>("--epoch", setEpoch, "The wall clock at the start, in Unix seconds")
        ->check(CLI::Range(std::int64_t{0}, MaxEpoch))
        ->type_name("SECONDS");
    app.add_option_function<std::string>("--size", std::bind_front(SetSize, std::ref(options)),
                                         "The screen, as WIDTHxHEIGHT")
        ->type_name("WxH");
    app.add_option("--cloud", options.boot.cloud, "The cloud: a folder, an address or \"off\"")
        ->type_name("WHERE");
    app.add_option("--scene", options.boot.scene, "A test scene to open instead of the game")
        ->type_name("NAME");
    app.add_flag_callback(
        "--no-await-disk", [&] { options.awaitDisk = false; },
        "Write the files as the window does, without waiting for the disk; runs no longer repeat exactly");
    app.add_option("script", script, "A file of commands, or - for standard input")
        ->required()
        ->type_name("SCRIPT");
}

void Drive(const DriverOptions& options, const std::string& script) {
    std::ifstream file;
    if (script != "-")
        file.open(script);
    // A directory needs its own test, since opening one as a file can succeed.
    if (script != "-" && (!file || std::filesystem::is_directory(script)))
        throw UsageError("Cannot read " + script);
    std::error_code error;
    // The result is also false when the folder already exists, so only the error code tells of a
    // failure.
    if (std::filesystem::create_directories(options.dataDir, error); error)
        throw UsageError(fmt::format("Cannot create {}: {}", options.dataDir.string(), error.message()));

    // Declared before the driver, the lock is destroyed after it and so covers its whole life.
    const engine::FolderLock lock(options.dataDir);
    Driver driver(options);
    // A kill ends the process on the spot: no destructor runs and Quit is not called, so the game
    // gets no chance to tidy up.
    if (RunScript(driver, script == "-" ? std::cin : file, std::cout) == ScriptEnd::Killed)
        std::_Exit(Held);
    driver.Quit();
}

} // namespace

int RunDriveProgram(int argc, const char* const* argv) {
    CLI::App app("Plays Vantrelo from a script, without a window, as fast as it can.", "vantrelo-drive");
    DriverOptions options;
    std::string script;
    DeclareOptions(app, options, script);
    try {
        app.parse(argc, argv);
        Drive(options, script);
        return Held;
    } catch (const CLI::ParseError& error) {
        // Must come before the general handler, as a ParseError is a std::exception too. Asking
        // for help also arrives here, with exit code 0.
        return app.exit(error) == 0 ? Held : BadUsage;
    } catch (const std::exception& error) {
        std::cerr << "vantrelo-drive: " << error.what() << '\n';
        return dynamic_cast<const UsageError*>(&error) ? BadUsage : Failed;
    }
}

} // namespace tools
