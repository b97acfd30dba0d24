// levelgen: writes match-3 levels from recipes and checks levels by simulated play.
//
//   levelgen make ID key=value... out=FILE   one level from a recipe
//   levelgen batch RECIPES OUTDIR [hard=DIR] [keep=DIR]
//                                            every recipe of a file (one per line, # comments): its level
//                                            into OUTDIR, its hard variant into the hard folder; a level
//                                            with a file in `keep` is that file instead
//   levelgen plan OPENING OUT [bonus=FILE]   the recipes of the whole level set (and of its bonus
//                                            levels), the first levels taken from OPENING
//   levelgen calibrate IN OUT [jobs=N]       chooses every recipe's moves (and its hard variant's) by
//                                            play, easing a level the bot cannot win
//   levelgen check DIR [min-win=R] [curve=FILE] [plot=FILE]
//                                            plays every level of a folder and reports its win rate
//                                            (the rates as CSV, and their plot as a PNG)
// Common options: runs=N (games played per level); guides=FILE (the guide table: a recipe's `guide=ID` whose
// guide opens with a swap gets the opening board for it, and a guide its level cannot follow is an error).
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "LevelPlan.h"
#include "LevelRecipe.h"
#include "LevelSimulator.h"
#include "WinCurvePlot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/CandyLevelWriter.h"

namespace fs = std::filesystem;
using namespace levelgen;
using Pombrel::Game::Common::CandyLevelReader;
using Pombrel::Game::Common::CandyLevelWriter;
using Pombrel::Game::Common::LevelReadError;

