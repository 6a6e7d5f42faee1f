#include "support/game/GameTest.h"

#include "driver/Script.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"

#include <sstream>

namespace support {
namespace {

constexpr std::size_t LinesShownOnFailure = 40;

} // namespace

GameTest::GameTest() {
    options.dataDir = dataDir.Path();
    options.epoch = engine::WallTime(std::chrono::seconds(1'748'865'600));
    options.log = [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); };
    options.onException = [this](const std::string& message) { _exceptions.push_back(message); };
}

GameTest::~GameTest() {
    _driver.reset();
    EXPECT_THAT(_exceptions, testing::IsEmpty()) << "Exceptions reached the main loop";
    if (HasFailure())
        for (const std::string& line : std::span(log).last(std::min(log.size(), LinesShownOnFailure)))
            fmt::print(stderr, "log: {}\n", line);
}

void GameTest::CopySave(Save save) {
    using enum std::filesystem::copy_options;
    if (save != Save::None)
        std::filesystem::copy(TestData(save == Save::Fresh ? "saves/fresh" : "saves/veteran"), dataDir.Path(),
                              recursive | overwrite_existing);
}

void GameTest::Start(Save save) {
    CopySave(save);
    _driver.emplace(options);
}

void GameTest::Quit() {
    Drive().Quit();
    Kill();
}

void GameTest::Kill() {
    options.epoch = Drive().WallClock();
    _driver.reset();
}

void GameTest::Restart() {
    Quit();
    Start();
}

void GameTest::KillAndRestart() {
    Kill();
    Start();
}

std::string GameTest::Play(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    if (tools::RunScript(Drive(), in, out) == tools::ScriptEnd::Killed)
        Kill();
    return out.str();
}

void GameTest::TapNow(std::string_view path) {
    Drive().TapPoint(engine::RectTransform::Of(Drive().Get(path)).ScreenRect().Center());
}

bool GameTest::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != line.npos; });
}

int GameTest::PlayingSounds(std::initializer_list<std::string_view> clips) {
    std::vector<engine::AudioClip> wanted;
    for (const std::string_view clip : clips)
        wanted.emplace_back(clip);
    const auto sources = engine::Scenes::PersistentRoot().GetAllInChildren<engine::AudioSource>();
    return static_cast<int>(
        std::ranges::count_if(sources, [&](const engine::Ref<engine::AudioSource>& source) {
            return source->IsPlaying() && std::ranges::count(wanted, source->clip) > 0;
        }));
}

} // namespace support
