// The greedy play-through: swaps, line clearing, straight gravity and refill, goal counting.
#include "LevelSimulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/match3/levels/CandyLevelReader.h"
#include "game/match3/levels/CandyLevelWriter.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

namespace levelgen
{

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;

void SimReport::Sort()
{
    std::sort(movesToWin.begin(), movesToWin.end(),
              [](int a, int b)
              {
                  if (a < 0) return false;
                  if (b < 0) return true;
                  return a < b;
              });
}

double SimReport::WinRate(int moves) const
{
    if (movesToWin.empty()) return 0;
    const auto won =
        std::count_if(movesToWin.begin(), movesToWin.end(), [moves](int m) { return m >= 0 && m <= moves; });
    return static_cast<double>(won) / static_cast<double>(movesToWin.size());
}

int SimReport::MovesFor(double rate) const
{
    if (movesToWin.empty()) return 0;
    const std::size_t need =
        static_cast<std::size_t>(std::ceil(rate * static_cast<double>(movesToWin.size()) - 1e-9));
    if (need == 0) return 1;
    const int m = movesToWin[need - 1];
    return m < 0 ? 0 : m;
}

int SimReport::Median() const
{
    return movesToWin.empty() ? 0 : movesToWin[movesToWin.size() / 2];
}

namespace
{

// Special candies as the board makes them: a line of four gives a striped candy, five a colour
// bomb, a crossing of two lines a wrapped candy. Specials never match; a tap (one move) sets
// one off, and specials inside an explosion go off too.
enum Special : std::int8_t
{
    None,
    Horizontal,
    Vertical,
    Wrapped,
    Bomb,
};

class Game
{
public:
    Game(const CandyLevel& level, std::mt19937& rng) : m_rng(rng), m_w(level.width), m_h(level.height)
    {
        const std::size_t cells = static_cast<std::size_t>(m_w * m_h);
        m_hole.assign(cells, false);
        m_ice.assign(cells, false);
        m_color.assign(cells, -1);
        m_special.assign(cells, None);
        for (std::size_t i = 0; i < cells; ++i)
        {
            const CandyLevelTile* t = level.tiles[i].get();
            m_hole[i] = t == nullptr;
            m_ice[i] = t && t->elementType == ElementType::Ice;
        }
        for (const auto& g : level.goals)
            if (g->Class() == GoalClass::CollectCandy)
            {
                const auto* c = static_cast<const CollectCandyGoal*>(g.get());
                m_need[static_cast<int>(c->candyType)] += c->amount;
            }
            else if (g->Class() == GoalClass::CollectElement &&
                     static_cast<const CollectElementGoal*>(g.get())->elementType == ElementType::Ice)
                m_iceNeed += static_cast<const CollectElementGoal*>(g.get())->amount;
        m_colors = level.availableColors;
        if (m_colors.empty()) m_colors.push_back(CandyColor::Blue);
        m_weights = level.availableColorsWeighting.size() == m_colors.size()
                        ? level.availableColorsWeighting
                        : std::vector<float>(m_colors.size(), 1.0f);
    }

    // Every column must be one unbroken run of cells.
    bool Supported(std::string& why) const
    {
        for (int x = 0; x < m_w; ++x)
        {
            int runs = 0;
            for (int y = 0; y < m_h; ++y)
                if (!Hole(x, y) && (y == 0 || Hole(x, y - 1))) ++runs;
            if (runs > 1)
            {
                why = "column " + std::to_string(x) + " has a hole between cells";
                return false;
            }
        }
        return true;
    }

    void SetColor(int x, int y, int c) { m_color[Index(x, y)] = static_cast<std::int8_t>(c); }

    bool Won() const
    {
        for (int c = 0; c < 6; ++c)
            if (m_got[c] < m_need[c]) return false;
        return m_iceGot >= m_iceNeed;
    }

