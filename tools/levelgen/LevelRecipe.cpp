// Turning recipes into levels: board shape, generators, colours, ice and goals.
#include "LevelRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

#include "PortalLayout.h"

namespace levelgen
{

using namespace Pombrel::Game::Common;

// Parse accepts a blocker only if its name is in this list, and PlaceBlockers compares against the
// same strings, so a new kind has to be added in both. A name listed here without a branch there
// would take a cell on the board and leave its candy as it was. The static inside the function is
// built on the first call and shared from then on.
const std::vector<std::string>& LevelRecipe::BlockerKinds()
{
    static const std::vector<std::string> kinds{
        "snow1", "snow2",    "snow3",   "statue1", "statue2", "statue3",  "stone",   "box1",
        "box2",  "box3",     "camera",  "bones",   "bag",     "shoes",    "phono",   "cloud",
        "maker", "vase",     "pearl",   "cushion", "juice",   "snowball", "jewel",   "ice2",
        "ice3",  "lawn1",    "lawn2",   "cotton",  "vine1",   "vine2",    "monster", "safe",
        "bush",  "cupboard", "garland", "pillar",  "cooler",  "perfume",  "curtain"};
    return kinds;
}

// Parse checks holes= against these names and IsHole turns them into cells. IsHole answers false
// for a name it does not know, so a pattern added only here gives a full board, just as "none"
// does.
const std::vector<std::string>& LevelRecipe::HolePatterns()
{
    static const std::vector<std::string> patterns{"none",         "corners", "diamond", "top-notch",
                                                   "bottom-notch", "pillars", "sides",   "arch"};
    return patterns;
}

namespace
{
// True only when the whole text is one number: stoi stops at the first foreign character, and the
// comparison with used turns "12a" down. In that case out already holds 12, so callers must go by
// the result and not by out. Empty text and numbers too large for an int make stoi throw, which
// also ends as false.
bool ParseInt(const std::string& text, int& out)
{
    try
    {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    }
    catch (...)
    {
        return false;
    }
}

// Empty parts are dropped, so "a,,b" gives two parts and an empty value gives none. A key with an
// empty list therefore passes its own loop without an error, and the checks at the end of Parse
// have to catch a level left without goals.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Holes only at the top or bottom end of a column, so every column is one straight run that
// its top cell feeds.
bool IsHole(const std::string& pattern, int x, int y, int w, int h)
{
    // An odd width has one middle column and an even width has two: 9 gives x = 4, while 8 gives x
    // = 3 and 4.
    const int mx = w / 2;
    const bool middle = w % 2 ? x == mx : (x == mx - 1 || x == mx);
    if (pattern == "corners") return (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
    if (pattern == "diamond")
    {
        // dx and dy are the distances to the nearest side and the nearest end, so the test cuts
        // the same triangle from all four corners. On a 9 by 9 board k is 3, and each corner loses
        // the six cells with dx + dy of 0, 1 or 2.
        const int k = std::min(w, h) / 3;
        const int dx = std::min(x, w - 1 - x);
        const int dy = std::min(y, h - 1 - y);
        return dx + dy < k;
    }
    if (pattern == "top-notch") return middle && y < 2;
    if (pattern == "bottom-notch") return middle && y >= h - 2;
    if (pattern == "pillars") return (x == 2 || x == w - 3) && y >= h - 3;
    if (pattern == "sides") return (x == 0 || x == w - 1) && (y < 2 || y >= h - 2);
    if (pattern == "arch") return middle && y >= h - h / 3;
    return false;
}
} // namespace

// Reads "number key=value ..." into a fresh recipe. On failure it returns false with error set,
// and out may be half filled, so it must not be used then. A key given twice overwrites plain
// values, while goals and blockers are added to what is there.
bool LevelRecipe::Parse(const std::string& line, LevelRecipe& out, std::string& error)
{
    out = LevelRecipe{};
    std::istringstream in(line);
    std::string token;
    if (!(in >> token) || !ParseInt(token, out.id) || out.id < 1)
    {
        error = "a recipe starts with its level number";
        return false;
    }
    // The level number is the default seed; it is set before the keys are read so that a seed= key
    // can replace it.
    out.seed = static_cast<unsigned>(out.id);
    while (in >> token)
    {
        const auto eq = token.find('=');
        if (eq == std::string::npos)
        {
            error = "'" + token + "' is not key=value";
            return false;
        }
        const std::string key = token.substr(0, eq), value = token.substr(eq + 1);
        bool ok = true;
        if (key == "size")
        {
            // Both sides must be whole numbers from 3 to 12. A missing x makes ok false before
            // substr is reached with a position that does not exist.
            const auto x = value.find('x');
            ok = x != std::string::npos && ParseInt(value.substr(0, x), out.width) &&
                 ParseInt(value.substr(x + 1), out.height) && out.width >= 3 && out.height >= 3 &&
                 out.width <= 12 && out.height <= 12;
        }
        else if (key == "colors")
        {
            // The value is either a count or a list of names. With a count, the colours themselves
            // are chosen later in Generate; with a list, the count is taken from its length. Both
            // forms have to end up with 3 to 6 colours.
            if (!ParseInt(value, out.colorCount))
            {
                out.colors.clear();
                for (const auto& name : Split(value, ','))
                {
                    CandyColor c{};
                    ok = ok && TryParseEnumName(name, c);
                    out.colors.push_back(c);
                }
                out.colorCount = static_cast<int>(out.colors.size());
            }
            ok = ok && out.colorCount >= 3 && out.colorCount <= 6;
        }
        else if (key == "goals")
        {
            // The special words are tested before the general name:amount form. Once ok is false,
            // the && chains stop reading further values, and entries still pushed do no harm
            // because the recipe is rejected below.
            for (const auto& goal : Split(value, ','))
            {
                if (goal == "Ice")
                {
                    out.iceGoal = true;
                    continue;
                }
                // rfind with position 0 can only match at the very start, so this asks whether the
                // goal begins with "Gold:". For "Gold:12" the number is read from index 5.
                if (goal.rfind("Gold:", 0) == 0)
                {
                    ok = ok && ParseInt(goal.substr(5), out.gold) && out.gold > 0;
                    continue;
                }
                if (goal == "Monster")
                {
                    out.monsterGoal = true;
                    continue;
                }
                const auto colon = goal.find(':');
                ColorGoal g;
                ok = ok && colon != std::string::npos && TryParseEnumName(goal.substr(0, colon), g.color) &&
                     ParseInt(goal.substr(colon + 1), g.amount) && g.amount > 0;
                out.goals.push_back(g);
            }
        }
        else if (key == "holes")
        {
            const auto& p = HolePatterns();
            out.holes = value;
            ok = std::find(p.begin(), p.end(), value) != p.end();
        }
        else if (key == "portals")
        {
            const auto& p = PortalPatterns();
            out.portals = value;
            ok = std::find(p.begin(), p.end(), value) != p.end();
        }
        else if (key == "ice")
            ok = ParseInt(value, out.ice) && out.ice >= 0;
        else if (key == "blockers")
        {
            const auto& kinds = BlockerKinds();
            for (const auto& part : Split(value, ','))
            {
                const auto colon = part.find(':');
                BlockerSpec b;
                // Without a colon substr takes the whole part as the kind, and the colon test then
                // fails before colon + 1 is used.
                b.kind = part.substr(0, colon);
                ok = ok && colon != std::string::npos &&
                     std::find(kinds.begin(), kinds.end(), b.kind) != kinds.end() &&
                     ParseInt(part.substr(colon + 1), b.count) && b.count > 0;
                out.blockers.push_back(b);
            }
        }
        else if (key == "guide")
            ok = ParseInt(value, out.guide) && out.guide >= 0;
        else if (key == "ease")
            ok = ParseInt(value, out.ease) && out.ease >= 0 && out.ease <= 4;
        else if (key == "hard")
            ok = value == "auto" ? (out.hard = -1, true) : ParseInt(value, out.hard) && out.hard > 0;
        else if (key == "type")
        {
            ok = value == "bonus" || value == "normal";
            out.bonus = value == "bonus";
        }
        else if (key == "specials")
            ok = ParseInt(value, out.specials) && out.specials >= 0;
        else if (key == "monsters")
            ok = ParseInt(value, out.monsters) && out.monsters >= 0;
        else if (key == "moves")
            ok = value == "auto" ? (out.moves = 0, true) : ParseInt(value, out.moves) && out.moves > 0;
        else if (key == "win")
        {
            try
            {
                // stod throws when there is no number or it is out of range, hence the catch. The
                // range test is written so that a NaN fails it too, since each comparison with NaN
                // is false.
                out.win = std::stod(value);
            }
            catch (...)
            {
                ok = false;
            }
            ok = ok && out.win > 0 && out.win <= 1;
        }
        else if (key == "slack")
            ok = ParseInt(value, out.slack) && out.slack >= 0;
        else if (key == "seed")
        {
            // The seed is read as an int and then converted, so a negative one is allowed and
            // wraps round: -1 becomes the largest unsigned value.
            int s = 0;
            ok = ParseInt(value, s);
            out.seed = static_cast<unsigned>(s);
        }
        else
        {
            error = "unknown key '" + key + "'";
            return false;
        }
        if (!ok)
        {
            error = "bad value in '" + token + "'";
            return false;
        }
    }
    // These checks wait until all keys are read because the keys may come in any order. Blockers
    // are enough on their own here, as PlaceBlockers can add goals while it places them.
    if (out.goals.empty() && !out.iceGoal && !out.monsterGoal && out.gold == 0 && out.blockers.empty())
    {
        error = "a level needs at least one goal";
        return false;
    }
    // Generate sets the amount of the ice goal from the ice it lays, so without ice=N that goal
    // would ask for nothing.
    if (out.iceGoal && out.ice == 0)
    {
        error = "an ice goal needs ice=N";
        return false;
    }
    if (out.monsterGoal && out.monsters == 0)
    {
        error = "a monster goal needs monsters=N";
        return false;
    }
    // This matters only when the colours are listed by name. With a bare count Generate puts the
    // goal colours in first, so they cannot be missing.
    for (const auto& g : out.goals)
        if (!out.colors.empty() &&
            std::find(out.colors.begin(), out.colors.end(), g.color) == out.colors.end())
        {
            error =
                std::string("goal colour ") + std::string(EnumName(g.color)) + " is not among the colours";
            return false;
        }
    return true;
}

// Writes the recipe back in the key=value form that Parse reads, leaving out several optional keys
// when they have their default value. Colours appear as a count, also when the recipe named them.
std::string LevelRecipe::ToString() const
{
    std::ostringstream out;
    out << id << " size=" << width << 'x' << height << " colors=" << colorCount << " goals=";
    for (std::size_t i = 0; i < goals.size(); ++i)
        out << (i ? "," : "") << EnumName(goals[i].color) << ':' << goals[i].amount;
    // The word goals follow the colour goals in one list, so each puts a comma in front only if
    // something was written before it. A goal added after these has to test all of the earlier
    // ones.
    if (iceGoal) out << (goals.empty() ? "" : ",") << "Ice";
    if (monsterGoal) out << (goals.empty() && !iceGoal ? "" : ",") << "Monster";
    if (gold) out << (goals.empty() && !iceGoal && !monsterGoal ? "" : ",") << "Gold:" << gold;
    out << " holes=" << holes << " ice=" << ice;
    if (!blockers.empty())
    {
        out << " blockers=";
        for (std::size_t i = 0; i < blockers.size(); ++i)
            out << (i ? "," : "") << blockers[i].kind << ':' << blockers[i].count;
    }
    if (specials) out << " specials=" << specials;
    if (monsters) out << " monsters=" << monsters;
    if (portals != "none") out << " portals=" << portals;
    if (ease) out << " ease=" << ease;
    {
        // A separate buffer keeps the rate at two decimals without changing the number format of
        // the stream. Parse keeps win within 0 to 1, so the text is four characters long, such as
        // 0.65.
        char rate[16];
        std::snprintf(rate, sizeof rate, "%.2f", win);
        out << " win=" << rate << " slack=" << slack;
    }
    if (bonus) out << " type=bonus";
    if (guide) out << " guide=" << guide;
    // Zero moves stands for "auto" here, as in Parse. For hard the marker is -1, because there 0
    // means that the key was not given.
    out << " moves=" << (moves ? std::to_string(moves) : "auto");
    if (hard) out << " hard=" << (hard > 0 ? std::to_string(hard) : "auto");
    return out.str();
}

namespace
{

// Where a recipe's blockers go: cells taken one kind after another, fixed blockers kept off the rows the
// generators feed first so that every column still fills.
class Placer
{
public:
    Placer(CandyLevel& level, std::mt19937& rng)
        : m_level(level), m_rng(rng), m_w(level.width), m_h(level.height)
    {
        // One flag per cell, row by row. Holes count as taken from the start, which keeps every
        // later search off them. The flags live as long as the Placer, so all blockers of a level
        // must go through the same one.
        m_taken.assign(static_cast<std::size_t>(m_w * m_h), false);
        for (int i = 0; i < m_w * m_h; ++i)
            if (!level.tiles[static_cast<std::size_t>(i)]) m_taken[static_cast<std::size_t>(i)] = true;
    }

