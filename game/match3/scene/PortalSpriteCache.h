// The colours of a level's portals: each entry and its exit share one of ten colours, handed out in turn,
// so the player sees which portals belong together; and the line under a move hint.
#pragma once

#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/scene2d/Sprite.h"
#include "game/match3/model/CandyLevelTile.h"

namespace Pombrel::Game::Scenes
{

enum class PortalColor : int
{
    Blue,
    Green,
    Orange,
    Purple,
    Red,
    Yellow,
    LightBlue,
    DeepBlue,
    DeepPurple,
    Pink
};
inline constexpr int PortalColorCount = 10;

class PortalSpriteCache
{
public:
    static constexpr const char* Folder = "CandyGame/TeleportColor/";

    // The sprite resources path of a colour's entry ("PassFrom") or exit ("PassTo").
    static std::string SpriteName(PortalColor color, bool entry);
    // Every pair starts again from blue (a new board).
    void Reset();
    // The colour of a teleport cell's pair (a new pair takes the next colour), and whether the cell
    // shows the pair's entry; nothing for a cell that is no portal. A cell that is both an exit and an
    // entry is asked once for each (`useTeleport1Index`: its exit).
    struct Portal
    {
        PortalColor color = PortalColor::Blue;
        bool entry = true;
    };
    bool GetPortal(const Common::CandyLevelTile& levelTile, int tileIndex, bool useTeleport1Index,
                   Portal& out);

private:
    std::unordered_map<int, PortalColor> m_pairs;
    int m_nextColor = 0;
};

// Where the hint's line lies: on the edge a hinted cell shares with its partner in the swap. The line's
// place and turn follow from the side (below); `SideOf` gives the side for a partner one cell away.
enum class HintSide : int
{
    Left,
    Top,
    Right,
    Bottom
};

struct SuggestedMatchLine
{
    static constexpr float Offset = 0.64f;
    // The line's local position from the hinted cell and its turn about the view axis.
    static bool Place(HintSide side, engine::Vector3& position, float& degrees);
    // The side for a partner `dx` columns right and `dy` rows down (board rows run downwards, the view's
    // y upwards); false unless the partner is an orthogonal neighbour.
    static bool SideOf(int dx, int dy, HintSide& side);
};

} // namespace Pombrel::Game::Scenes