    // One move: the best swap or special to set off (after reshuffles while there is neither),
    // then every cascade.
    void Move()
    {
        int swapScore = 0, tapScore = 0;
        for (int tries = 0; tries < 50; ++tries)
        {
            swapScore = BestSwap();
            tapScore = BestTap();
            if (swapScore > 0 || tapScore > 0) break;
            Reshuffle();
        }
        if (tapScore > swapScore)
        {
            std::vector<bool> clear(m_color.size());
            Blast(m_px, m_py, clear);
            Clear(clear);
            Fall();
            Resolve(-1, -1, -1, -1);
        }
        else if (swapScore > 0)
        {
            Swap(m_sx, m_sy, m_tx, m_ty);
            Resolve(m_sx, m_sy, m_tx, m_ty);
        }
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x + y * m_w); }
    bool On(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }
    bool Hole(int x, int y) const { return !On(x, y) || m_hole[Index(x, y)]; }
    Special SpecialAt(int x, int y) const
    {
        return Hole(x, y) ? None : static_cast<Special>(m_special[Index(x, y)]);
    }
    // The colour a cell matches with; specials and empty cells match nothing.
    int Color(int x, int y) const
    {
        return Hole(x, y) || SpecialAt(x, y) != None ? -1 : m_color[Index(x, y)];
    }
    bool Filled(int x, int y) const { return !Hole(x, y) && m_color[Index(x, y)] >= 0; }
    void Swap(int ax, int ay, int bx, int by)
    {
        std::swap(m_color[Index(ax, ay)], m_color[Index(bx, by)]);
        std::swap(m_special[Index(ax, ay)], m_special[Index(bx, by)]);
    }

    // The worth of clearing a cell to a player chasing the goals.
    int Worth(int x, int y) const
    {
        if (!Filled(x, y)) return 0;
        const std::size_t i = Index(x, y);
        int v = 1;
        if (m_special[i] == None && m_got[m_color[i]] < m_need[m_color[i]]) v = 10;
        if (m_ice[i] && m_iceGot < m_iceNeed) v += 20;
        return v;
    }

    // The cells a line through (x, y) would clear, scored; lines of four and more are worth
    // more for the special they leave.
    int LineScore(int x, int y) const
    {
        const int c = Color(x, y);
        if (c < 0) return 0;
        int l = x, r = x, u = y, d = y;
        while (Color(l - 1, y) == c)
            --l;
        while (Color(r + 1, y) == c)
            ++r;
        while (Color(x, u - 1) == c)
            --u;
        while (Color(x, d + 1) == c)
            ++d;
        int score = 0;
        const bool row = r - l >= 2, column = d - u >= 2;
        if (row)
            for (int i = l; i <= r; ++i)
                score += Worth(i, y);
        if (column)
            for (int j = u; j <= d; ++j)
                if (j != y || !row) score += Worth(x, j);
        if (!row && !column) return 0;
        if ((row && column) || r - l >= 3 || d - u >= 3) score += 15;
        return score;
    }

    int BestSwap()
    {
        int best = 0, ties = 0;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
            {
                if (Color(x, y) < 0) continue;
                const std::array<std::pair<int, int>, 2> next{{{x + 1, y}, {x, y + 1}}};
                for (const auto& [nx, ny] : next)
                {
                    if (Color(nx, ny) < 0 || Color(nx, ny) == Color(x, y)) continue;
                    Swap(x, y, nx, ny);
                    const int score = LineScore(x, y) + LineScore(nx, ny);
                    Swap(x, y, nx, ny);
                    if (score <= 0 || score < best) continue;
                    if (score > best) best = score, ties = 0;
                    if (std::uniform_int_distribution<int>(0, ties++)(m_rng) == 0)
                        m_sx = x, m_sy = y, m_tx = nx, m_ty = ny;
                }
            }
        return best;
    }

    // The most worth a tap on one special clears.
    int BestTap()
    {
        int best = 0;
        std::vector<bool> clear(m_color.size());
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
            {
                if (SpecialAt(x, y) == None) continue;
                std::fill(clear.begin(), clear.end(), false);
                Blast(x, y, clear);
                int score = 0;
                for (int j = 0; j < m_h; ++j)
                    for (int i = 0; i < m_w; ++i)
                        if (clear[Index(i, j)]) score += Worth(i, j);
                if (score > best) best = score, m_px = x, m_py = y;
            }
        return best;
    }

