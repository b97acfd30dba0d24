// The art kit's shapes and colours that are more than one line.
#include "ArtKit.h"

namespace artgen::kit
{

C Hex(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#') return {};
    const auto part = [&](int i)
    { return static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
    return {part(0), part(1), part(2)};
}

float Star(V p, float r, float inner)
{
    p.y = -p.y;
    const V k1{0.809016994f, -0.587785252f}, k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    p = p - k1 * (2 * std::max(Dot(k1, p), 0.0f));
    p = p - k2 * (2 * std::max(Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= r;
    const V ba = V{-k1.y, k1.x} * inner - V{0, 1};
    const float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
    return Length(p - ba * h) * (p.y * ba.x - p.x * ba.y > 0 ? 1.0f : -1.0f);
}

float Heart(V p, float size)
{
    // The unit heart spans 0..1 upwards from its point; ours stands point down, centred.
    V q{std::fabs(p.x) / size, -p.y / size + 0.55f};
    float d;
    if (q.y + q.x > 1.0f)
        d = Length(q - V{0.25f, 0.75f}) - std::sqrt(2.0f) / 4;
    else
    {
        const V a = q - V{0, 1};
        const float m = 0.5f * std::max(q.x + q.y, 0.0f);
        const V b = q - V{m, m};
        d = std::sqrt(std::min(Dot(a, a), Dot(b, b))) * (q.x - q.y > 0 ? 1.0f : -1.0f);
    }
    return d * size;
}

} // namespace artgen::kit