namespace
{

// The guide table of the `guides=` option, when one was given.
std::optional<std::vector<Pombrel::Game::Common::GuideData>> g_guides;

std::unique_ptr<Pombrel::Game::Common::CandyLevel> GenerateLevel(const LevelRecipe& recipe)
{
    return Generate(recipe, g_guides ? &*g_guides : nullptr);
}

int Usage()
{
    std::cerr << "usage: levelgen make ID key=value... out=FILE [runs=N]\n"
                 "       levelgen batch RECIPES OUTDIR [hard=DIR] [keep=DIR] [runs=N]\n"
                 "       levelgen plan OPENING OUT [bonus=FILE]\n"
                 "       levelgen calibrate IN OUT [runs=N] [jobs=N] [from=ID] [to=ID]\n"
                 "       levelgen check DIR [runs=N] [min-win=R] [curve=FILE] [plot=FILE]\n";
    return 2;
}

// Takes "name=value" out of the arguments.
std::string TakeOption(std::vector<std::string>& args, const std::string& name, const std::string& fallback)
{
    for (auto it = args.begin(); it != args.end(); ++it)
        if (it->rfind(name + "=", 0) == 0)
        {
            std::string value = it->substr(name.size() + 1);
            args.erase(it);
            return value;
        }
    return fallback;
}

bool WriteFile(const fs::path& path, const std::string& text)
{
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Reads a recipe file: one recipe a line, '#' to the end of a line is a note.
bool ReadRecipes(const fs::path& file, std::vector<LevelRecipe>& out)
{
    std::ifstream in(file);
    if (!in)
    {
        std::cerr << "cannot read " << file << "\n";
        return false;
    }
    std::string line;
    int lineNumber = 0;
    bool ok = true;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        LevelRecipe recipe;
        std::string error;
        if (!LevelRecipe::Parse(line, recipe, error))
        {
            std::cerr << file.string() << ":" << lineNumber << ": " << error << "\n";
            ok = false;
            continue;
        }
        out.push_back(recipe);
    }
    return ok;
}

bool WriteRecipes(const fs::path& file, const std::vector<LevelRecipe>& recipes, const std::string& header)
{
    std::string text = header;
    for (const LevelRecipe& r : recipes)
        text += r.ToString() + "\n";
    return WriteFile(file, text);
}

// What play tells of one recipe: the moves for its win rate, those of its hard variant, how much it had
// to be eased, and the rates the bot reaches with them.
struct Calibration
{
    int id = 0;
    int moves = 0;
    int hard = 0;
    int ease = 0;
    double rate = 0;
    double hardRate = 0;
};

Calibration Calibrate(LevelRecipe recipe, int runs, double hardWin)
{
    Calibration c;
    c.id = recipe.id;
    SimOptions options;
    options.runs = runs;
    options.seed = recipe.seed;
    options.moveCap = 120;
    for (;; ++recipe.ease)
    {
        const auto level = GenerateLevel(recipe);
        const SimReport report = Simulate(*level, options);
        const int moves = report.Ok() ? report.MovesFor(recipe.win) : 0;
        if (moves > 0 && moves + recipe.slack <= 80)
        {
            c.moves = moves + recipe.slack;
            c.ease = recipe.ease;
            c.rate = report.WinRate(c.moves);
            c.hard = std::max(1, report.MovesFor(hardWin));
            c.hardRate = report.WinRate(c.hard);
            return c;
        }
        if (recipe.ease >= 4)
        {
            // Even the easiest form is not won often enough: it gets the moves most games need.
            c.moves = std::max(1, std::min(80, report.Median() > 0 ? report.Median() : 60));
            c.ease = recipe.ease;
            c.rate = report.WinRate(c.moves);
            c.hard = c.moves;
            c.hardRate = c.rate;
            std::cerr << "level " << recipe.id << ": won by " << c.rate * 100 << "% even eased\n";
            return c;
        }
    }
}

int CalibrateCommand(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "24"));
    const int jobs = std::max(1, std::stoi(TakeOption(args, "jobs", "1")));
    const std::string from = TakeOption(args, "from", "0"), to = TakeOption(args, "to", "1000000");
    if (args.size() != 2) return Usage();
    std::vector<LevelRecipe> recipes;
    if (!ReadRecipes(args[0], recipes)) return 1;
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].id >= std::stoi(from) && recipes[i].id <= std::stoi(to)) todo.push_back(i);
    // The games run in child processes, each with a share of the levels; every child writes what it found.
    const fs::path scratch = fs::temp_directory_path() / ("levelgen-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    std::vector<pid_t> children;
    for (int j = 0; j < jobs; ++j)
    {
        const pid_t pid = fork();
        if (pid < 0)
        {
            std::cerr << "cannot start a worker\n";
            return 1;
        }
        if (pid == 0)
        {
            std::ofstream out(scratch / std::to_string(j));
            for (std::size_t k = static_cast<std::size_t>(j); k < todo.size();
                 k += static_cast<std::size_t>(jobs))
            {
                const LevelRecipe& r = recipes[todo[k]];
                const Calibration c = Calibrate(r, runs, r.bonus ? r.win : HardWinRate(r.id));
                out << c.id << ' ' << (r.bonus ? 1 : 0) << ' ' << c.moves << ' ' << c.hard << ' ' << c.ease
                    << ' ' << c.rate << ' ' << c.hardRate << '\n';
                out.flush();
            }
            std::_Exit(0);
        }
        children.push_back(pid);
    }
    int failed = 0;
    for (const pid_t pid : children)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    std::map<std::pair<int, int>, Calibration> found;
    for (int j = 0; j < jobs; ++j)
    {
        std::ifstream in(scratch / std::to_string(j));
        Calibration c;
        int bonus = 0;
        while (in >> c.id >> bonus >> c.moves >> c.hard >> c.ease >> c.rate >> c.hardRate)
            found[{c.id, bonus}] = c;
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    for (const std::size_t i : todo)
    {
        LevelRecipe& r = recipes[i];
        const auto it = found.find({r.id, r.bonus ? 1 : 0});
        if (it == found.end())
        {
            ++failed;
            continue;
        }
        r.moves = it->second.moves;
        r.hard = r.bonus ? 0 : it->second.hard;
        r.ease = it->second.ease;
        r.slack = 0;
        std::printf("%-5d moves %3d  wins %5.1f%% (wanted %4.1f%%)  hard %3d  %5.1f%%  ease %d\n", r.id,
                    r.moves, it->second.rate * 100, r.win * 100, it->second.hard, it->second.hardRate * 100,
                    r.ease);
    }
    if (!WriteRecipes(
            args[1], recipes,
            "# The levels' recipes; `levelgen calibrate` chose every `moves` (and `hard`, the moves of\n"
            "# the hard variant) by play on the board, for the share `win` of the bot's games.\n"))
        ++failed;
    return failed ? 1 : 0;
}

int Plan(std::vector<std::string> args)
{
    const std::string bonus = TakeOption(args, "bonus", "");
    if (args.size() != 2) return Usage();
    std::vector<LevelRecipe> opening;
    if (!ReadRecipes(args[0], opening)) return 1;
    const std::string header =
        "# The levels' recipes, planned by `levelgen plan`; moves still to be chosen by play.\n";
    if (!WriteRecipes(args[1], PlanLevels(opening), header)) return 1;
    if (!bonus.empty() && !WriteRecipes(bonus, PlanBonusLevels(), header)) return 1;
    return 0;
}

// Generates a recipe's level, choosing its moves by play when the recipe leaves them open.
bool MakeLevel(const LevelRecipe& recipe, int runs, const fs::path& out, const fs::path& hardOut)
{
    auto level = GenerateLevel(recipe);
    if (recipe.moves == 0)
    {
        SimOptions options;
        options.runs = runs;
        options.seed = recipe.seed;
        const SimReport report = Simulate(*level, options);
        const int moves = report.Ok() ? report.MovesFor(recipe.win) : 0;
        if (moves == 0)
        {
            std::cerr << "level " << recipe.id << ": not won by " << recipe.win * 100 << "% of games within "
                      << options.moveCap << " moves\n";
            return false;
        }
        level->limit = moves + recipe.slack;
    }
    if (!WriteFile(out, CandyLevelWriter::WriteText(*level)))
    {
        std::cerr << "cannot write " << out << "\n";
        return false;
    }
    if (!hardOut.empty() && recipe.hard > 0)
    {
        level->limit = recipe.hard;
        if (!WriteFile(hardOut, CandyLevelWriter::WriteText(*level)))
        {
            std::cerr << "cannot write " << hardOut << "\n";
            return false;
        }
    }
    return true;
}

int Make(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "24"));
    const std::string out = TakeOption(args, "out", "");
    if (out.empty() || args.empty()) return Usage();
    std::string line, error;
    for (const auto& a : args)
        line += a + " ";
    LevelRecipe recipe;
    if (!LevelRecipe::Parse(line, recipe, error))
    {
        std::cerr << error << "\n";
        return 1;
    }
    return MakeLevel(recipe, runs, out, {}) ? 0 : 1;
}