    // Does no range check of x: one past the right edge would give the first cell of the next row.
    // Free tests the bounds before calling it.
    CandyLevelTile* Cell(int x, int y) const { return m_level.Cell(x + y * m_w); }
    bool Free(int x, int y, bool fixed) const
    {
        if (x < 0 || y < 0 || x >= m_w || y >= m_h) return false;
        const CandyLevelTile* cell = Cell(x, y);
        if (!cell || m_taken[static_cast<std::size_t>(x + y * m_w)]) return false;
        // A fixed blocker never stands on a generator or in the two rows under the top, nor on a cell with
        // a layer of its own: its hits would never reach the layer under it.
        if (fixed && (cell->isGenerator || y < 2 || cell->elementType != ElementType::None ||
                      cell->coverType != CoverType::None || cell->topCoverType != TopCoverType::None))
            return false;
        return true;
    }
    // Cells in a random order, the lower middle first (where the player's lines are made most).
    std::vector<int> Candidates(int w, int h, bool fixed)
    {
        // Collects the index of the top left cell of each place where a w by h rectangle fits with
        // all its cells free. The result is empty when nothing fits, also when the rectangle is
        // larger than the board.
        std::vector<int> out;
        for (int y = 0; y + h <= m_h; ++y)
            for (int x = 0; x + w <= m_w; ++x)
            {
                bool ok = true;
                for (int dy = 0; dy < h && ok; ++dy)
                    for (int dx = 0; dx < w && ok; ++dx)
                        ok = Free(x + dx, y + dy, fixed);
                if (ok) out.push_back(x + y * m_w);
            }
        std::shuffle(out.begin(), out.end(), m_rng);
        const auto weight = [&](int i)
        {
            // Squared distance of the rectangle's centre from the middle column and from a point
            // 62% of the way down, with sideways distance counting less. For one cell on a 9 by 9
            // board the best place is near (4, 5), which scores about 0, while the corner (0, 0)
            // scores about 34. The random 0 to 6 on top mixes up near places without letting a far
            // corner win against the middle.
            const double dx = i % m_w + (w - 1) * 0.5 - (m_w - 1) * 0.5,
                         dy = i / m_w + (h - 1) * 0.5 - (m_h - 1) * 0.62;
            return dx * dx * 0.6 + dy * dy + std::uniform_real_distribution<double>(0, 6)(m_rng);
        };
        // Each place is scored once and the scores are then sorted. Calling weight inside the
        // comparison would draw a new random number every time, and the sort needs an order that
        // does not change under it.
        std::vector<std::pair<double, int>> scored;
        for (int i : out)
            scored.push_back({weight(i), i});
        std::sort(scored.begin(), scored.end());
        out.clear();
        for (const auto& [score, i] : scored)
            out.push_back(i);
        return out;
    }
    // Takes a w x h rectangle; its cells in board order, or nothing. (Kept out of line: GCC 12 inlining
    // it into the long placement loop warns, wrongly, of a bad free.)
    [[gnu::noinline]] std::vector<int> Take(int w, int h, bool fixed)
    {
        // Takes the first, best scored candidate. The cells come out row by row, so front() is the
        // top left and back() the bottom right; garlands and pillars rely on that. On a board 9
        // wide a 2 by 2 at cell 30 gives 30, 31, 39, 40. An empty result marks nothing, and
        // callers stop placing that kind.
        const std::vector<int> spots = Candidates(w, h, fixed);
        if (spots.empty()) return {};
        const int at = spots.front();
        std::vector<int> cells;
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
            {
                const int i = at + dx + dy * m_w;
                // Marked here at once, so the caller must really use the cells; there is no way to
                // give them back.
                m_taken[static_cast<std::size_t>(i)] = true;
                cells.push_back(i);
            }
        return cells;
    }
    // A cell's own layer (ice, lawn, cotton, vines, monsters) on a candy cell not taken yet; layers may
    // share a cell with nothing else of their kind.
    int TakeLayerCell(bool cover)
    {
        // Candidates only knows about holes and taken cells, so the class and layer of each place
        // are tested here, in order of preference. The class test keeps layers off special candies
        // and off blockers placed before.
        std::vector<int> spots = Candidates(1, 1, false);
        for (int i : spots)
        {
            CandyLevelTile* cell = m_level.Cell(i);
            if (!cell || cell->Class() != LevelTileClass::Candy) continue;
            // A cover needs a cell without a cover that is not a generator, while an element only
            // needs a cell that has no element yet.
            if (cover ? cell->coverType != CoverType::None || cell->isGenerator
                      : cell->elementType != ElementType::None)
                continue;
            // Only covers mark the cell. A cell given ice or lawn stays open, so a vine may still
            // come to lie over it later, and the element test above keeps a second element away.
            // After a cover the cell is closed to everything else.
            if (cover) m_taken[static_cast<std::size_t>(i)] = true;
            return i;
        }
        // No cell was left; 0 is a real cell, so callers test for a negative index.
        return -1;
    }

private:
    // Level and random generator are borrowed from the caller and must outlive the Placer. Sharing
    // the generator makes the placement part of the one random sequence of the level.
    CandyLevel& m_level;
    std::mt19937& m_rng;
    int m_w, m_h;
    std::vector<bool> m_taken;
};

// Finds the goal of this class and kind, or adds one, so that a level shows a single goal per kind
// however many blockers feed it. The class is tested before the cast, as the cast itself checks
// nothing.
template <typename Goal, typename Kind>
Goal& GoalOf(CandyLevel& level, GoalClass cls, Kind kind, Kind Goal::*field)
{
    for (auto& g : level.goals)
        if (g->Class() == cls && static_cast<Goal&>(*g).*field == kind) return static_cast<Goal&>(*g);
    auto goal = std::make_unique<Goal>();
    (*goal).*field = kind;
    // The reference is taken before the move empties the pointer. It stays valid when the list
    // grows, because the list holds pointers and the goal itself does not move.
    Goal& ref = *goal;
    level.goals.push_back(std::move(goal));
    return ref;
}
void AddSpecial(CandyLevel& l, SpecialBlockType t, int n)
{
    GoalOf<CollectSpecialBlockGoal>(l, GoalClass::CollectSpecialBlock, t,
                                    &CollectSpecialBlockGoal::specialBlockType)
        .amount += n;
}
void AddMovable(CandyLevel& l, MovableBlockType t, int n)
{
    GoalOf<CollectMovableBlockGoal>(l, GoalClass::CollectMovableBlock, t, &CollectMovableBlockGoal::blockType)
        .amount += n;
}
void AddObstacle(CandyLevel& l, ObstacleType t, int n)
{
    GoalOf<CollectObstacleGoal>(l, GoalClass::CollectObstacle, t, &CollectObstacleGoal::obstacleType)
        .amount += n;
}
// Adds to the goal that Generate may have made for the same element. With an ice goal of 10, one
// ice2 blocker makes it 12 and no second ice goal appears.
void AddElement(CandyLevel& l, ElementType t, int n)
{
    GoalOf<CollectElementGoal>(l, GoalClass::CollectElement, t, &CollectElementGoal::elementType).amount += n;
}
void AddCover(CandyLevel& l, CoverType t, int n)
{
    GoalOf<CollectCoverGoal>(l, GoalClass::CollectCover, t, &CollectCoverGoal::coverType).amount += n;
}

// Puts the blockers on a board that already has its candies, ice, specials and simple goals. Goals
// grow only as blockers are really placed, so a full board lowers the demand along with the number
// of blockers.
void PlaceBlockers(const LevelRecipe& recipe, CandyLevel& level, std::mt19937& rng)
{
    Placer place(level, rng);
    // Builds the new tile from the old one and only then replaces it. The old tile is destroyed by
    // the assignment, so its pointer must not be kept; the returned reference to the new one lets
    // the caller set further fields.
    const auto fixed = [&](int i, SpecialBlockType t) -> SpecialBlockTile&
    {
        auto cell = std::make_unique<SpecialBlockTile>(level.tiles[static_cast<std::size_t>(i)].get(), t);
        SpecialBlockTile& ref = *cell;
        level.tiles[static_cast<std::size_t>(i)] = std::move(cell);
        return ref;
    };
    const auto falling = [&](int i, MovableBlockType t)
    {
        // The new tile is complete before the assignment frees the old one it was built from.
        level.tiles[static_cast<std::size_t>(i)] =
            std::make_unique<MovableBlockTile>(level.tiles[static_cast<std::size_t>(i)].get(), t);
    };
    // Both ends of the distribution are included, hence the - 1. The list of colours must not be
    // empty here.
    const auto colour = [&]
    {
        return level.availableColors[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, static_cast<int>(level.availableColors.size()) - 1)(rng))];
    };
    // Easing takes a fifth of every count off per step, never the last one.
    const auto eased = [&](int n)
    { return std::max(1, static_cast<int>(std::lround(n * (1.0 - 0.2 * recipe.ease)))); };

