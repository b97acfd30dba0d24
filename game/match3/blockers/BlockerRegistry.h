// The blocker table: every kind of blocker the game has, found by its type. Adding a kind adds its file and
// one line to the table; the board itself has no branch per kind.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/match3/blockers/BlockerKind.h"

namespace Pombrel::Game::Common
{

class BlockerRegistry
{
public:
    // The game's table, filled once with every built-in kind.
    static const BlockerRegistry& Instance();

    // Enters a kind under its type. A second kind for a type already taken is refused and logged, so
    // two files cannot fight over one type unseen.
    bool Register(std::unique_ptr<BlockerKind> kind);
    template <typename Kind, typename... Args> bool Register(Args&&... args)
    {
        return Register(std::make_unique<Kind>(std::forward<Args>(args)...));
    }

    // The kind of a type, or nothing (a type without a kind, or "None").
    const BlockerKind* Find(BlockerType type) const
    {
        const auto& list = m_kinds[static_cast<std::size_t>(type.family)];
        return type.type >= 0 && type.type < static_cast<int>(list.size())
                   ? list[static_cast<std::size_t>(type.type)].get()
                   : nullptr;
    }
    std::size_t Size() const;
    // Every kind, family by family in type order.
    template <typename F> void ForEach(F&& visit) const
    {
        for (const auto& list : m_kinds)
            for (const auto& kind : list)
                if (kind) visit(*kind);
    }

private:
    std::array<std::vector<std::unique_ptr<BlockerKind>>, BlockerFamilyCount> m_kinds;
};

} // namespace Pombrel::Game::Common