int Batch(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "24"));
    const std::string hard = TakeOption(args, "hard", "");
    const std::string keep = TakeOption(args, "keep", "");
    if (args.size() != 2) return Usage();
    std::vector<LevelRecipe> recipes;
    if (!ReadRecipes(args[0], recipes)) return 1;
    int failed = 0, written = 0;
    for (const LevelRecipe& recipe : recipes)
    {
        const std::string name = std::to_string(recipe.id) + ".json";
        const fs::path out = fs::path(args[1]) / name;
        // A level written by hand (or by another tool) stands in for its recipe.
        if (!keep.empty() && fs::exists(fs::path(keep) / name))
        {
            std::error_code ec;
            fs::create_directories(out.parent_path(), ec);
            fs::copy_file(fs::path(keep) / name, out, fs::copy_options::overwrite_existing, ec);
            if (ec) ++failed;
            continue;
        }
        if (!MakeLevel(recipe, runs, out, hard.empty() ? fs::path() : fs::path(hard) / name)) ++failed;
        ++written;
    }
    std::printf("levelgen: %d levels from %s\n", written, args[0].c_str());
    return failed ? 1 : 0;
}

int Check(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "24"));
    const double minWin = std::stod(TakeOption(args, "min-win", "0.3"));
    const std::string curve = TakeOption(args, "curve", "");
    const std::string plot = TakeOption(args, "plot", "");
    if (args.size() != 1) return Usage();
    std::vector<CurvePoint> points;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(args[0]))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b)
              { return std::atoi(a.stem().string().c_str()) < std::atoi(b.stem().string().c_str()); });
    int failed = 0;
    std::string csv = "level,moves,win_rate,median_moves\n";
    const auto start = std::chrono::steady_clock::now();
    for (const auto& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        LevelReadError error;
        auto level = CandyLevelReader::ReadText(text.str(), &error, file.string());
        if (!level)
        {
            std::cerr << error.ToString() << "\n";
            ++failed;
            continue;
        }
        SimOptions options;
        options.runs = runs;
        options.seed = static_cast<unsigned>(level->id) * 31u + 7u;
        const SimReport report = Simulate(*level, options);
        if (!report.Ok())
        {
            std::cerr << file.string() << ": " << report.error << "\n";
            ++failed;
            continue;
        }
        const double rate = report.WinRate(level->limit);
        std::printf("%-40s moves %3d  wins %5.1f%%  median %3d%s\n", file.string().c_str(), level->limit,
                    rate * 100, report.Median(), rate < minWin ? "  TOO HARD" : "");
        csv += std::to_string(level->id) + "," + std::to_string(level->limit) + "," + std::to_string(rate) +
               "," + std::to_string(report.Median()) + "\n";
        points.push_back({level->id, rate});
        if (rate < minWin) ++failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("levelgen: %zu levels, %d games each, in %.1f s\n", files.size(), runs, seconds);
    if (!curve.empty() && !WriteFile(curve, csv)) ++failed;
    if (!plot.empty())
    {
        std::string error;
        if (!PlotWinCurve(points, plot, error))
        {
            std::cerr << "cannot write " << plot << ": " << error << "\n";
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Engine engine;
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    try
    {
        if (const std::string guides = TakeOption(args, "guides", ""); !guides.empty())
        {
            std::ifstream in(guides, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            LevelReadError error;
            g_guides = in ? Pombrel::Game::Common::ReadGuideTable(text.str(), &error, guides) : std::nullopt;
            if (!g_guides)
            {
                std::cerr << "levelgen: the guide table " << guides << " cannot be read"
                          << (in ? ": " + error.ToString() : std::string()) << "\n";
                return 1;
            }
        }
        if (command == "make") return Make(args);
        if (command == "batch") return Batch(args);
        if (command == "plan") return Plan(args);
        if (command == "calibrate") return CalibrateCommand(args);
        if (command == "check") return Check(args);
    }
    catch (const std::exception& e)
    {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