    // Big blockers first, while there is room for them.
    std::vector<BlockerSpec> order = recipe.blockers;
    // The kinds that need more than one cell give 0 and sort first. A new kind of that size
    // belongs in this list, or single blockers may break up the space before it gets its turn.
    const auto size = [](const std::string& k)
    {
        return k == "safe" || k == "bush" || k == "cooler" || k == "perfume" || k == "cupboard" ||
                       k == "garland" || k == "pillar" || k == "curtain"
                   ? 0
                   : 1;
    };
    // A stable sort keeps the order of the recipe within each of the two groups, so the same
    // recipe and seed use the random numbers in the same order.
    std::stable_sort(order.begin(), order.end(),
                     [&](const BlockerSpec& a, const BlockerSpec& b) { return size(a.kind) < size(b.kind); });
    for (const BlockerSpec& b : order)
    {
        const int count = eased(b.count);
        const std::string& k = b.kind;
        // Blockers are placed one at a time. When no room is left, break ends this kind only, and
        // the next kind, perhaps a smaller one, still gets its try.
        for (int n = 0; n < count; ++n)
        {
            if (k == "safe" || k == "bush" || k == "cooler")
            {
                const std::vector<int> cells = place.Take(2, 2, true);
                if (cells.empty()) break;
                const SpecialBlockType t = k == "safe"   ? SpecialBlockType::SafeBox
                                           : k == "bush" ? SpecialBlockType::Bush
                                                         : SpecialBlockType::WineCooler;
                // Each of the four cells gets a tile of its own, and the record made next ties
                // them together as one object.
                for (int i : cells)
                    fixed(i, t);
                std::unique_ptr<MultiTileObject> record;
                if (k == "safe")
                {
                    record = std::make_unique<SafeBoxData>();
                    // The goal counts the object once, not its four cells.
                    AddSpecial(level, SpecialBlockType::SafeBox, 1);
                }
                else if (k == "bush")
                {
                    record = std::make_unique<BushData>();
                    AddSpecial(level, SpecialBlockType::Bush, 1);
                }
                else
                {
                    auto cooler = std::make_unique<WineCoolerData>();
                    // Two separate draws, so both colours may be the same. The amount for the goal
                    // is added per cooler and eased by itself: with ease=1 each one asks for 3
                    // (3.2 rounded).
                    cooler->colors = {colour(), colour()};
                    record = std::move(cooler);
                    AddObstacle(level, ObstacleType::Wine, eased(4));
                }
                record->tiles.assign(cells.begin(), cells.end());
                record->layer = MultiTileObject::Layer::Middle;
                level.bigObjects.push_back(std::move(record));
            }
            else if (k == "perfume")
            {
                const std::vector<int> cells = place.Take(2, 2, true);
                if (cells.empty()) break;
                // This kind gets no record in bigObjects. What ties the cells together is the
                // first of them, the top left, which is marked LeftTop; each cell draws its own
                // colour.
                for (std::size_t c = 0; c < cells.size(); ++c)
                {
                    SpecialBlockTile& cell = fixed(cells[c], SpecialBlockType::PerfumeCloset);
                    cell.candyColor = colour();
                    cell.generatorPerfumeType =
                        c == 0 ? GeneratorPerfumeType::LeftTop : GeneratorPerfumeType::Normal;
                }
                AddObstacle(level, ObstacleType::Perfume, eased(4));
            }
            else if (k == "cupboard")
            {
                const std::vector<int> cells = place.Take(2, 1, true);
                if (cells.empty()) break;
                for (int i : cells)
                    fixed(i, SpecialBlockType::Cupboard);
                auto record = std::make_unique<CupboardData>();
                record->tiles.assign(cells.begin(), cells.end());
                // Four plates per cupboard, and the goal asks for at most the same four, or fewer
                // with easing.
                record->plateNum = 4;
                record->layer = MultiTileObject::Layer::Middle;
                level.bigObjects.push_back(std::move(record));
                AddObstacle(level, ObstacleType::Plate, eased(4));
            }
            else if (k == "garland")
            {
                const std::vector<int> cells = place.Take(4, 1, true);
                if (cells.empty()) break;
                for (int i : cells)
                    fixed(i, SpecialBlockType::Garland);
                auto record = std::make_unique<GarlandData>();
                record->tiles.assign(cells.begin(), cells.end());
                // The icon sits at the right end for direction 0 and at the left end for direction
                // 1, so both fields have to be changed together.
                record->Direction = std::uniform_int_distribution<int>(0, 1)(rng);
                record->IconIndex = record->Direction == 0 ? cells.back() : cells.front();
                record->layer = MultiTileObject::Layer::Middle;
                level.bigObjects.push_back(std::move(record));
                AddSpecial(level, SpecialBlockType::Garland, 1);
            }
            else if (k == "pillar")
            {
                const std::vector<int> cells = place.Take(1, 3, true);
                if (cells.empty()) break;
                for (int i : cells)
                    fixed(i, SpecialBlockType::IcePillar);
                auto record = std::make_unique<IcePillarData>();
                record->tiles.assign(cells.begin(), cells.end());
                // Broken from the top: the ruler's foot stands on the lowest cell.
                record->Direction = 0;
                // The rectangle is one cell wide, so its cells run from top to bottom and the last
                // is the lowest.
                record->IconIndex = cells.back();
                record->layer = MultiTileObject::Layer::Middle;
                level.bigObjects.push_back(std::move(record));
                AddSpecial(level, SpecialBlockType::IcePillar, 1);
            }
            else if (k == "curtain")
            {
                // Not placed as a fixed blocker, since it hangs over the candies and does not
                // replace them: it may cover the top rows, ice and specials. Its cells are taken
                // all the same, so nothing is placed under it afterwards.
                const std::vector<int> cells = place.Take(2, 2, false);
                if (cells.empty()) break;
                CurtainData curtain;
                curtain.curtainColor = colour();
                curtain.curtainCollectCount = 6;
                curtain.curtainLevel = 1;
                curtain.curtainIndex = cells;
                curtain.width = 2;
                curtain.height = 2;
                for (int i : cells)
                    level.tiles[static_cast<std::size_t>(i)]->topCoverType = TopCoverType::Curtain;
                level.curtainDatas.push_back(curtain);
            }
            else if (k == "ice2" || k == "ice3" || k == "lawn1" || k == "lawn2" || k == "cotton")
            {
                const int i = place.TakeLayerCell(false);
                if (i < 0) break;
                CandyLevelTile* cell = level.Cell(i);
                // In these lines the comma joins two actions into the one statement of the if, so
                // neither happens without the other. The goals ask for the plain type: ice2 adds 2
                // and ice3 adds 3 to the Ice goal, while lawn1 and lawn2 both add 1 to the Lawn
                // goal.
                if (k == "ice2")
                    cell->elementType = ElementType::Ice2, AddElement(level, ElementType::Ice, 2);
                if (k == "ice3")
                    cell->elementType = ElementType::Ice3, AddElement(level, ElementType::Ice, 3);
                if (k == "lawn1")
                    cell->elementType = ElementType::Lawn, AddElement(level, ElementType::Lawn, 1);
                if (k == "lawn2")
                    cell->elementType = ElementType::Lawn2, AddElement(level, ElementType::Lawn, 1);
                if (k == "cotton")
                    cell->elementType = ElementType::Cotton, AddElement(level, ElementType::Cotton, 1);
            }
            else if (k == "vine1" || k == "vine2" || k == "monster")
            {
                // Vines count by layer, so vine2 adds 2. Monsters add to the goal that monsterGoal
                // may have made: three monsters from monsters= and two placed here make a goal of
                // 5.
                const int i = place.TakeLayerCell(true);
                if (i < 0) break;
                CandyLevelTile* cell = level.Cell(i);
                if (k == "vine1") cell->coverType = CoverType::Vine, AddCover(level, CoverType::Vine, 1);
                if (k == "vine2") cell->coverType = CoverType::Vine2, AddCover(level, CoverType::Vine, 2);
                if (k == "monster")
                    cell->coverType = CoverType::Monster, AddCover(level, CoverType::Monster, 1);
            }
            else
            {
                // Single blockers: fixed ones low on the board, falling ones anywhere below the top row.
                const bool isFixed = !(k == "vase" || k == "pearl" || k == "cushion" || k == "juice" ||
                                       k == "snowball" || k == "jewel");
                // A falling blocker may take a cell with ice on it, which Free refuses to a fixed
                // one.
                const std::vector<int> cells = place.Take(1, 1, isFixed);
                if (cells.empty()) break;
                const int i = cells.front();
                if (k == "snow1" || k == "snow2" || k == "snow3")
                {
                    // The last character of the kind is its number of layers, "snow2" giving 2.
                    // The snow goal counts layers, so this one adds 2.
                    const int layers = k.back() - '0';
                    fixed(i, layers == 3   ? SpecialBlockType::Snow3
                             : layers == 2 ? SpecialBlockType::Snow2
                                           : SpecialBlockType::Snow);
                    AddSpecial(level, SpecialBlockType::Snow, layers);
                }
                else if (k == "statue1" || k == "statue2" || k == "statue3")
                {
                    // Unlike snow, a statue adds 1 to the goal whatever its number of layers.
                    const int layers = k.back() - '0';
                    fixed(i, layers == 3   ? SpecialBlockType::Statue3
                             : layers == 2 ? SpecialBlockType::Statue2
                                           : SpecialBlockType::Statue);
                    AddSpecial(level, SpecialBlockType::Statue, 1);
                }
                else if (k == "stone")
                    fixed(i, SpecialBlockType::Unbreakable);
                else if (k == "box1" || k == "box2" || k == "box3")
                {
                    const int layers = k.back() - '0';
                    // The call returns the tile just placed, which is how its colour can be set in
                    // the same statement.
                    fixed(i, layers == 3   ? SpecialBlockType::ColorBox3
                             : layers == 2 ? SpecialBlockType::ColorBox2
                                           : SpecialBlockType::ColorBox)
                        .candyColor = colour();
                    AddSpecial(level, SpecialBlockType::ColorBox, 1);
                }
                else if (k == "camera")
                {
                    fixed(i, SpecialBlockType::Camera);
                    AddObstacle(level, ObstacleType::Photo, eased(4));
                }
                else if (k == "bones")
                {
                    fixed(i, SpecialBlockType::BoneCans);
                    // The first one asks for 3 bones and each further one for 1 more, so four of
                    // them make a goal of 6. The dog goal of the bags grows in the same way.
                    AddObstacle(level, ObstacleType::Bone, n == 0 ? 3 : 1);
                }
                else if (k == "bag")
                {
                    fixed(i, SpecialBlockType::ToteBag);
                    AddObstacle(level, ObstacleType::Dog, n == 0 ? 3 : 1);
                }
                else if (k == "shoes")
                {
                    fixed(i, SpecialBlockType::ShoesBox1);
                    // The goal is kept under ShoesBox3 although the tile placed is ShoesBox1.
                    // Pearl, cushion and juice below also have a goal type that differs from the
                    // tile.
                    AddSpecial(level, SpecialBlockType::ShoesBox3, 1);
                }
                else if (k == "phono")
                {
                    fixed(i, SpecialBlockType::Phonograph).MusicalNoteNum = 3;
                    AddMovable(level, MovableBlockType::MusicalNote, eased(6));
                }
                else if (k == "cloud")
                {
                    fixed(i, SpecialBlockType::Cloud);
                    AddSpecial(level, SpecialBlockType::Cloud, 1);
                }
                else if (k == "maker")
                {
                    fixed(i, SpecialBlockType::CloudCreater);
                    // Adds to the same Cloud goal as the "cloud" kind: two clouds and one maker
                    // ask for 5.
                    AddSpecial(level, SpecialBlockType::Cloud, 3);
                }
                else if (k == "vase")
                {
                    falling(i, MovableBlockType::Vase);
                    AddMovable(level, MovableBlockType::Vase, 1);
                }
                else if (k == "pearl")
                {
                    falling(i, MovableBlockType::Pearl);
                    AddMovable(level, MovableBlockType::Pearl4, 1);
                }
                else if (k == "cushion")
                {
                    falling(i, MovableBlockType::Cushion);
                    AddMovable(level, MovableBlockType::Cushion2, 1);
                }
                else if (k == "juice")
                {
                    falling(i, MovableBlockType::Juice1);
                    AddMovable(level, MovableBlockType::Juice2, 1);
                }
                else if (k == "snowball")
                {
                    falling(i, MovableBlockType::MovableSnow);
                    AddMovable(level, MovableBlockType::MovableSnow, 1);
                }
                else if (k == "jewel")
                {
                    // Closed and open boxes take turns, starting with a closed one, as n is 0 for
                    // the first.
                    falling(i, n % 2 ? MovableBlockType::JewelBoxOpen : MovableBlockType::JewelBoxClose);
                    AddObstacle(level, ObstacleType::Jewel, 1);
                }
            }
        }
    }
}

} // namespace