    // Marks what a special's explosion takes, setting off the specials it reaches.
    void Blast(int x, int y, std::vector<bool>& clear)
    {
        if (!Filled(x, y) || clear[Index(x, y)]) return;
        clear[Index(x, y)] = true;
        const Special s = SpecialAt(x, y);
        auto take = [&](int i, int j)
        {
            if (!Filled(i, j)) return;
            if (SpecialAt(i, j) != None)
                Blast(i, j, clear);
            else
                clear[Index(i, j)] = true;
        };
        if (s == Horizontal)
            for (int i = 0; i < m_w; ++i)
                take(i, y);
        else if (s == Vertical)
            for (int j = 0; j < m_h; ++j)
                take(x, j);
        else if (s == Wrapped)
        {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 3) take(x + dx, y + dy);
        }
        else if (s == Bomb)
        {
            int counts[6] = {};
            for (int j = 0; j < m_h; ++j)
                for (int i = 0; i < m_w; ++i)
                    if (Color(i, j) >= 0) ++counts[Color(i, j)];
            const int c = static_cast<int>(std::max_element(counts, counts + 6) - counts);
            for (int j = 0; j < m_h; ++j)
                for (int i = 0; i < m_w; ++i)
                    if (Color(i, j) == c) take(i, j);
        }
    }

    // Removes marked pieces, counting candies and ice for the goals.
    void Clear(const std::vector<bool>& clear)
    {
        for (std::size_t i = 0; i < clear.size(); ++i)
            if (clear[i])
            {
                if (m_special[i] == None && m_color[i] >= 0) ++m_got[m_color[i]];
                if (m_ice[i])
                {
                    m_ice[i] = false;
                    ++m_iceGot;
                }
                m_color[i] = -1;
                m_special[i] = None;
            }
    }

    struct Segment
    {
        int x, y, length;
        bool horizontal;
    };

    // Clears lines until the board is quiet; the first round's specials go where the player's
    // swap put a piece.
    void Resolve(int ax, int ay, int bx, int by)
    {
        std::vector<bool> clear(m_color.size());
        for (bool player = ax >= 0;; player = false)
        {
            std::vector<Segment> segments;
            for (int y = 0; y < m_h; ++y)
                for (int x = 0; x < m_w; ++x)
                {
                    const int c = Color(x, y);
                    if (c < 0) continue;
                    if (Color(x - 1, y) != c && Color(x + 1, y) == c && Color(x + 2, y) == c)
                    {
                        int n = 0;
                        while (Color(x + n, y) == c)
                            ++n;
                        segments.push_back({x, y, n, true});
                    }
                    if (Color(x, y - 1) != c && Color(x, y + 1) == c && Color(x, y + 2) == c)
                    {
                        int n = 0;
                        while (Color(x, y + n) == c)
                            ++n;
                        segments.push_back({x, y, n, false});
                    }
                }
            if (segments.empty()) return;
            std::fill(clear.begin(), clear.end(), false);
            for (const Segment& s : segments)
                for (int k = 0; k < s.length; ++k)
                    clear[Index(s.x + (s.horizontal ? k : 0), s.y + (s.horizontal ? 0 : k))] = true;
            // One special a segment that earns one; a crossing makes one wrapped candy for both.
            std::vector<std::pair<std::size_t, std::pair<Special, int>>> made;
            std::vector<bool> used(segments.size());
            for (std::size_t a = 0; a < segments.size(); ++a)
                for (std::size_t b = a + 1; b < segments.size(); ++b)
                {
                    const Segment& h = segments[a].horizontal ? segments[a] : segments[b];
                    const Segment& v = segments[a].horizontal ? segments[b] : segments[a];
                    if (segments[a].horizontal == segments[b].horizontal || used[a] || used[b]) continue;
                    if (v.x >= h.x && v.x < h.x + h.length && h.y >= v.y && h.y < v.y + v.length)
                    {
                        used[a] = used[b] = true;
                        made.push_back({Index(v.x, h.y), {Wrapped, m_color[Index(v.x, h.y)]}});
                    }
                }
            for (std::size_t a = 0; a < segments.size(); ++a)
            {
                const Segment& s = segments[a];
                if (used[a] || s.length < 4) continue;
                const Special kind = s.length >= 5 ? Bomb : s.horizontal ? Vertical : Horizontal;
                int pick = std::uniform_int_distribution<int>(0, s.length - 1)(m_rng);
                for (int k = 0; k < s.length && player; ++k)
                {
                    const int cx = s.x + (s.horizontal ? k : 0), cy = s.y + (s.horizontal ? 0 : k);
                    if ((cx == ax && cy == ay) || (cx == bx && cy == by)) pick = k;
                }
                const std::size_t at =
                    Index(s.x + (s.horizontal ? pick : 0), s.y + (s.horizontal ? 0 : pick));
                made.push_back({at, {kind, m_color[at]}});
            }
            Clear(clear);
            for (const auto& [at, special] : made)
            {
                m_special[at] = special.first;
                m_color[at] = static_cast<std::int8_t>(special.first == Bomb ? 0 : special.second);
            }
            Fall();
        }
    }

