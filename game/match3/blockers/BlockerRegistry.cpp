// The game's blocker table.
#include "game/match3/blockers/BlockerRegistry.h"

#include <string>

#include "engine/core/Log.h"
#include "game/match3/blockers/CottonKind.h"
#include "game/match3/blockers/FloorKind.h"
#include "game/match3/blockers/IceKind.h"
#include "game/match3/blockers/LawnKind.h"
#include "game/match3/blockers/MonsterKind.h"
#include "game/match3/blockers/VineKind.h"

namespace Pombrel::Game::Common
{

const BlockerRegistry& BlockerRegistry::Instance()
{
    static const BlockerRegistry registry = []
    {
        BlockerRegistry table;
        // Every kind the board knows, one line each; a kind's rules live in its own file.
        table.Register<IceKind>(ElementType::Ice);
        table.Register<IceKind>(ElementType::Ice2);
        table.Register<IceKind>(ElementType::Ice3);
        table.Register<LawnKind>(ElementType::Lawn);
        table.Register<LawnKind>(ElementType::Lawn2);
        table.Register<CottonKind>();
        table.Register<FloorKind>();
        table.Register<VineKind>(CoverType::Vine);
        table.Register<VineKind>(CoverType::Vine2);
        table.Register<MonsterKind>();
        return table;
    }();
    return registry;
}

bool BlockerRegistry::Register(std::unique_ptr<BlockerKind> kind)
{
    if (!kind) return false;
    const BlockerType type = kind->Type();
    if (type.type < 0)
    {
        engine::Log::Error("BlockerRegistry: a kind with the negative type " + std::to_string(type.type));
        return false;
    }
    auto& list = m_kinds[static_cast<std::size_t>(type.family)];
    const auto at = static_cast<std::size_t>(type.type);
    if (at < list.size() && list[at])
    {
        static constexpr const char* families[] = {"element", "cover", "special block", "movable block"};
        engine::Log::Error(std::string("BlockerRegistry: ") +
                           families[static_cast<std::size_t>(type.family)] + " type " +
                           std::to_string(type.type) + " already has a kind; the second one is refused");
        return false;
    }
    if (at >= list.size()) list.resize(at + 1);
    list[at] = std::move(kind);
    return true;
}

std::size_t BlockerRegistry::Size() const
{
    std::size_t count = 0;
    for (const auto& list : m_kinds)
        for (const auto& kind : list)
            if (kind) ++count;
    return count;
}

} // namespace Pombrel::Game::Common
