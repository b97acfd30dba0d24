// Turning recipes into levels: board shape, generators, colours, ice and goals.
#include "LevelRecipe.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

namespace levelgen
{

using namespace Pombrel::Game::Common;

const std::vector<std::string>& LevelRecipe::HolePatterns()
{
    static const std::vector<std::string> patterns{"none",         "corners", "diamond", "top-notch",
                                                   "bottom-notch", "pillars", "sides",   "arch"};
    return patterns;
}

namespace
{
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
    const int mx = w / 2;
    const bool middle = w % 2 ? x == mx : (x == mx - 1 || x == mx);
    if (pattern == "corners") return (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
    if (pattern == "diamond")
    {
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
            const auto x = value.find('x');
            ok = x != std::string::npos && ParseInt(value.substr(0, x), out.width) &&
                 ParseInt(value.substr(x + 1), out.height) && out.width >= 3 && out.height >= 3 &&
                 out.width <= 12 && out.height <= 12;
        }
        else if (key == "colors")
        {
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
            for (const auto& goal : Split(value, ','))
            {
                if (goal == "Ice")
                {
                    out.iceGoal = true;
                    continue;
                }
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
        else if (key == "ice")
            ok = ParseInt(value, out.ice) && out.ice >= 0;
        else if (key == "specials")
            ok = ParseInt(value, out.specials) && out.specials >= 0;
        else if (key == "monsters")
            ok = ParseInt(value, out.monsters) && out.monsters >= 0;
        else if (key == "player")
        {
            ok = value == "bot" || value == "sim";
            out.bot = value == "bot";
        }
        else if (key == "moves")
            ok = value == "auto" ? (out.moves = 0, true) : ParseInt(value, out.moves) && out.moves > 0;
        else if (key == "win")
        {
            try
            {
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
    if (out.goals.empty() && !out.iceGoal && !out.monsterGoal && out.gold == 0)
    {
        error = "a level needs at least one goal";
        return false;
    }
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

std::string LevelRecipe::ToString() const
{
    std::ostringstream out;
    out << id << " size=" << width << 'x' << height << " colors=" << colorCount << " goals=";
    for (std::size_t i = 0; i < goals.size(); ++i)
        out << (i ? "," : "") << EnumName(goals[i].color) << ':' << goals[i].amount;
    if (iceGoal) out << (goals.empty() ? "" : ",") << "Ice";
    if (monsterGoal) out << (goals.empty() && !iceGoal ? "" : ",") << "Monster";
    if (gold) out << (goals.empty() && !iceGoal && !monsterGoal ? "" : ",") << "Gold:" << gold;
    out << " holes=" << holes << " ice=" << ice << " moves=" << (moves ? std::to_string(moves) : "auto");
    if (specials) out << " specials=" << specials;
    if (monsters) out << " monsters=" << monsters;
    if (bot) out << " player=bot";
    return out.str();
}

std::unique_ptr<CandyLevel> Generate(const LevelRecipe& recipe)
{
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
        for (const auto& g : recipe.goals)
            if (std::find(colors.begin(), colors.end(), g.color) == colors.end()) colors.push_back(g.color);
        std::vector<CandyColor> rest;
        for (int c = 0; c < CandyColorCount; ++c)
            if (std::find(colors.begin(), colors.end(), static_cast<CandyColor>(c)) == colors.end())
                rest.push_back(static_cast<CandyColor>(c));
        std::shuffle(rest.begin(), rest.end(), rng);
        for (CandyColor c : rest)
            if (static_cast<int>(colors.size()) < recipe.colorCount) colors.push_back(c);
        std::sort(colors.begin(), colors.end());
    }
    level->availableColors = colors;

    const int w = recipe.width, h = recipe.height;
    std::vector<int> iceCandidates;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (IsHole(recipe.holes, x, y, w, h))
            {
                level->tiles.push_back(nullptr);
                continue;
            }
            auto cell = std::make_unique<CandyTile>(nullptr, CandyType::Random);
            cell->isGenerator = y == 0 || IsHole(recipe.holes, x, y - 1, w, h);
            level->tiles.push_back(std::move(cell));
            iceCandidates.push_back(x + y * w);
        }
    // Ice gathers round a point below the middle of the board, where lines are made most often.
    std::shuffle(iceCandidates.begin(), iceCandidates.end(), rng);
    const auto distance = [&](int index)
    {
        const double dx = index % w - (w - 1) / 2.0, dy = index / w - (h - 1) * 0.6;
        return dx * dx + dy * dy;
    };
    std::stable_sort(iceCandidates.begin(), iceCandidates.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    const int ice = std::min<int>(recipe.ice, static_cast<int>(iceCandidates.size()));
    for (int i = 0; i < ice; ++i)
        level->tiles[static_cast<std::size_t>(iceCandidates[i])]->elementType = ElementType::Ice;

    // Specials and monsters spread over the board, never on ice, never side by side with another
    // special (a pair would be a combo waiting on the opening board); at most one colour bomb.
    std::vector<int> free;
    for (int index : iceCandidates)
        if (level->tiles[static_cast<std::size_t>(index)]->elementType == ElementType::None) free.push_back(index);
    std::shuffle(free.begin(), free.end(), rng);
    static const SpecialCandyType kinds[] = {SpecialCandyType::RandomHorizontalStriped,
                                             SpecialCandyType::RandomVerticalStriped,
                                             SpecialCandyType::RandomWrapped, SpecialCandyType::Fly,
                                             SpecialCandyType::ColorBomb};
    std::vector<int> taken;
    const auto nextTo = [&](int index)
    {
        return std::any_of(taken.begin(), taken.end(),
                           [&](int t) { return std::abs(t % w - index % w) + std::abs(t / w - index / w) <= 1; });
    };
    bool bomb = false;
    for (int index : free)
    {
        if (static_cast<int>(taken.size()) >= recipe.specials) break;
        if (nextTo(index)) continue;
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
        if (cell->Class() != LevelTileClass::Candy || cell->isGenerator) continue;
        cell->coverType = CoverType::Monster;
        ++monsters;
    }
    if (recipe.gold > 0)
    {
        // One piece of gold waits at the top of the middle column; the generators drop in the rest.
        const auto top = static_cast<std::size_t>(w / 2);
        if (level->tiles[top] && level->tiles[top]->Class() == LevelTileClass::Candy)
            level->tiles[top] = std::make_unique<CollectableTile>(level->tiles[top].get(), CollectableType::Gold);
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
    return level;
}

} // namespace levelgen
