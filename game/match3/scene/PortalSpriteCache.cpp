// Portal colours by pair key, and the hint line's place.
#include "game/match3/scene/PortalSpriteCache.h"

namespace Pombrel::Game::Scenes
{

using Common::TeleportType;

// Hands out a colour to each portal pair, builds the matching sprite path, and works out where a
// hint line lies. A pair is known by one key: an exit uses its own tile index, an entry the index
// stored in its cell, so whichever end is asked first creates the map entry and the other finds
// it. Colours therefore depend on the order of GetPortal calls since the last Reset. The hint line
// functions keep no state.
std::string PortalSpriteCache::SpriteName(PortalColor color, bool entry)
{
    // The order must follow PortalColor, whose value is the index here: LightBlue is 6 and picks
    // the seventh word.
    static const char* const words[PortalColorCount] = {
        "Blue", "Green", "Orange", "Purple", "Red", "Yellow", "LightBlue", "DeepBlue", "DeepPurple", "Pink"};
    return std::string(Folder) + (entry ? "PassFrom" : "PassTo") + words[static_cast<int>(color)];
}

void PortalSpriteCache::Reset()
{
    m_pairs.clear();
    m_nextColor = 0;
}

bool PortalSpriteCache::GetPortal(const Common::CandyLevelTile& cell, int tileIndex, bool useTeleport1Index,
                                  Portal& out)
{
    int key = -1;
    bool entry = true;
    switch (cell.teleportType)
    {
    case TeleportType::PassFrom:
    case TeleportType::TeleportFrom:
        key = cell.teleportIndex;
        break;
    // With tileIndex 12 and teleport2Index 30, asking with true gives key 12 as an exit, and
    // asking with false gives key 30 as an entry.
    case TeleportType::TeleportFromAndTo:
        key = useTeleport1Index ? tileIndex : cell.teleport2Index;
        entry = !useTeleport1Index;
        break;
    case TeleportType::PassTo:
    case TeleportType::TeleportTo:
        key = tileIndex;
        entry = false;
        break;
    case TeleportType::None:
        return false;
    }
    auto it = m_pairs.find(key);
    if (it == m_pairs.end())
    {
        // After the tenth pair m_nextColor is 10, and 10 % 10 brings the eleventh pair back to
        // blue.
        const int color = m_nextColor % PortalColorCount;
        m_nextColor = color + 1;
        it = m_pairs.emplace(key, static_cast<PortalColor>(color)).first;
    }
    out.color = it->second;
    out.entry = entry;
    return true;
}

bool SuggestedMatchLine::Place(HintSide side, engine::Vector3& position, float& degrees)
{
    switch (side)
    {
    case HintSide::Left:
        position = {Offset, 0, 0};
        degrees = 90;
        return true;
    case HintSide::Top:
        position = {0, Offset, 0};
        degrees = 0;
        return true;
    case HintSide::Right:
        position = {-Offset, 0, 0};
        degrees = 90;
        return true;
    case HintSide::Bottom:
        position = {0, -Offset, 0};
        degrees = 0;
        return true;
    }
    return false;
}

bool SuggestedMatchLine::SideOf(int dx, int dy, HintSide& side)
{
    // A partner one column to the right gives Left, which Place puts at +0.64 on x; a partner one
    // row up (dy -1) gives Top, at +0.64 on y. The two switches must change together, or the line
    // leaves the shared edge.
    if (dx == 1 && dy == 0)
        side = HintSide::Left;
    else if (dx == -1 && dy == 0)
        side = HintSide::Right;
    else if (dx == 0 && dy == -1)
        side = HintSide::Top;
    else if (dx == 0 && dy == 1)
        side = HintSide::Bottom;
    else
        return false;
    return true;
}

} // namespace Pombrel::Game::Scenes
