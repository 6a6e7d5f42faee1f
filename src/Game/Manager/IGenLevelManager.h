#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

struct ItemDataLevel;

/// Decides which layout the coming level plays: one from the cloud, or else a shipped one.
class IGenLevelManager : public IService {
public:
    static constexpr ServiceAttribute Service{"IGenLevelManager"};

    /// The x of the level's sides before it is fitted to the screen; 0 until there has been a level.
    virtual float GetBoundLeft() = 0;
    virtual float GetBoundRight() = 0;

    /// Gives the cloud 1.5 s to deliver a layout. It never fails.
    virtual Task<> LoadDesignLevel(int level, int difficulty) = 0;
    /// Null if there is no layout at all. Good until the next load.
    virtual const ItemDataLevel* GetDesignLevel(int level, int difficulty) = 0;
    virtual int GetDifficult() = 0;
};

} // namespace Game