// Builds the whole level from a recipe that Parse has accepted. The order matters: later steps
// read the tiles and goals that earlier ones made, and the guide comes last because it needs the
// finished board. Without a guide table only the guide's number is stored. Throws runtime_error
// when the guide does not fit the level.
std::unique_ptr<CandyLevel> Generate(const LevelRecipe& recipe, const std::vector<GuideData>* guides)
{
    // One generator serves all steps of Generate, so an extra draw anywhere changes everything
    // after it, also in levels already made from the same seed. The multiplier is odd and unsigned
    // arithmetic wraps, so different seeds start the generator with different values. Shuffles and
    // distributions may differ between standard libraries.
    std::mt19937 rng(recipe.seed * 2654435761u + 17u);
    auto level = std::make_unique<CandyLevel>();
    level->id = recipe.id;
    level->width = recipe.width;
    level->height = recipe.height;
    level->limitType = LimitType::Moves;
    level->limit = recipe.moves;

    // Goal colours first, then the others in an order of this level's own.
    std::vector<CandyColor> colors = recipe.colors;
    if (colors.empty())
    {
        // Two goals of one colour put it in once. All goal colours go in, even if there are more
        // of them than colorCount; the others only fill up to that count. With colors=5 and goals
        // in two colours, three come from the shuffled rest.
        for (const auto& g : recipe.goals)
            if (std::find(colors.begin(), colors.end(), g.color) == colors.end()) colors.push_back(g.color);
        std::vector<CandyColor> rest;
        for (int c = 0; c < CandyColorCount; ++c)
            if (std::find(colors.begin(), colors.end(), static_cast<CandyColor>(c)) == colors.end())
                rest.push_back(static_cast<CandyColor>(c));
        std::shuffle(rest.begin(), rest.end(), rng);
        for (CandyColor c : rest)
            if (static_cast<int>(colors.size()) < recipe.colorCount) colors.push_back(c);
        // The draw decides which colours are used, not their order. A list given by name skips
        // this block and keeps the order of the recipe.
        std::sort(colors.begin(), colors.end());
    }
    level->availableColors = colors;

    const int w = recipe.width, h = recipe.height;
    std::vector<int> iceCandidates;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (IsHole(recipe.holes, x, y, w, h) || IsPortalGap(recipe.portals, x, y, w, h))
            {
                // A hole still takes its place in the list, because the cell at (x, y) is always
                // looked up as x + y * w.
                level->tiles.push_back(nullptr);
                continue;
            }
            auto cell = std::make_unique<CandyTile>(nullptr, CandyType::Random);
            // A cell feeds its column if it is in the top row or right below a hole or portal gap.
            // The test for y == 0 comes first so that the others are never asked about row -1.
            cell->isGenerator =
                y == 0 || IsHole(recipe.holes, x, y - 1, w, h) || IsPortalGap(recipe.portals, x, y - 1, w, h);
            level->tiles.push_back(std::move(cell));
            iceCandidates.push_back(x + y * w);
        }
    // Runs once all tiles are there, since it works on the finished grid of cells.
    PlacePortals(recipe.portals, *level);
    // Ice gathers round a point below the middle of the board, where lines are made most often.
    std::shuffle(iceCandidates.begin(), iceCandidates.end(), rng);
    const auto distance = [&](int index)
    {
        const double dx = index % w - (w - 1) / 2.0, dy = index / w - (h - 1) * 0.6;
        return dx * dx + dy * dy;
    };
    // The shuffle before this decides between cells at the same distance, because a stable sort
    // leaves equals as they were. On a 9 by 9 board (3, 5) and (5, 5) tie, and the seed picks
    // which freezes first.
    std::stable_sort(iceCandidates.begin(), iceCandidates.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    // May be less than the recipe asks for on a small board. The ice goal below uses this number,
    // so it never asks for more ice than was laid here.
    const int ice = std::min<int>(recipe.ice, static_cast<int>(iceCandidates.size()));
    for (int i = 0; i < ice; ++i)
        level->tiles[static_cast<std::size_t>(iceCandidates[i])]->elementType = ElementType::Ice;

    // Specials and monsters spread over the board, never on ice, never side by side with another
    // special (a pair would be a combo waiting on the opening board); at most one colour bomb.
    std::vector<int> free;
    for (int index : iceCandidates)
        if (level->tiles[static_cast<std::size_t>(index)]->elementType == ElementType::None)
            free.push_back(index);
    std::shuffle(free.begin(), free.end(), rng);
    static const SpecialCandyType kinds[] = {
        SpecialCandyType::RandomHorizontalStriped, SpecialCandyType::RandomVerticalStriped,
        SpecialCandyType::RandomWrapped, SpecialCandyType::Fly, SpecialCandyType::ColorBomb};
    std::vector<int> taken;
    // True for a taken cell itself and for its four direct neighbours. Cells that touch at a
    // corner have a distance of 2 and are allowed.
    const auto nextTo = [&](int index)
    {
        return std::any_of(taken.begin(), taken.end(),
                           [&](int t)
                           { return std::abs(t % w - index % w) + std::abs(t / w - index / w) <= 1; });
    };
    bool bomb = false;
    for (int index : free)
    {
        // Tested before each placement, so specials=0 places none. On a crowded board the list may
        // run out first, leaving fewer specials than asked.
        if (static_cast<int>(taken.size()) >= recipe.specials) break;
        if (nextTo(index)) continue;
        // Each of the five kinds is equally likely. A second colour bomb is turned into a wrapped
        // candy, so the number of specials stays the same.
        SpecialCandyType kind = kinds[std::uniform_int_distribution<int>(0, 4)(rng)];
        if (kind == SpecialCandyType::ColorBomb && bomb) kind = SpecialCandyType::RandomWrapped;
        bomb = bomb || kind == SpecialCandyType::ColorBomb;
        const auto at = static_cast<std::size_t>(index);
        level->tiles[at] = std::make_unique<SpecialCandyTile>(level->tiles[at].get(), kind);
        taken.push_back(index);
    }
    int monsters = 0;
    for (int index : free)
    {
        if (monsters >= recipe.monsters) break;
        CandyLevelTile* cell = level->tiles[static_cast<std::size_t>(index)].get();
        // The list was made before the specials went in, so the class has to be looked at again
        // here. Generators are left out, as they are for the covers that TakeLayerCell places.
        if (cell->Class() != LevelTileClass::Candy || cell->isGenerator) continue;
        cell->coverType = CoverType::Monster;
        ++monsters;
    }
    if (recipe.gold > 0)
    {
        // One piece of gold waits at the top of the middle column; the generators drop in the rest.
        const auto top = static_cast<std::size_t>(w / 2);
        // Row 0 starts at index 0, so w / 2 is the top cell of the middle column. If it is a hole
        // or already holds a special, the board opens without gold, and the goal and the
        // generators are set up all the same.
        if (level->tiles[top] && level->tiles[top]->Class() == LevelTileClass::Candy)
            level->tiles[top] =
                std::make_unique<CollectableTile>(level->tiles[top].get(), CollectableType::Gold);
        level->globalGenerateCollectable = true;
        auto goal = std::make_unique<CollectCollectableGoal>();
        goal->collectableType = CollectableType::Gold;
        goal->amount = recipe.gold;
        level->goals.push_back(std::move(goal));
    }
    if (recipe.monsterGoal)
    {
        auto goal = std::make_unique<CollectCoverGoal>();
        goal->coverType = CoverType::Monster;
        // The number really placed, not the number in the recipe: with monsters=5 and room for 3
        // the goal is 3.
        goal->amount = monsters;
        level->goals.push_back(std::move(goal));
    }

    for (const auto& g : recipe.goals)
    {
        auto goal = std::make_unique<CollectCandyGoal>();
        goal->candyType = g.color;
        goal->amount = g.amount;
        level->goals.push_back(std::move(goal));
    }
    if (recipe.iceGoal)
    {
        auto goal = std::make_unique<CollectElementGoal>();
        goal->elementType = ElementType::Ice;
        goal->amount = ice;
        level->goals.push_back(std::move(goal));
    }
    // Easing makes the colour goals smaller too.
    for (auto& goal : level->goals)
        if (goal->Class() == GoalClass::CollectCandy && recipe.ease)
        {
            // Each step takes off 15%: with ease=2 a goal of 30 becomes 21. The max keeps an eased
            // goal from dropping under 5. Ice, gold and monster goals keep their amounts here.
            auto& g = static_cast<CollectCandyGoal&>(*goal);
            g.amount = std::max(5, static_cast<int>(std::lround(g.amount * (1.0 - 0.15 * recipe.ease))));
        }
    // Comes after the simple goals so that GoalOf finds them and adds to them.
    PlaceBlockers(recipe, *level, rng);
    if (recipe.bonus)
    {
        // Must be set before the guide is looked up, since a guide is matched by its number and by
        // the type of the level.
        level->levelType = LevelType::Bonus;
        level->awardedSpecialCandyType = AwardedSpecialCandyType::Wrapped;
    }
    if (recipe.guide)
    {
        level->guideID = recipe.guide;
        if (guides)
        {
            const auto it = std::find_if(guides->begin(), guides->end(),
                                         [&](const GuideData& g)
                                         { return g.id == recipe.guide && g.type == level->levelType; });
            // Both a missing guide and one that does not fit leave their reason here, and an empty
            // text means success. The result of ApplyGuide can be ignored because it sets error
            // whenever it returns false.
            std::string error;
            if (it == guides->end())
                error = "the guide table has no such guide";
            else
                ApplyGuide(*level, recipe, *it, error);
            // A tutorial that its level cannot follow is a fault of the content: the level set is not
            // written.
            if (!error.empty())
                throw std::runtime_error("level " + std::to_string(recipe.id) + ": guide " +
                                         std::to_string(recipe.guide) + ": " + error);
        }
    }
    return level;
}

