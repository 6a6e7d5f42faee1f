#include "driver/Driver.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"
#include "framework/IDataManager.h"
#include "sdk/phone/TesterScreen.h"
#include "tester/Obfuscate.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr std::size_t MostLines = 8;

/// The whole game on a tester's device, from its first launch into the first level, for the whole run.
tools::Driver& Game() {
    // Declared first, so that it is removed once the game is gone.
    static const struct Folder {
        std::filesystem::path path = [] {
            std::string pattern = std::filesystem::temp_directory_path() / "vantrelo-fuzz-XXXXXX";
            if (!mkdtemp(pattern.data()))
                std::abort();
            return pattern;
        }();
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    static tools::Driver& driver = []() -> tools::Driver& {
        tools::DriverOptions options{.dataDir = folder.path};
        options.beforeBoot = [] {
            Kestrune::JsonDataManager().Set(Kestrune::Encryption::Obfuscate("is_validated_device"), true);
        };
        options.log = [](engine::LogLevel, std::string_view) {};
        options.onException = [](const std::string& message) {
            std::cerr << "An exception reached the main loop: " << message << '\n';
            std::abort();
        };
        static tools::Driver game(std::move(options));
        game.Until("SceneGame");
        return game;
    }();
    return driver;
}

} // namespace

/// Whatever a tester types, one command a line, ends no frame with an exception or a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tools::Driver& game = Game();
    const std::vector<std::string_view> lines =
        engine::Split({reinterpret_cast<const char*>(data), size}, '\n');
    for (const std::string_view line : lines | std::views::take(MostLines)) {
        sdk::TesterScreen::Current().Type(line);
        game.RunFrames(2);
    }
    return 0;
}
