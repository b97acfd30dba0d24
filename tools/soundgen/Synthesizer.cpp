// Turns a parsed sound recipe into samples: oscillators, envelopes, sweeps, filters, echo, normalising and
// fades.
#include "tools/soundgen/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quindle::SoundGen
{

namespace
{

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = static_cast<double>(kSampleRate);

// Echoes ring until they fall below this fraction of the first repeat.
constexpr double kEchoFloor = 1e-3;
constexpr double kMaxEchoTail = 4.0;

double EchoTail(const Echo& echo)
{
    if (!echo.enabled) return 0.0;
    if (echo.feedback <= 0.0) return echo.delay;
    const double repeats = std::ceil(std::log(kEchoFloor) / std::log(echo.feedback)) + 1.0;
    return std::min(echo.delay * repeats, kMaxEchoTail);
}

// Smooths the corner where a saw or square jumps, so high notes do not alias into a hiss.
double PolyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double OnePole(double cutoff)
{
    return 1.0 - std::exp(-kTwoPi * cutoff / kRate);
}

// (1 - x) raised to the envelope's curve; the whole-number curves every recipe uses skip std::pow.
double Bend(double x, double curve)
{
    const double y = 1.0 - x;
    if (curve == 1.0) return y;
    if (curve == 2.0) return y * y;
    if (curve == 3.0) return y * y * y;
    return std::pow(y, curve);
}

// The level of a voice `t` seconds after its start.
double EnvelopeLevel(const Envelope& e, double attack, double decay, double release, double length, double t)
{
    auto held = [&](double at)
    {
        if (at < attack) return at / attack;
        if (at < attack + decay)
        {
            const double x = (at - attack) / decay;
            return e.sustain + (1.0 - e.sustain) * Bend(x, e.curve);
        }
        return e.sustain;
    };
    if (t < length) return held(t);
    const double x = (t - length) / release;
    if (x >= 1.0) return 0.0;
    return held(length) * Bend(x, e.curve);
}

double Oscillate(const Voice& v, double phase, double dt, std::uint32_t& noise)
{
    switch (v.wave)
    {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Square:
    {
        double s = phase < v.duty ? 1.0 : -1.0;
        s += PolyBlep(phase, dt);
        s -= PolyBlep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
        // A narrow pulse sits off centre; taking its average out keeps music from drifting off zero,
        // which would waste headroom and thump when a loop starts or stops.
        return s - (2.0 * v.duty - 1.0);
    }
    case Wave::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Noise:
        // xorshift32: the same seed always gives the same hiss.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<double>(noise) / 2147483647.5 - 1.0;
    }
    return 0.0;
}

struct Target
{
    std::vector<double>& mix;
    std::size_t frames;
    int channels;
    bool wrap; // loops fold what passes their end back to their start
};

void RenderVoice(const Voice& v, const Target& out)
{
    const double attack = std::max(v.envelope.attack, Synthesizer::kMinAttack);
    const double release = std::max(v.envelope.release, Synthesizer::kMinRelease);
    // A drop straight from the peak to a lower sustain clicks as much as a missing attack.
    const double decay = v.envelope.sustain < 1.0 ? std::max(v.envelope.decay, Synthesizer::kMinAttack) : 0.0;
    const auto first = static_cast<std::size_t>(std::llround(v.start * kRate));
    const auto count = static_cast<std::size_t>(std::ceil((v.length + release) * kRate));
    if (!out.wrap && first >= out.frames) return;

    double gainL = 1.0, gainR = 0.0;
    if (out.channels == 2)
    {
        const double angle = (v.pan + 1.0) * std::numbers::pi / 4.0;
        gainL = std::cos(angle) * std::numbers::sqrt2;
        gainR = std::sin(angle) * std::numbers::sqrt2;
    }
    const bool sweeping = v.sweepTo > 0.0;
    const double sweepLog = sweeping ? std::log(v.sweepTo / v.freq) : 0.0;
    const bool lpSweep = v.lowpass.enabled && v.lowpass.from != v.lowpass.to;
    const bool hpSweep = v.highpass.enabled && v.highpass.from != v.highpass.to;
    double lpA = v.lowpass.enabled ? OnePole(v.lowpass.from) : 0.0;
    double hpA = v.highpass.enabled ? OnePole(v.highpass.from) : 0.0;
    double lp = 0.0, hpLow = 0.0, phase = 0.0;
    std::uint32_t noise = v.seed == 0 ? 0x9e3779b9u : v.seed;

    std::size_t frame = out.wrap ? first % out.frames : first;
    for (std::size_t i = 0; i < count; ++i, ++frame)
    {
        if (frame >= out.frames)
        {
            if (!out.wrap) break;
            frame = 0;
        }
        const double t = static_cast<double>(i) / kRate;

        double freq = v.freq;
        if (sweeping)
        {
            const double x = std::min(t / v.sweepTime, 1.0);
            freq = v.sweepExponential ? v.freq * std::exp(sweepLog * x) : v.freq + (v.sweepTo - v.freq) * x;
        }
        if (v.vibratoRate > 0.0 && v.vibratoDepth > 0.0 && t > v.vibratoDelay)
            freq *=
                std::exp2(v.vibratoDepth / 12.0 * std::sin(kTwoPi * v.vibratoRate * (t - v.vibratoDelay)));
        const double dt = std::min(freq / kRate, 0.5);

        double s = Oscillate(v, phase, dt, noise);
        phase += dt;
        if (phase >= 1.0) phase -= std::floor(phase);

        const double held = std::min(t / v.length, 1.0);
        if (v.lowpass.enabled)
        {
            if (lpSweep) lpA = OnePole(v.lowpass.from * std::pow(v.lowpass.to / v.lowpass.from, held));
            lp += lpA * (s - lp);
            s = lp;
        }
        if (v.highpass.enabled)
        {
            if (hpSweep) hpA = OnePole(v.highpass.from * std::pow(v.highpass.to / v.highpass.from, held));
            hpLow += hpA * (s - hpLow);
            s -= hpLow;
        }
        double amp = v.gain * EnvelopeLevel(v.envelope, attack, decay, release, v.length, t);
        if (v.tremoloRate > 0.0 && v.tremoloDepth > 0.0)
            amp *= 1.0 - v.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * v.tremoloRate * t));
        s *= amp;

        if (out.channels == 1)
        {
            out.mix[frame] += s;
        }
        else
        {
            out.mix[frame * 2] += s * gainL;
            out.mix[frame * 2 + 1] += s * gainR;
        }
    }
}

