// A board held by work that outlives a frame (a routine, a delayed call, a flyer): it reads false once the
// scene behind the board is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Pombrel::Game::Scenes
{

class Board;

class BoardRef
{
public:
    BoardRef() = default;
    BoardRef(Board* board);
    explicit operator bool() const { return static_cast<bool>(m_owner); }
    Board* Get() const { return m_owner ? m_board : nullptr; }
    Board* operator->() const { return Get(); }
    Board& operator*() const { return *m_board; }

private:
    engine::Ref<engine::Component> m_owner;
    Board* m_board = nullptr;
};

} // namespace Pombrel::Game::Scenes
