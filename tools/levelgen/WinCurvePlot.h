// A picture of the level set's win-rate curve: every level's rate from the bot's games as a dot, their
// running mean over eleven levels as a line, and the rate the plan wants as a second line.
#pragma once

#include <string>
#include <vector>

namespace levelgen
{

struct CurvePoint
{
    int level = 0;
    double rate = 0;
};

// Writes the plot as a PNG; false (with `error`) when it cannot be written.
bool PlotWinCurve(const std::vector<CurvePoint>& points, const std::string& path, std::string& error);

} // namespace levelgen
