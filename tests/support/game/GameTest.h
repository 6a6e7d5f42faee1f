#pragma once

#include "driver/Driver.h"
#include "support/EngineTest.h"

namespace support {

/// The saved games under tests/data/saves.
enum class Save { None, Fresh, Veteran };

/// The whole game under the driver, on a temporary data folder. A command that does not hold throws, which
/// ends the test with the driver's message. The test also fails if an exception reaches the main loop and
/// is not claimed with `TakeExceptions`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Copies a saved game into the data folder, to be changed before `Start`.
    void CopySave(Save save);
    /// Boots the game with `options`. No frame has run when it returns.
    void Start(Save save = Save::None);
    /// Ends the game in order. The next start carries on its wall clock.
    void Quit();
    /// The same without warning.
    void Kill();
    void Restart();
    void KillAndRestart();

    /// Runs driver commands, one a line, and returns what they print. `kill` is `Kill`.
    std::string Play(std::string_view script);
    /// Only while the game is running.
    tools::Driver& Drive() { return _driver.value(); }
    /// Taps the widget's middle at once, as a player does who does not wait for it to take the tap.
    void TapNow(std::string_view path);

    /// The first `T` on or below the active object with this path.
    template <class T>
    T& ComponentAt(std::string_view path) {
        return *Drive().Get(path).GetInChildren<T>();
    }

    bool Logged(std::string_view part) const;
    /// How many sound sources play one of these clips.
    static int PlayingSounds(std::initializer_list<std::string_view> clips);
    const std::vector<std::string>& OpenedUrls() { return Drive().OpenedUrls(); }
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

    TemporaryFolder dataDir;
    /// For the next start: seed, size, scene, cloud and `beforeBoot`. The epoch is 2025-06-02 12:00 UTC.
    tools::DriverOptions options;
    /// Of every run so far.
    std::vector<std::string> log;

private:
    std::vector<std::string> _exceptions;
    std::optional<tools::Driver> _driver;
};

} // namespace support
