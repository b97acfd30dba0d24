// The level set's plan: introductions, the mix that follows, goal sizes and the win-rate curve.
#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

namespace levelgen
{

using namespace Pombrel::Game::Common;

namespace
{

constexpr double Pi = 3.14159265358979;

// The opening levels (the first sixty: plain goals and ice, then specials, monsters and gold) are made by
// hand; after them one new kind of blocker every other level, in this order.
constexpr int FirstPlanned = 61;
struct Introduction
{
    int level;
    const char* kind;
};
constexpr Introduction Introductions[] = {
    {61, "snow1"},   {63, "vase"},     {65, "box1"},    {67, "vine1"},     {69, "statue1"},  {71, "jewel"},
    {73, "pearl"},   {75, "cloud"},    {77, "safe"},    {79, "lawn1"},     {81, "curtain"},  {83, "cushion"},
    {85, "garland"}, {87, "pillar"},   {89, "snow2"},   {91, "camera"},    {93, "cupboard"}, {95, "bones"},
    {97, "juice"},   {99, "bush"},     {101, "bag"},    {103, "box2"},     {105, "perfume"}, {107, "shoes"},
    {109, "stone"},  {111, "phono"},   {113, "cooler"}, {115, "snowball"}, {117, "ice2"},    {119, "vine2"},
    {121, "maker"},  {123, "statue2"}, {125, "lawn2"},  {127, "snow3"},    {129, "cotton"},  {131, "box3"},
    {133, "ice3"},   {135, "statue3"},
};
constexpr int LastIntroduction = 135;
// The kinds whose first level shows a tutorial (the guide of the level's own number in the guide table).
constexpr const char* TutorialKinds[] = {"snow1", "vase", "box1",  "vine1",  "statue1",
                                         "cloud", "safe", "lawn1", "curtain"};

// How many of a kind a level of difficulty d (0 to 1) places: from `low` to `high`.
struct Amount
{
    int low, high;
};
Amount AmountOf(const std::string& kind)
{
    static const std::map<std::string, Amount> amounts{
        {"snow1", {5, 10}},  {"snow2", {4, 8}},    {"snow3", {3, 7}},   {"statue1", {4, 8}},
        {"statue2", {3, 6}}, {"statue3", {2, 5}},  {"stone", {3, 6}},   {"box1", {4, 8}},
        {"box2", {3, 6}},    {"box3", {2, 5}},     {"camera", {1, 2}},  {"bones", {2, 4}},
        {"bag", {1, 3}},     {"shoes", {1, 2}},    {"phono", {1, 2}},   {"cloud", {3, 7}},
        {"maker", {1, 2}},   {"vase", {3, 7}},     {"pearl", {3, 6}},   {"cushion", {2, 4}},
        {"juice", {3, 6}},   {"snowball", {4, 8}}, {"jewel", {3, 6}},   {"ice2", {5, 12}},
        {"ice3", {4, 10}},   {"lawn1", {6, 14}},   {"lawn2", {5, 12}},  {"cotton", {6, 14}},
        {"vine1", {5, 12}},  {"vine2", {4, 9}},    {"monster", {3, 7}}, {"safe", {1, 2}},
        {"bush", {1, 2}},    {"cupboard", {1, 2}}, {"garland", {1, 2}}, {"pillar", {1, 3}},
        {"cooler", {1, 1}},  {"perfume", {1, 2}},  {"curtain", {1, 2}},
    };
    const auto it = amounts.find(kind);
    return it == amounts.end() ? Amount{2, 4} : it->second;
}

int Count(const std::string& kind, double d)
{
    const Amount a = AmountOf(kind);
    return a.low + static_cast<int>(std::lround((a.high - a.low) * std::clamp(d, 0.0, 1.0)));
}

// Kinds that ask for no goal of their own keep a colour goal on the level.
bool HasGoal(const std::string& kind)
{
    return kind != "stone" && kind != "curtain";
}

// The kinds a level may mix: every kind introduced before it.
std::vector<std::string> Known(int level)
{
    // Ice and monsters come in the opening levels.
    std::vector<std::string> out{"ice", "monster"};
    for (const Introduction& i : Introductions)
        if (i.level < level) out.push_back(i.kind);
    return out;
}

// How far along the set a level is, 0 at its start to 1 far on.
double Difficulty(int level)
{
    return 1.0 - std::exp(-(level - (FirstPlanned - 1)) / 320.0);
}

} // namespace

const char* IntroducedAt(int level)
{
    for (const Introduction& i : Introductions)
        if (i.level == level) return i.kind;
    return "";
}

double TargetWinRate(int level)
{
    // A slow climb in difficulty, and on every tenth level a harder one the levels round it lead up to and
    // away from smoothly; the beat grows in over the first sixty levels.
    const double base = 0.97 - 0.24 * (1.0 - std::exp(-(level - 1) / 260.0));
    const double beat = std::pow(0.5 + 0.5 * std::cos(2 * Pi * (level % 10) / 10.0), 4.0);
    const double depth = 0.18 * std::min(1.0, level / 60.0);
    return std::clamp(base - depth * beat, 0.45, 0.99);
}

double HardWinRate(int level)
{
    return std::max(0.3, TargetWinRate(level) - 0.3);
}

std::vector<LevelRecipe> PlanLevels(const std::vector<LevelRecipe>& opening)
{
    std::vector<LevelRecipe> out;
    static const char* const holes[] = {"none",         "corners", "diamond", "top-notch",
                                        "bottom-notch", "pillars", "sides",   "arch"};
    for (int n = 1; n <= LastLevel; ++n)
    {
        const auto hand =
            std::find_if(opening.begin(), opening.end(), [n](const LevelRecipe& r) { return r.id == n; });
        if (hand != opening.end())
        {
            LevelRecipe r = *hand;
            r.moves = 0;
            r.win = TargetWinRate(n);
            r.slack = 0;
            r.hard = -1;
            out.push_back(r);
            continue;
        }
        std::mt19937 rng(static_cast<unsigned>(n) * 7919u + 3u);
        const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
        const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        LevelRecipe r;
        r.id = n;
        r.seed = static_cast<unsigned>(n);
        r.win = TargetWinRate(n);
        r.hard = -1;
        const double d = Difficulty(n);
        const bool beat = n % 10 == 0;
        r.width = 9;
        r.height = 9;
        if (chance(0.15)) r.width = 8;
        if (chance(0.1)) r.height = 8;
        r.holes = holes[pick(0, 7)];
        r.colorCount = chance(0.08 + 0.25 * d) ? 6 : 5;
        if (n % 10 == 1 && chance(0.5)) r.colorCount = 4;

        std::vector<std::string> kinds;
        const std::string intro = IntroducedAt(n);
        if (!intro.empty())
        {
            kinds.push_back(intro);
            for (const char* k : TutorialKinds)
                if (intro == k) r.guide = n;
        }
        else if (n <= LastIntroduction)
        {
            // Between introductions: the newest kind again, with one met before.
            const std::vector<std::string> known = Known(n);
            kinds.push_back(known.back());
            if (known.size() > 2)
                kinds.push_back(known[static_cast<std::size_t>(pick(1, static_cast<int>(known.size()) - 2))]);
        }
        else
        {
            // The mix: one to three kinds, more on the harder levels.
            std::vector<std::string> known = Known(n);
            std::shuffle(known.begin(), known.end(), rng);
            const int many = std::clamp(1 + static_cast<int>(chance(0.5 + 0.3 * d)) +
                                            static_cast<int>(beat || chance(0.25 * d)),
                                        1, 3);
            for (int i = 0; i < many; ++i)
                kinds.push_back(known[static_cast<std::size_t>(i)]);
        }
        bool anyGoal = false;
        for (const std::string& k : kinds)
        {
            if (k == "ice")
            {
                r.ice = 6 + static_cast<int>(std::lround(8 * d));
                r.iceGoal = true;
                anyGoal = true;
                continue;
            }
            // A kind met for the first time comes in small numbers.
            const double kd = k == intro ? 0.0 : d + (beat ? 0.2 : 0.0);
            r.blockers.push_back({k, Count(k, kd)});
            anyGoal = anyGoal || HasGoal(k);
        }
        // A colour goal beside the blockers, always on levels whose blockers ask for nothing.
        if (!anyGoal || chance(0.45))
        {
            ColorGoal g;
            g.color = static_cast<CandyColor>(pick(0, CandyColorCount - 1));
            g.amount = 10 + static_cast<int>(std::lround(20 * d)) + pick(0, 6);
            r.goals.push_back(g);
        }
        out.push_back(r);
    }
    return out;
}

std::vector<LevelRecipe> PlanBonusLevels()
{
    std::vector<LevelRecipe> out;
    for (int n = BonusEvery; n <= LastLevel; n += BonusEvery)
    {
        std::mt19937 rng(static_cast<unsigned>(n) * 104729u + 11u);
        LevelRecipe r;
        r.id = n;
        r.seed = static_cast<unsigned>(n) + 500000u;
        r.bonus = true;
        r.win = 0.97;
        r.colorCount = 4;
        ColorGoal a, b;
        a.color = static_cast<CandyColor>(std::uniform_int_distribution<int>(0, 5)(rng));
        b.color = static_cast<CandyColor>((static_cast<int>(a.color) + 3) % 6);
        a.amount = b.amount = 18 + n / 100;
        r.goals = {a, b};
        out.push_back(r);
    }
    return out;
}

} // namespace levelgen
