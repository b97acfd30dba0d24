// A sound recipe after parsing: every layer and sequence already expanded into single voices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quindle::SoundGen
{

constexpr int kSampleRate = 44100;

enum class Wave
{
    Sine,
    Square,
    Saw,
    Triangle,
    Noise,
};

// Linear attack to full level, decay to the sustain level, hold while the note is on, release to silence.
// `curve` bends decay and release: 1 is a straight line, larger values fall fast and then linger
// (what a plucked string or a struck bell does).
struct Envelope
{
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;
    double curve = 1.0;
};

// A one-pole filter whose cutoff glides from `from` to `to` (Hz) over the voice's held length.
struct FilterSweep
{
    bool enabled = false;
    double from = 0.0;
    double to = 0.0;
};

struct Voice
{
    Wave wave = Wave::Sine;
    double start = 0.0;  // seconds from the start of the sound
    double length = 0.1; // seconds the note is held before its release
    double freq = 440.0;
    // Pitch sweep: the frequency moves from `freq` to `sweepTo` over `sweepTime` seconds and stays there.
    double sweepTo = 0.0; // 0: no sweep
    double sweepTime = 0.0;
    bool sweepExponential = true;
    Envelope envelope;
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. 1 right (stereo sounds only)
    double duty = 0.5; // square waves
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0; // semitones
    double vibratoDelay = 0.0;
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0; // 0..1
    FilterSweep lowpass;
    FilterSweep highpass;
    std::uint32_t seed = 1; // noise
};

struct Echo
{
    bool enabled = false;
    double delay = 0.25; // seconds
    double feedback = 0.3;
    double mix = 0.3;
};

struct SoundRecipe
{
    std::string name;
    std::string file; // path under the asset root, e.g. GameMain/Resources/Sounds/UISound/2001.wav
    std::string note; // what the sound is for, for the reader
    int channels = 1;
    double duration = 0.0; // seconds; 0: as long as the voices (plus the echo tail) last
    bool loop = false;
    double peak = 0.89; // normalised peak, about -1 dBFS
    double fadeIn = 0.001;
    double fadeOut = 0.01;
    Echo echo;
    std::vector<Voice> voices;
};

} // namespace Quindle::SoundGen
