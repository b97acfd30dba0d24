// Turns a parsed sound recipe into samples: oscillators, envelopes, sweeps, filters, echo, normalising and
// fades.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/SoundRecipe.h"

namespace Quindle::SoundGen
{

class Synthesizer
{
public:
    // Shorter attacks and releases than these click, so no voice gets less.
    static constexpr double kMinAttack = 0.001;
    static constexpr double kMinRelease = 0.002;

    // Interleaved samples (one frame per channel), scaled so the loudest sample is the recipe's peak.
    // A one-shot is faded in and out at its ends; a loop is folded so that whatever rings past its end
    // (release tails, echoes) sounds again at its start, which makes the join seamless.
    static std::vector<float> Render(const SoundRecipe& recipe);

    // The sample count a recipe renders to, per channel.
    static std::size_t FrameCount(const SoundRecipe& recipe);

    static std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);
};

} // namespace Quindle::SoundGen
