// Reads a file of sound recipes (JSON) into sounds ready to synthesise; refuses bad recipes with their JSON
// path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/SoundRecipe.h"

namespace Quindle::SoundGen
{

// The recipe language, in short (content/sounds/README.md has the full description):
//   { "folder": "GameMain/Resources/CandySounds",
//     "instruments": { "pluck": { "wave": "triangle", "envelope": { ... } } },
//     "sounds": [ { "name": "Error", "layers": [ { "wave": "square", "note": "E4", "length": 0.08 } ] },
//                 { "name": "lianxiao2", "base": "lianxiao1", "transpose": 2 } ] }
class RecipeParser
{
public:
    // Each error reads "<source>: <json path>: <what>", e.g. "ui.json: sounds[3].layers[0].wave: unknown wave
    // 'sin' ..."; malformed JSON reads "<source>:<line>:<column>: <what>". On any error `sounds` is left
    // empty.
    static bool Parse(std::string_view text, std::string_view source, std::vector<SoundRecipe>& sounds,
                      std::vector<std::string>& errors);
    static bool LoadFile(const std::filesystem::path& path, std::vector<SoundRecipe>& sounds,
                         std::vector<std::string>& errors);

    // "A4" is 440 Hz; sharps "C#5", flats "Eb3", octaves -1 to 9. Returns false for anything else.
    static bool NoteFrequency(std::string_view name, double& freq);
};

} // namespace Quindle::SoundGen
