// A colour gradient of keys over 0..1: colour keys and alpha keys, each kept in ascending time, evaluated by
// blending the two keys around a time. A new gradient is white and opaque from 0 to 1.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"

namespace engine
{

// Stores colour and alpha as two independent key lists and samples them at a time. SetKeys takes
// over both lists and sorts them; Evaluate runs the same Blend search on each and joins the
// results. The lists are public, so code that edits them directly must keep the times ascending,
// as Blend doesn't sort.
struct GradientColorKey
{
    Color color;
    float time = 0;
};
struct GradientAlphaKey
{
    float alpha = 1;
    float time = 0;
};

class ColorGradient
{
public:
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0}, {Color::white(), 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
        std::sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        std::sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }

    Color Evaluate(float t) const
    {
        Color c = Color::white();
        if (!colorKeys.empty())
            c = Blend<GradientColorKey, Color>(colorKeys, t, [](auto& k) { return k.color; });
        const float a = alphaKeys.empty()
                            ? 1.0f
                            : Blend<GradientAlphaKey, float>(alphaKeys, t, [](auto& k) { return k.alpha; });
        // The alpha of the colour keys is dropped; only the alpha keys, or 1 without any, decide
        // opacity.
        return {c.r, c.g, c.b, a};
    }

private:
    template <typename Key, typename V, typename Get>
    static V Blend(const std::vector<Key>& keys, float t, Get get)
    {
        // The list must not be empty, which Evaluate checks. Times before the first key hold its
        // value.
        if (t <= keys.front().time) return get(keys.front());
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time)
            {
                const float span = keys[i].time - keys[i - 1].time;
                // Keys at 0.2 and 0.6 read at 0.3 give k = 0.1 / 0.4 = 0.25.
                const float k = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * k;
            }
        return get(keys.back());
    }
};

} // namespace engine