    // Straight down within each column, new candies from the top.
    void Fall()
    {
        for (int x = 0; x < m_w; ++x)
        {
            int write = m_h - 1;
            while (write >= 0 && Hole(x, write))
                --write;
            for (int y = write; y >= 0 && !Hole(x, y); --y)
                if (Filled(x, y))
                {
                    const std::size_t from = Index(x, y), to = Index(x, write--);
                    if (from == to) continue;
                    m_color[to] = m_color[from];
                    m_special[to] = m_special[from];
                    m_color[from] = -1;
                    m_special[from] = None;
                }
        }
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                if (!Hole(x, y) && !Filled(x, y)) SetColor(x, y, NewColor(x, y, true));
    }

    // The game's colour rule: not the colour of two equal candies to the left or above, leaning
    // towards unfinished goal colours about a third of the time.
    int NewColor(int x, int y, bool runtime)
    {
        std::vector<int> cands;
        std::vector<float> weights;
        for (std::size_t i = 0; i < m_colors.size(); ++i)
        {
            const int c = static_cast<int>(m_colors[i]);
            if (Color(x - 1, y) == c && Color(x - 2, y) == c) continue;
            if (Color(x, y - 1) == c && Color(x, y - 2) == c) continue;
            cands.push_back(c);
            weights.push_back(m_weights[i]);
        }
        if (cands.empty()) return 0;
        if (runtime && std::uniform_int_distribution<int>(0, 99)(m_rng) <= 30)
        {
            std::vector<int> goal;
            for (int c : cands)
                if (m_got[c] < m_need[c]) goal.push_back(c);
            if (!goal.empty())
                return goal[std::uniform_int_distribution<std::size_t>(0, goal.size() - 1)(m_rng)];
        }
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return cands[pick(m_rng)];
    }

    void Reshuffle()
    {
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                if (!Hole(x, y) && SpecialAt(x, y) == None) SetColor(x, y, NewColor(x, y, false));
    }

    std::mt19937& m_rng;
    int m_w, m_h;
    std::vector<bool> m_hole, m_ice;
    std::vector<std::int8_t> m_color, m_special;
    std::vector<CandyColor> m_colors;
    std::vector<float> m_weights;
    int m_need[6] = {};
    int m_got[6] = {};
    int m_iceNeed = 0, m_iceGot = 0;
    int m_sx = 0, m_sy = 0, m_tx = 0, m_ty = 0, m_px = 0, m_py = 0;
};

} // namespace

SimReport Simulate(const CandyLevel& level, const SimOptions& options)
{
    SimReport report;
    {
        std::mt19937 unused;
        std::string why;
        if (!Game(level, unused).Supported(why))
        {
            report.error = why;
            return report;
        }
    }
    // The opening boards come from the game's own set-up.
    Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
    engine::GameObject* root = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
    auto* scene = root ? root->GetComponent<CandyGameScene>() : nullptr;
    if (!scene)
    {
        report.error = "no board scene";
        return report;
    }
    LevelReadError readError;
    auto copy = CandyLevelReader::ReadText(CandyLevelWriter::WriteText(level), &readError);
    if (!copy)
    {
        report.error = readError.ToString();
        return report;
    }
    std::mt19937 rng(options.seed);
    for (int run = 0; run < options.runs; ++run)
    {
        scene->random.Seed(options.seed * 7919u + static_cast<unsigned>(run));
        scene->SetLevel(std::move(copy));
        scene->BuildBoard();
        Game game(*scene->board.level, rng);
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                if (const Tile* t = scene->GetTile(x, y))
                    if (const Candy* c = t->AsCandy()) game.SetColor(x, y, static_cast<int>(c->color));
        copy = std::move(scene->board.level);
        int moves = -1;
        for (int m = 1; m <= options.moveCap; ++m)
        {
            game.Move();
            if (game.Won())
            {
                moves = m;
                break;
            }
        }
        report.movesToWin.push_back(moves);
    }
    engine::DestroyImmediate(root);
    report.Sort();
    return report;
}

} // namespace levelgen