void ApplyEcho(const Echo& echo, std::vector<double>& mix, std::size_t frames, int channels, bool wrap)
{
    const auto delay = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(echo.delay * kRate)));
    std::vector<double> wet(frames, 0.0);
    for (int c = 0; c < channels; ++c)
    {
        std::fill(wet.begin(), wet.end(), 0.0);
        auto dry = [&](std::size_t f)
        { return mix[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]; };
        if (!wrap)
        {
            for (std::size_t f = delay; f < frames; ++f)
                wet[f] = dry(f - delay) + echo.feedback * wet[f - delay];
        }
        else
        {
            // Run the delay line round the loop until what is still missing has died away, so the echo of
            // the last bar lands on the first one just as it would if the loop had been playing for a while.
            // (A loop's echo delay is shorter than the loop; the recipe parser makes sure of it.)
            const auto tail = static_cast<std::size_t>(EchoTail(echo) * kRate);
            const std::size_t passes = tail / frames + 2;
            for (std::size_t p = 0; p < passes; ++p)
                for (std::size_t f = 0; f < frames; ++f)
                {
                    const std::size_t from = f >= delay ? f - delay : f + frames - delay;
                    wet[f] = dry(from) + echo.feedback * wet[from];
                }
        }
        for (std::size_t f = 0; f < frames; ++f)
            mix[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] += echo.mix * wet[f];
    }
}

} // namespace

std::size_t Synthesizer::FrameCount(const SoundRecipe& recipe)
{
    double seconds = recipe.duration;
    if (seconds <= 0.0)
    {
        for (const Voice& v : recipe.voices)
            seconds = std::max(seconds, v.start + v.length + std::max(v.envelope.release, kMinRelease));
        seconds += EchoTail(recipe.echo);
    }
    const double frames = recipe.loop ? std::round(seconds * kRate) : std::ceil(seconds * kRate);
    return std::max<std::size_t>(1, static_cast<std::size_t>(frames));
}

std::vector<float> Synthesizer::Render(const SoundRecipe& recipe)
{
    const std::size_t frames = FrameCount(recipe);
    const int channels = recipe.channels;
    std::vector<double> mix(frames * static_cast<std::size_t>(channels), 0.0);
    const Target target{mix, frames, channels, recipe.loop};
    for (const Voice& v : recipe.voices)
        RenderVoice(v, target);
    if (recipe.echo.enabled) ApplyEcho(recipe.echo, mix, frames, channels, recipe.loop);

    double peak = 0.0;
    for (const double s : mix)
        peak = std::max(peak, std::abs(s));
    const double scale = peak > 0.0 ? recipe.peak / peak : 0.0;
    for (double& s : mix)
        s *= scale;

    if (!recipe.loop)
    {
        const auto fadeIn = std::min(frames, static_cast<std::size_t>(recipe.fadeIn * kRate));
        const auto fadeOut = std::min(frames, static_cast<std::size_t>(recipe.fadeOut * kRate));
        for (std::size_t f = 0; f < fadeIn; ++f)
            for (int c = 0; c < channels; ++c)
                mix[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *=
                    static_cast<double>(f) / static_cast<double>(fadeIn);
        for (std::size_t k = 0; k < fadeOut; ++k)
        {
            // The last frame is exactly silent.
            const std::size_t f = frames - 1 - k;
            for (int c = 0; c < channels; ++c)
                mix[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *=
                    static_cast<double>(k) / static_cast<double>(fadeOut);
        }
    }
    return std::vector<float>(mix.begin(), mix.end());
}

std::vector<std::int16_t> Synthesizer::ToPcm16(const std::vector<float>& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double x = samples[i];
        const double s = std::isfinite(x) ? std::clamp(x, -1.0, 1.0) : 0.0;
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0));
    }
    return pcm;
}

} // namespace Quindle::SoundGen
