#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Game {

/// Rolls the number on a label up, in about half a second.
class NumberCounting : public Component {
public:
    Ref<Label> txt;
    Signal<> onCount;

    void Counting(int from, int to);

private:
    Routine Count(int from, int to);

    RoutineHandle _coroutine;
};

/// What the two ways of typing share. A character is a code point.
class TypingBase : public Component {
public:
    Ref<Label> txt;
    /// Optional: a box that keeps its width and grows as high as the text, from `minY` on.
    Ref<RectTransform> resizeRect;
    float minY = 125;
    /// The rhythm of the typing, for a sound.
    Signal<> wordEvent;

protected:
    void FitBox() const;

    RoutineHandle _coroutine;
};

/// Types a text out, a few characters at a time.
class TextTyping : public TypingBase {
public:
    /// Seconds between two chunks; next to nothing means a frame.
    float typingSpeed = 0.1f;
    int characterPerFrame = 1;

    void SetText(std::string text);
    void ApplyText(std::string_view text);
    void TestResize() const { FitBox(); }

private:
    Routine Type();

    std::string _fullText;
};

/// Fades the characters of a text in, one after the other. No word jumps to the next line on the way.
class TextTypingV2 : public TypingBase {
public:
    /// Opacity gained in a second.
    float typingSpeed = 10;
    /// Seconds by which each character starts after the one before.
    float characterDuration = 0.01f;

    /// An empty text clears the label.
    void SetText(std::string_view text);
    void ApplyCharacters() const;
    void ResizeTextBox() const { FitBox(); }
    /// "#RRGGBBAA"
    static std::string ColorToHex(Color color);

protected:
    void OnCreate() override { _originTextColor = txt->color; }

private:
    Routine FadeIn();
    void Advance(float seconds);

    Color _originTextColor;
    /// The bytes of each character, its opacity, and the seconds that it still waits.
    std::vector<std::string> _characters;
    std::vector<float> _charactersAlpha;
    std::vector<float> _charactersDelay;
    std::size_t _wordCount = 0;
    float _maxTimeForEachWord = 0;
    float _wordTime = 0;
};

} // namespace Game
