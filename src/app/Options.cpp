/*
 * Reads the command line into Options, or into the text that was asked for. Declare binds each
 * option to a field, and the parse then writes to those fields through the references it was
 * given. Bad values and the library's own errors both leave as std::invalid_argument.
 */
#include "app/Options.h"

#include "engine/core/Text.h"
#include "sdk/AppInfo.h"

#include <random>

#include <CLI/CLI.hpp>

namespace app {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path.
fs::path FolderIn(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path DefaultDataDir() {
    // XDG_DATA_HOME wins over HOME. With only HOME=/home/me set, the result is
    // /home/me/.local/share/vantrelo.
    if (const fs::path data = FolderIn("XDG_DATA_HOME"); !data.empty())
        return data / "vantrelo";
    if (const fs::path home = FolderIn("HOME"); !home.empty())
        return home / ".local/share/vantrelo";
    throw std::invalid_argument("there is no home folder: name a data folder with --data-dir");
}

/// An option whose text `parse` turns into a value, or into nothing if it is bad.
template <class Value, class Parse>
void AddParsed(CLI::App& app, const std::string& name, const std::string& form, Value& value, Parse parse,
               const std::string& help) {
    // The callback runs later, inside app.parse, when AddParsed has already returned. So name,
    // form and parse are copied, while value stays a reference whose Options must outlive the
    // parse.
    const auto take = [=, &value](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed)
            throw CLI::ValidationError(name, fmt::format("expected {}, not \"{}\"", form, text));
        value = *parsed;
    };
    app.add_option_function<std::string>(name, take, help)->type_name(form);
}

std::optional<fs::path> ParseFolder(const std::string& text) {
    // A relative folder is resolved against the working directory at parse time: "saves" given in
    // /tmp becomes /tmp/saves.
    return text.empty() ? std::nullopt : std::optional(fs::absolute(text));
}

void Declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", fmt::format("{} {}", sdk::AppInfo::Name, sdk::AppInfo::VersionName()));
    AddParsed(app, "--data-dir", "FOLDER", options.dataDir, ParseFolder,
              "Where the game is saved (default: $XDG_DATA_HOME/vantrelo)");
    AddParsed(app, "--size", "WIDTHxHEIGHT", options.size, engine::PixelSize::Parse,
              "The window's size, such as 600x960");
    AddParsed(app, "--seed", "NUMBER", options.seed, engine::ParseNumber<std::uint64_t>,
              "The seed of the game's chance (default: a new one each time)");
    app.add_option("--cloud", options.boot.cloud, "Where levels come from: a folder, an address or \"off\"")
        ->type_name("WHERE");
    app.add_option("--scene", options.boot.scene, "A test scene to open instead of the game")
        ->type_name("NAME");
}

} // namespace

std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
    CLI::App app("Vantrelo: throw the hook and pull up the treasure.", "vantrelo");
    // --seed can replace the random seed, but no option touches testerTerminal, so it is on for
    // every start from the command line.
    Options options{.seed = std::random_device()(), .boot = {.testerTerminal = true}};
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help and version requests are ParseErrors too in CLI11, so their handlers must stay
        // ahead of the general one.
        return app.help();
    } catch (const CLI::CallForVersion&) {
        return app.version() + '\n';
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }
    // The default is looked up only when needed, so a machine without a home folder can still
    // start with --data-dir.
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir();
    return options;
}

} // namespace app
