/*
 * Lets a tester drive the game by typing lines. In each Mail phase ReadInput takes the completed
 * lines and hands them to Type, which splits them at the first tab and passes both parts to the
 * sender given to Show. Commands that were never added are sent too, after a warning.
 */
#include "sdk/phone/TesterScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Text.h"

namespace sdk {

using namespace engine;

TesterScreen& TesterScreen::Current() {
    return Singleton<TesterScreen>();
}

TesterScreen::TesterScreen() {
    Engine::Current().On(Phase::Mail, [this] { ReadInput(); });
}

void TesterScreen::Show(std::string_view title, Sender send) {
    _send = std::move(send);
    Log::Info("[Tester] {}. Type a command, a tab and its argument.", title);
}

void TesterScreen::AddCommand(const std::string& name, const std::string& description,
                              const std::string& sample) {
    _commands.insert(name);
    Log::Info("[Tester]   {:<20} {}{}", name, description,
              sample.empty() ? "" : " (for example " + sample + ")");
}

void TesterScreen::Type(std::string_view line) {
    if (!_send)
        return;
    const std::size_t tab = line.find('\t');
    // "add", a tab and "5" give the command "add" and the argument "5"; without a tab the whole
    // line is the command.
    const std::string_view command = Trim(line.substr(0, tab));
    if (!command.empty() && !_commands.contains(command))
        Log::Warning("[Tester] \"{}\" is not a listed command", command);
    _send(command, tab == line.npos ? "" : Trim(line.substr(tab + 1)));
}

void TesterScreen::ReadInput() {
    // Redirected input is there from the start, long before the game listens for it.
    if (!_input || !_send || _commands.empty())
        return;
    for (const std::string& line : _input->TakeLines())
        Type(line);
}

} // namespace sdk
