// levelgen: writes match-3 levels from recipes and checks levels by simulated play.
//
//   levelgen make ID key=value... out=FILE   one level from a recipe
//   levelgen batch RECIPES OUTDIR            every recipe of a file (one per line, # comments)
//   levelgen check DIR [min-win=R]           plays every level of a folder and reports its win rate
// Common options: runs=N (games simulated per level, default 200).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "BotPlayer.h"
#include "LevelRecipe.h"
#include "LevelSimulator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/match3/levels/CandyLevelReader.h"
#include "game/match3/levels/CandyLevelWriter.h"

namespace fs = std::filesystem;
using namespace levelgen;
using Pombrel::Game::Common::CandyLevelReader;
using Pombrel::Game::Common::CandyLevelWriter;
using Pombrel::Game::Common::LevelReadError;

namespace
{

int Usage()
{
    std::cerr << "usage: levelgen make ID key=value... out=FILE [runs=N]\n"
                 "       levelgen batch RECIPES OUTDIR [runs=N]\n"
                 "       levelgen check DIR [runs=N] [min-win=R]\n";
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

// Generates a recipe's level, choosing its moves by simulation when asked to.
bool MakeLevel(const LevelRecipe& recipe, int runs, const fs::path& out)
{
    auto level = Generate(recipe);
    SimOptions options;
    options.runs = runs;
    options.seed = recipe.seed;
    SimReport report = recipe.bot ? PlayWithBot(*level, options) : Simulate(*level, options);
    if (!report.Ok())
    {
        std::cerr << "level " << recipe.id << ": " << report.error << "\n";
        return false;
    }
    if (recipe.moves == 0)
    {
        const int moves = report.MovesFor(recipe.win);
        if (moves == 0)
        {
            std::cerr << "level " << recipe.id << ": not won by " << recipe.win * 100 << "% of games within "
                      << options.moveCap << " moves\n";
            return false;
        }
        // A level won in a move or two by its best games still gives a person room to look around.
        level->limit = std::max(moves + recipe.slack, recipe.bot ? 8 : 0);
    }
    if (!WriteFile(out, CandyLevelWriter::WriteText(*level)))
    {
        std::cerr << "cannot write " << out << "\n";
        return false;
    }
    std::printf("%-4d %-40s moves %3d  wins %5.1f%%  median %3d  -> %s\n", recipe.id,
                recipe.ToString().c_str(), level->limit, report.WinRate(level->limit) * 100, report.Median(),
                out.string().c_str());
    return true;
}

int Make(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "200"));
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
    return MakeLevel(recipe, runs, out) ? 0 : 1;
}

int Batch(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "200"));
    if (args.size() != 2) return Usage();
    std::ifstream in(args[0]);
    if (!in)
    {
        std::cerr << "cannot read " << args[0] << "\n";
        return 1;
    }
    std::string line;
    int lineNumber = 0, failed = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        LevelRecipe recipe;
        std::string error;
        if (!LevelRecipe::Parse(line, recipe, error))
        {
            std::cerr << args[0] << ":" << lineNumber << ": " << error << "\n";
            ++failed;
            continue;
        }
        if (!MakeLevel(recipe, runs, fs::path(args[1]) / (std::to_string(recipe.id) + ".json"))) ++failed;
    }
    return failed ? 1 : 0;
}

int Check(std::vector<std::string> args)
{
    const int runs = std::stoi(TakeOption(args, "runs", "200"));
    const double minWin = std::stod(TakeOption(args, "min-win", "0.8"));
    if (args.size() != 1) return Usage();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(args[0]))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b)
              { return std::atoi(a.stem().string().c_str()) < std::atoi(b.stem().string().c_str()); });
    int failed = 0;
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
        const SimReport report = PlayLevel(*level, options);
        if (!report.Ok())
        {
            std::cerr << file.string() << ": " << report.error << "\n";
            ++failed;
            continue;
        }
        const double rate = report.WinRate(level->limit);
        std::printf("%-40s moves %3d  wins %5.1f%%  median %3d%s\n", file.string().c_str(), level->limit,
                    rate * 100, report.Median(), rate < minWin ? "  TOO HARD" : "");
        if (rate < minWin) ++failed;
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
        if (command == "make") return Make(args);
        if (command == "batch") return Batch(args);
        if (command == "check") return Check(args);
    }
    catch (const std::exception& e)
    {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
