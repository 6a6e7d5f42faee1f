#include "Game/UI/Effects/TextEffects.h"

#include "Game/Configs/GameConfigs.h"
#include "engine/core/Text.h"

namespace Game {

void NumberCounting::Counting(int from, int to) {
    _coroutine.Stop();
    _coroutine = StartRoutine(Count(from, to));
}

Routine NumberCounting::Count(int from, int to) {
    const std::int64_t step = std::max<std::int64_t>((std::int64_t{to} - from) / Effects::MoneyJumpStep, 1);
    for (std::int64_t value = from + step; value <= to; value += step) {
        txt->SetText(std::to_string(value));
        onCount.Emit();
        co_await NextFrame();
    }
    txt->SetText(std::to_string(to));
}

void TypingBase::FitBox() const {
    if (resizeRect)
        resizeRect->SetSize({resizeRect->Size().x, std::max(minY, txt->PreferredHeight())});
}

void TextTyping::SetText(std::string text) {
    _coroutine.Stop();
    txt->SetText("");
    _coroutine = StartRoutine(Type(std::move(text)));
}

void TextTyping::ApplyText(std::string_view text) {
    txt->SetText(text);
    FitBox();
    wordEvent.Emit();
}

Routine TextTyping::Type(std::string fullText) {
    for (std::string_view rest = fullText; !rest.empty();) {
        for (int taken = 0; taken < std::max(characterPerFrame, 1) && !rest.empty(); ++taken)
            TakeCodePoint(rest);
        ApplyText(std::string_view(fullText).substr(0, fullText.size() - rest.size()));
        co_await (typingSpeed <= 0.001f ? NextFrame() : Delay(typingSpeed));
    }
}

void TextTypingV2::SetText(std::string_view text) {
    _coroutine.Stop();
    _characters.clear();
    for (const std::string_view bytes : SplitCodePoints(text))
        _characters.push_back(
            {std::string(bytes), characterDuration * static_cast<float>(_characters.size())});

    const std::size_t wordCount = _characters.size() / 4;
    _maxTimeForEachWord = wordCount == 0 ? std::numeric_limits<float>::infinity()
                                         : _characters.back().delay / static_cast<float>(wordCount);
    ApplyCharacters();
    _coroutine = StartRoutine(FadeIn());
}

void TextTypingV2::ApplyCharacters() const {
    std::string tagged;
    for (const Letter& letter : _characters)
        fmt::format_to(std::back_inserter(tagged), "<color={}>{}</color>",
                       ColorToHex(_originTextColor.WithAlpha(letter.alpha)), letter.bytes);
    txt->SetText(tagged);
}

std::string TextTypingV2::ColorToHex(Color color) {
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

Routine TextTypingV2::FadeIn() {
    co_await NextFrame();
    ResizeTextBox();
    for (bool done = _characters.empty(); !done;) {
        done = std::ranges::all_of(_characters, [](const Letter& letter) { return letter.alpha >= 1; });
        Advance(Time::Delta());
        co_await NextFrame();
    }
}

void TextTypingV2::Advance(float seconds) {
    for (Letter& letter : _characters) {
        if (letter.delay > 0)
            letter.delay -= seconds;
        else
            letter.alpha = std::min(letter.alpha + seconds * typingSpeed, 1.f);
    }
    ApplyCharacters();

    _wordTime += seconds;
    if (_wordTime >= _maxTimeForEachWord) {
        _wordTime = 0;
        wordEvent.Emit();
    }
}

} // namespace Game