namespace
{
// A plain colour of a cell of the opening board, -1 for anything else (a hole, a blocker, a special).
class OpeningBoard
{
public:
    // Copies the colours into a plain grid, so that ApplyGuide can try out fills without touching
    // the level. Random and Changeable candies stay at -1, as their colour is not known yet.
    OpeningBoard(const CandyLevel& level)
        : w(level.width), h(level.height), colour(static_cast<std::size_t>(w * h), -1)
    {
        for (int i = 0; i < w * h; ++i)
        {
            const CandyLevelTile* t = level.tiles[static_cast<std::size_t>(i)].get();
            if (t && t->Class() == LevelTileClass::Candy)
            {
                const CandyType type = static_cast<const CandyTile*>(t)->type;
                if (type != CandyType::Random && type != CandyType::Changeable)
                    colour[static_cast<std::size_t>(i)] = static_cast<int>(type);
            }
        }
    }
    // Outside the board there is no colour, so the searches below can look past the edges without
    // tests of their own.
    int At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= w || y >= h ? -1 : colour[static_cast<std::size_t>(x + y * w)];
    }
    // Cells of the lines of three or more and of the two-by-two squares, as the board would match them.
    std::vector<bool> Matched() const
    {
        // Works on a full grid in one pass and changes nothing in it.
        std::vector<bool> out(colour.size(), false);
        const auto mark = [&](int x, int y) { out[static_cast<std::size_t>(x + y * w)] = true; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const int c = At(x, y);
                if (c < 0) continue;
                // Looking only to the right and down is enough, since every line and square is met
                // from its first cell. A line of five is marked by three overlapping threes.
                if (At(x + 1, y) == c && At(x + 2, y) == c) mark(x, y), mark(x + 1, y), mark(x + 2, y);
                if (At(x, y + 1) == c && At(x, y + 2) == c) mark(x, y), mark(x, y + 1), mark(x, y + 2);
                if (At(x + 1, y) == c && At(x, y + 1) == c && At(x + 1, y + 1) == c)
                    mark(x, y), mark(x + 1, y), mark(x, y + 1), mark(x + 1, y + 1);
            }
        return out;
    }
    // Whether the cell at (x, y) is part of a line or square among the cells set so far.
    bool InMatch(int x, int y) const
    {
        // A cheaper question than Matched, for one cell during the fill. Cells not set yet are -1
        // and c is not negative, so they cannot complete a match.
        const int c = At(x, y);
        if (c < 0) return false;
        // Slides the window of three over the cell: it is the last of the three for d = -2, the
        // middle one for -1 and the first for 0.
        for (int d = -2; d <= 0; ++d)
        {
            if (At(x + d, y) == c && At(x + d + 1, y) == c && At(x + d + 2, y) == c) return true;
            if (At(x, y + d) == c && At(x, y + d + 1) == c && At(x, y + d + 2) == c) return true;
        }
        // The cell can be any corner of a square, which gives four squares to test.
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx)
                if (At(x + dx, y + dy) == c && At(x + dx + 1, y + dy) == c && At(x + dx, y + dy + 1) == c &&
                    At(x + dx + 1, y + dy + 1) == c)
                    return true;
        return false;
    }
    // Members are initialised in this order, and the constructor sizes colour from w and h, so
    // those two must stay in front.
    int w, h;
    std::vector<int> colour;
};
} // namespace

