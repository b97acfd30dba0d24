// The sound generator's command line: reads recipe files, synthesises every sound and writes its WAV file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Quindle::SoundGen
{

// soundgen -o ASSET_ROOT [-j JOBS] [--stamp FILE] RECIPES.json...   write every sound under ASSET_ROOT
// soundgen --check RECIPES.json...                                  only parse and render, write nothing
// Exit code 0 on success, 1 when a recipe is bad or a file cannot be written (nothing is written when
// any recipe is bad), 2 for a wrong command line.
class SoundGenTool
{
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace Quindle::SoundGen
