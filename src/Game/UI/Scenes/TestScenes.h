/*
 * Holds small components that each pass their public fields, or a fixed sound, to one effect or
 * service. Their methods take no arguments, so what is tried is set in the fields beforehand. They
 * share no state with each other.
 */
#pragma once

#include "Game/Manager/IManagerSound.h"
#include "Game/UI/Effects/Blips.h"
#include "Game/UI/Effects/TextEffects.h"
#include "engine/render/Renderer.h"
#include "framework/ServiceLocator.h"

// Each lets a developer try one effect, in a scene of its own that `--scene` opens.
namespace Game {

class SceneTest final : public Component {
public:
    Ref<NumberCounting> numberCounting;
    int from = 0;
    int to = 1000;

    // Counts between the two fields as they stand at the call, by default from 0 to 1000.
    void StartCounting() { numberCounting->Counting(from, to); }
};

class TestAnimation final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// The dash's seconds, and how far it goes in x and in y.
    float value1 = 1;
    // Offsets from where the object stands, not a target: from (3, 4) the defaults lead to (13,
    // 14).
    float value2 = 10;
    float value3 = 10;

    void Test();
};

class TestAudio final : public Component {
public:
    // Music and effects take different calls of the sound service: the first two methods start
    // music, `StopMusic` ends it, and the rest play single effects.
    void LevelBg() { _managerSound->PlayMusic(AudioFileName::LevelBg); }
    void MenuBg() { _managerSound->PlayMusic(AudioFileName::MenuBg); }
    void StopMusic() { _managerSound->StopMusic(); }

    void CutScene() { _managerSound->PlaySfx(AudioFileName::CutScene); }
    void CutScene2() { _managerSound->PlaySfx(AudioFileName::CutScene2); }
    void Dig() { _managerSound->PlaySfx(AudioFileName::Dig); }
    void Explosive() { _managerSound->PlaySfx(AudioFileName::Explosive); }
    void HighValue() { _managerSound->PlaySfx(AudioFileName::HighValue); }
    void Last10S() { _managerSound->PlaySfx(AudioFileName::Last10S); }
    void LowValue() { _managerSound->PlaySfx(AudioFileName::LowValue); }
    void NormalValue() { _managerSound->PlaySfx(AudioFileName::NormalValue); }
    void PrizeSpin() { _managerSound->PlaySfx(AudioFileName::PrizeSpin); }
    void PullOrg() { _managerSound->PlaySfx(AudioFileName::PullOrg); }
    void Pull() { _managerSound->PlaySfx(AudioFileName::Pull); }
    void Score1() { _managerSound->PlaySfx(AudioFileName::Score1); }
    void Score2() { _managerSound->PlaySfx(AudioFileName::Score2); }
    void Sound197() { _managerSound->PlaySfx(AudioFileName::Sound197); }

protected:
    // The methods above go through `_managerSound`, so none of them may be called before this has
    // run.
    void OnCreate() override { ResolveInjection(*this); }

private:
    Inject<IManagerSound> _managerSound;
};

class TestAudioTalking final : public Component {
public:
    Ref<AudioTalking> audioTalking;
    /// There is one blip for each of its words, `delay` seconds apart.
    std::string text;
    float delay = 0;

    // Starts the blips from the first word again, even if an earlier row is still playing.
    void Test();

private:
    Routine Talk();

    // Kept between calls so that `Test` can stop the row it started before.
    RoutineHandle _run;
};

class TestTextTypingV2 final : public Component {
public:
    Ref<TextTypingV2> textTypingV2;
    std::string content;

    void Test() { textTypingV2->SetText(content); }
};

} // namespace Game
