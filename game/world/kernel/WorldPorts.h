// What the world asks of the features around it that it cannot include, each a narrow port served by the
// feature that knows the answer and handed to the world as start-up builds it. A world without a port (a
// test's) skips what the port would do.
#pragma once

#include <functional>

#include "game/world/kernel/PictureStory.h"

namespace Quindle
{

// The puzzle: the level the player is at, and whether it is offered at all.
class PuzzlePort
{
public:
    virtual ~PuzzlePort() = default;
    // The match-3 level the player is at (the next to play).
    virtual int CurrentLevel() const = 0;
    // Whether the puzzle is offered at all (the A/B switch); without it the price floors wait for no puzzle.
    virtual bool Offered() const { return true; }
};

// The stories the level tells as it is entered. Each runs `then` when it ends and answers false when it
// opened nothing (the caller then goes on at once).
class StoryPort
{
public:
    virtual ~StoryPort() = default;
    // A story or dialog form by its id.
    virtual bool OpenStory(int formId, std::function<void()> then) = 0;
    // A conversation story by its scene (1 a new player's first start, 2 the floors' welcome).
    virtual bool OpenConversation(int storyType, std::function<void()> then) = 0;
    // A picture story, its pages of picture names; `then` runs when its last page is left.
    virtual bool OpenPictureStory(PictureStory::Pages pages, std::function<void()> then) = 0;
};

} // namespace Quindle