// Gives the candies of the board fixed colours so that the first swap of the guide makes exactly
// the highlighted figure and nothing matches before it. The colours are written only on success;
// on failure error says why and false is returned, though guideID is already set.
bool ApplyGuide(CandyLevel& level, const LevelRecipe& recipe, const GuideData& guide, std::string& error)
{
    level.guideID = guide.id;
    // Nothing to arrange: without steps, or for a guide about an item, the board stays random and
    // this counts as success. The same goes for a first step that names no swap, where an index of
    // 0 stands for none.
    if (guide.steps.empty() || guide.showItemGuide != ItemGuideKind::NotGuide) return true;
    const GuideStepData& step = guide.steps.front();
    const int a = step.swapTileIndexA, b = step.swapTileIndexB;
    if (a == 0 || b == 0 || a == b) return true;
    const int w = level.width, cells = level.width * level.height;
    // A cell whose colour may be chosen freely: inside the board, an uncovered candy, and still
    // random. Ice or another element under it does not matter.
    const auto plainCell = [&](int i)
    {
        const CandyLevelTile* t =
            i >= 0 && i < cells ? level.tiles[static_cast<std::size_t>(i)].get() : nullptr;
        return t && t->Class() == LevelTileClass::Candy && t->coverType == CoverType::None &&
               t->topCoverType == TopCoverType::None &&
               static_cast<const CandyTile*>(t)->type == CandyType::Random;
    };
    // Columns and rows are compared separately, because neighbouring indices need not be
    // neighbouring cells: on a board 9 wide, 8 and 9 lie at opposite ends of two rows.
    if (!plainCell(a) || !plainCell(b) || std::abs(a % w - b % w) + std::abs(a / w - b / w) != 1)
    {
        error = "the guided swap is not between two neighbouring candy cells";
        return false;
    }
    // The figure the swap makes: the highlighted cells less the one the candy leaves, plus the one it enters.
    std::vector<bool> figure(static_cast<std::size_t>(cells), false);
    // With a width of 9, a swap from 40 to 31 and the cells 30, 32 and 40 highlighted, the figure
    // becomes 30, 31 and 32: the line that stands once the candy has moved up.
    for (int t : step.highlightTiles)
        if (t != a)
        {
            if (!plainCell(t))
            {
                error = "highlighted cell " + std::to_string(t) + " is no candy cell";
                return false;
            }
            figure[static_cast<std::size_t>(t)] = true;
        }
    figure[static_cast<std::size_t>(b)] = true;

    // Goal colours go first, so the figure is made in the colour of the first goal if there is
    // one. The candy it changes places with gets the next colour that differs from it.
    std::vector<CandyColor> goalColours;
    for (const auto& g : recipe.goals)
        goalColours.push_back(g.color);
    for (CandyColor c : level.availableColors)
        goalColours.push_back(c);
    const int c = static_cast<int>(goalColours.front());
    int d = -1;
    for (CandyColor other : goalColours)
        if (static_cast<int>(other) != c)
        {
            d = static_cast<int>(other);
            break;
        }
    if (d < 0)
    {
        error = "the level has a single colour";
        return false;
    }
    // A generator of its own, so the tries made here do not depend on how many numbers Generate
    // has used up.
    std::mt19937 rng(recipe.seed * 40503u + 7u);
    for (int attempt = 0; attempt < 400; ++attempt)
    {
        // Each try starts again from the level, which is still unchanged, while the generator runs
        // on and so gives a different fill.
        OpeningBoard board(level);
        const auto set = [&](int i, int colour) { board.colour[static_cast<std::size_t>(i)] = colour; };
        set(a, c);
        set(b, d);
        // The cells of the figure get the colour c in advance, except b: that one holds d until
        // the swap brings c in from a.
        for (int i = 0; i < cells; ++i)
            if (figure[static_cast<std::size_t>(i)] && i != b) set(i, c);
        bool filled = true;
        for (int i = 0; i < cells && filled; ++i)
        {
            // Leaves out cells that cannot be coloured and those set in advance or already
            // coloured in the level.
            if (!plainCell(i) || board.colour[static_cast<std::size_t>(i)] >= 0) continue;
            std::vector<int> choices;
            for (CandyColor colour : level.availableColors)
                choices.push_back(static_cast<int>(colour));
            std::shuffle(choices.begin(), choices.end(), rng);
            bool placed = false;
            for (int colour : choices)
            {
                set(i, colour);
                // Cells further on are still empty, so this tests only against what is set so far.
                // The last cell of any would-be match is the one that finds it and moves on to the
                // next colour.
                if (!board.InMatch(i % w, i / w))
                {
                    placed = true;
                    break;
                }
            }
            // No colour fits this cell; the whole try is given up, without going back to change
            // earlier cells.
            if (!placed) filled = false;
        }
        if (!filled) continue;
        // InMatch was asked only about the cells filled in the loop. Matches among the cells set
        // in advance show up only in this look at the whole board.
        const std::vector<bool> before = board.Matched();
        if (std::find(before.begin(), before.end(), true) != before.end())
        {
            // Once is enough, as these cells are the same in every try. The bare board holds only
            // them in the colour c; if they match by themselves the guide can never work, and the
            // error says so without 400 tries.
            if (attempt == 0)
            {
                // The figure's own cells already match before the swap: no fill can help.
                OpeningBoard bare(level);
                bare.colour.assign(static_cast<std::size_t>(cells), -1);
                bare.colour[static_cast<std::size_t>(a)] = c;
                for (int i = 0; i < cells; ++i)
                    if (figure[static_cast<std::size_t>(i)] && i != b)
                        bare.colour[static_cast<std::size_t>(i)] = c;
                const std::vector<bool> m = bare.Matched();
                if (std::find(m.begin(), m.end(), true) != m.end())
                {
                    error = "the figure's cells match before the swap";
                    return false;
                }
            }
            continue;
        }
        // Makes the swap on the copy and compares all matched cells with the figure. A cell too
        // many is as wrong as one missing, since the swap would then clear something other than
        // what is highlighted.
        std::swap(board.colour[static_cast<std::size_t>(a)], board.colour[static_cast<std::size_t>(b)]);
        if (board.Matched() != figure) continue;
        // Swapped back, because the level has to open as it is before the player's move.
        std::swap(board.colour[static_cast<std::size_t>(a)], board.colour[static_cast<std::size_t>(b)]);
        // Each plain cell has a colour by now. It is written as a CandyType although it came from
        // a CandyColor, so the colours must have the same numbers in both enums.
        for (int i = 0; i < cells; ++i)
            if (plainCell(i))
                static_cast<CandyTile*>(level.tiles[static_cast<std::size_t>(i)].get())->type =
                    static_cast<CandyType>(board.colour[static_cast<std::size_t>(i)]);
        return true;
    }
    // All tries are used up. The generator starts from the seed of the recipe, so another seed may
    // give a board where this one does not.
    error = "no opening board makes the guided figure";
    return false;
}

} // namespace levelgen
