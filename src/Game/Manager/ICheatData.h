#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

/// What a tester's forced difficulty leaves for level loading. It is never saved.
class ICheatData {
public:
    static constexpr ServiceAttribute Service{"ICheatData"};
    virtual ~ICheatData() = default;

    /// From now on a difficulty without layouts gives no layout, rather than a random one.
    virtual void DontRandomIfNull() = 0;
    virtual bool IsNotLoadRandom() const = 0;
    /// 0 while none is forced.
    virtual int Difficult() const = 0;
    virtual void SetDifficult(int difficult) = 0;
};

class DefaultCheatData final : public ICheatData {
public:
    void DontRandomIfNull() override { _notLoadRandom = true; }
    bool IsNotLoadRandom() const override { return _notLoadRandom; }
    int Difficult() const override { return _difficult; }
    void SetDifficult(int difficult) override { _difficult = difficult; }

private:
    bool _notLoadRandom = false;
    int _difficult = 0;
};

} // namespace Game
