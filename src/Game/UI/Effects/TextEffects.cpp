/*
 * Changes a label over time: a number counts up, a text grows by whole code points, or all its
 * characters are laid out at once and fade in one by one. Each setter stops its running routine
 * before starting another, so two do not write to the same label. Signals fire along the way for
 * whoever accompanies the effect.
 */
#include "Game/UI/Effects/TextEffects.h"

#include "Game/Configs/GameConfigs.h"
#include "engine/core/Text.h"

namespace Game {

void NumberCounting::Counting(int from, int to) {
    _coroutine.Stop();
    _coroutine = StartRoutine(Count(from, to));
}

Routine NumberCounting::Count(int from, int to) {
    // In 64 bits, neither the difference of two far-apart ints nor a step past the largest int can
    // overflow. The minimum of 1 keeps small differences moving; a target below the start skips
    // the loop and is shown at once.
    const std::int64_t step = std::max<std::int64_t>((std::int64_t{to} - from) / Effects::MoneyJumpStep, 1);
    for (std::int64_t value = from + step; value <= to; value += step) {
        txt->SetText(std::to_string(value));
        onCount.Emit();
        co_await NextFrame();
    }
    // The division drops a remainder, so the loop may stop short of the target.
    txt->SetText(std::to_string(to));
}

void TypingBase::FitBox() const {
    // Keeps the width and lets the height grow from minY: with minY 60, a text 45 high still gets
    // 60.
    if (resizeRect)
        resizeRect->SetSize({resizeRect->Size().x, std::max(minY, txt->PreferredHeight())});
}

void TextTyping::SetText(std::string text) {
    // Type holds a view into _fullText, so it must be stopped before the string is replaced.
    _coroutine.Stop();
    txt->SetText("");
    _fullText = std::move(text);
    _coroutine = StartRoutine(Type());
}

void TextTyping::ApplyText(std::string_view text) {
    txt->SetText(text);
    FitBox();
    wordEvent.Emit();
}

Routine TextTyping::Type() {
    for (std::string_view rest = _fullText; !rest.empty();) {
        // At least one code point is taken each round, or a setting of 0 would loop forever on the
        // same text.
        for (int taken = 0; taken < std::max(characterPerFrame, 1) && !rest.empty(); ++taken)
            TakeCodePoint(rest);
        ApplyText(std::string_view(_fullText).substr(0, _fullText.size() - rest.size()));
        // Here typingSpeed is a wait in seconds, so a larger value is slower. In
        // TextTypingV2::Advance it multiplies the fade, and a larger value is faster.
        co_await (typingSpeed <= 0.001f ? NextFrame() : Delay(typingSpeed));
    }
}

void TextTypingV2::SetText(std::string_view text) {
    _coroutine.Stop();
    _characters.clear();
    _charactersDelay.clear();
    for (const std::string_view bytes : SplitCodePoints(text)) {
        _charactersDelay.push_back(characterDuration * static_cast<float>(_characters.size()));
        _characters.emplace_back(bytes);
    }
    _charactersAlpha.assign(_characters.size(), 0);
    // Four characters count as a word. Forty at 0.05 seconds apart have a last delay of 1.95, so
    // wordEvent comes about every 0.195 seconds. Under four characters the interval is infinite
    // and no event fires.
    _wordCount = _characters.size() / 4;
    _maxTimeForEachWord = _wordCount == 0 ? std::numeric_limits<float>::infinity()
                                          : _charactersDelay.back() / static_cast<float>(_wordCount);
    // The whole text goes in at alpha 0, so it has its full layout before the first character is
    // seen.
    ApplyCharacters();
    _coroutine = StartRoutine(FadeIn());
}

void TextTypingV2::ApplyCharacters() const {
    std::string tagged;
    for (std::size_t i = 0; i < _characters.size(); ++i)
        fmt::format_to(std::back_inserter(tagged), "<color={}>{}</color>",
                       ColorToHex(_originTextColor.WithAlpha(_charactersAlpha[i])), _characters[i]);
    txt->SetText(tagged);
}

std::string TextTypingV2::ColorToHex(Color color) {
    // Clamping keeps each channel to two hex digits; 0.5 becomes 80.
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

Routine TextTypingV2::FadeIn() {
    co_await NextFrame();
    ResizeTextBox();
    for (bool done = _characters.empty(); !done;) {
        done = std::ranges::all_of(_charactersAlpha, [](float alpha) { return alpha >= 1; });
        Advance(Time::Delta());
        co_await NextFrame();
    }
}

void TextTypingV2::Advance(float seconds) {
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        // A character first uses up its delay and starts to fade on a later call. At typingSpeed 4
        // it then takes a quarter of a second.
        if (_charactersDelay[i] > 0)
            _charactersDelay[i] -= seconds;
        else
            _charactersAlpha[i] = std::min(_charactersAlpha[i] + seconds * typingSpeed, 1.f);
    }
    ApplyCharacters();

    _wordTime += seconds;
    if (_wordTime >= _maxTimeForEachWord) {
        _wordTime = 0;
        wordEvent.Emit();
    }
}

} // namespace Game
