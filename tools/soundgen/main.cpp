// The sound generator: synthesises the game's sounds from their recipes at build time.
#include <iostream>
#include <string>
#include <vector>

#include "tools/soundgen/SoundGenTool.h"

int main(int argc, char** argv)
{
    return Quindle::SoundGen::SoundGenTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                                std::cerr);
}
