// The blockers' sprites, painted from shapes with the art kit, four samples a pixel.
#include "BlockerPainter.h"

#include <functional>
#include <map>
#include <sstream>

#include "ArtKit.h"

namespace artgen
{

using namespace kit;

namespace
{

using Args = std::vector<std::string>;
using Painter = std::function<Px(const Args&, V, const Pen&)>;

// The fallback covers a missing word only. A word that is present but does not start with a number
// comes back from atoi as 0, so painters that clamp treat it as their lowest stage: in Snow the
// word "x" gives 0, which clamps to 1 layer.
int Num(const Args& a, std::size_t i, int fallback)
{
    return i < a.size() ? std::atoi(a[i].c_str()) : fallback;
}
// Returns a copy, so the caller may keep it past the life of the arguments. The fallback must not
// be null, because a std::string is built from it.
std::string Word(const Args& a, std::size_t i, const char* fallback = "")
{
    return i < a.size() ? a[i] : fallback;
}

// The candies' own colours, so colour-bound blockers read as the candy they want.
C CandyColour(const std::string& name)
{
    // The match is exact and case-sensitive. The painters run once per sample, so this lookup and
    // its hex parsing are repeated for every sample of a candy-coloured sprite.
    if (name == "Blue") return Hex("#2d7cf0");
    if (name == "Green") return Hex("#34c04a");
    if (name == "Orange") return Hex("#ff8a1c");
    if (name == "Purple") return Hex("#9b45e4");
    if (name == "Red") return Hex("#ec2a44");
    if (name == "Yellow") return Hex("#ffcf1f");
    // An unknown name is not an error: the blocker is still painted, in a neutral grey.
    return Hex("#cccccc");
}

// --- Snow, statues, stones -----------------------------------------------------------------------

// A heap of snow: mounds that pile higher with each layer, with blue shade and sparkles.
Px Snow(const Args& a, V p, const Pen& pen)
{
    // A missing count means one layer, and anything outside 1 to 3 is pulled to the nearer end, so
    // a recipe asking for 9 layers draws 3.
    const int layers = std::clamp(Num(a, 0, 1), 1, 3);
    // The shape is a function of the point, not a stored distance, because Shadow evaluates it at
    // a shifted point and LightOf probes it at four neighbours to find the slope. Blend merges
    // mounds without a crease: where two distances are equal, it lowers the result by a quarter of
    // k, here 0.08 / 4 = 0.02.
    const auto heap = [&](V q)
    {
        float d = Box(q - V{0, 0.16f}, {0.42f, 0.2f}, 0.14f);
        d = Blend(d, Circle(q - V{-0.2f, 0.04f}, 0.19f), 0.08f);
        d = Blend(d, Circle(q - V{0.18f, 0.06f}, 0.17f), 0.08f);
        // Smaller y is higher on the sprite. The heap's base box starts at y = -0.04, this mound
        // reaches up to -0.3, and the two mounds of the third layer reach about -0.36.
        if (layers >= 2) d = Blend(d, Circle(q - V{-0.02f, -0.1f}, 0.2f), 0.08f);
        if (layers >= 3)
        {
            d = Blend(d, Circle(q - V{-0.17f, -0.22f}, 0.14f), 0.07f);
            d = Blend(d, Circle(q - V{0.15f, -0.2f}, 0.15f), 0.07f);
        }
        return d;
    };
    Px out;
    // The shadow goes down first because Over lays every later call on top. Painted after the body
    // it would darken the snow itself instead of showing below it.
    Shadow(out, heap, p);
    const Tones t{Hex("#f4fbff"), White, Hex("#7aa7d8")};
    // The bevel is the depth over which the surface curves. Points more than 0.16 inside the edge
    // have a constant height, so they are lit as if facing the viewer.
    Solid(out, pen, heap, p, t, 0.16f, 0.35f);
    // Icy crust lines between the layers.
    if (heap(p) < 0)
    {
        // There is one crust line fewer than there are layers: none for one layer, one near y =
        // 0.03 for two, and a second near y = -0.12 for three. The sine makes them wave by 0.03
        // either way.
        for (int i = 1; i < layers; ++i)
        {
            const float y = 0.18f - 0.15f * static_cast<float>(i);
            Line(out, pen, p.y - y - 0.03f * std::sin(p.x * 18), 0.012f, Hex("#9cc4ee"), 0.7f);
        }
        // Rounding down to a grid of 1/40 unit gives every sample in a grid cell the same hash, so
        // a sparkle is a small square rather than noise that differs per sample. The threshold
        // lets through roughly 3 cells in 100. The grid is in sprite units, so the pattern does
        // not depend on the pixel size.
        const float s = Hash(std::floor(p.x * 40), std::floor(p.y * 40));
        if (s > 0.97f) Over(out, White, 0.8f);
    }
    return out;
}

// A stone statue: a round head on a block, more broken the fewer layers it has left.
Px Statue(const Args& a, V p, const Pen& pen)
{
    // Here a missing count means 3, the whole statue, whereas Snow starts from 1. The cracks below
    // are tested with "at most", so they add up as the number falls.
    const int layers = std::clamp(Num(a, 0, 3), 1, 3);
    const auto base = [&](V q) { return Box(q - V{0, 0.22f}, {0.36f, 0.18f}, 0.05f); };
    // The box is a neck. It reaches down to y = 0.14 while the block starts at y = 0.04, so head
    // and block overlap and no gap shows between them.
    const auto head = [&](V q)
    {
        float d = Circle(q - V{0, -0.14f}, 0.22f);
        d = Blend(d, Box(q - V{0, 0.06f}, {0.12f, 0.08f}, 0.03f), 0.05f);
        return d;
    };
    // The union is used for the shared shadow and for limiting the face and cracks to the statue.
    // The two parts are still painted apart, block first, so that the head keeps its own outline
    // and bevel where it overlaps the block.
    const auto all = [&](V q) { return Union(base(q), head(q)); };
    Px out;
    Shadow(out, all, p);
    const Tones stone{Hex("#a9a3b5"), Hex("#e6e1ee"), Hex("#58526a")};
    Solid(out, pen, base, p, stone, 0.07f, 0.15f);
    Solid(out, pen, head, p, stone, 0.12f, 0.2f);
    if (all(p) < 0)
    {
        // The face: two closed eyes and a calm mouth.
        for (float sx : {-1.0f, 1.0f})
            Line(out, pen, Capsule(p, {sx * 0.1f - 0.03f, -0.16f}, {sx * 0.1f + 0.03f, -0.15f}, 0.0f), 0.014f,
                 Hex("#4a4458"), 0.8f);
        // A capsule of radius 0 is the plain distance to a line segment. Line then inks half the
        // width on either side, here 0.006, which is how straight marks are drawn throughout these
        // painters.
        Line(out, pen, Capsule(p, {-0.04f, -0.06f}, {0.04f, -0.06f}, 0), 0.012f, Hex("#4a4458"), 0.6f);
        // Cracks, more of them as the statue weakens.
        if (layers <= 2)
            Line(out, pen, Capsule(p, {0.12f, -0.3f}, {0.04f, -0.18f}, 0), 0.012f, Hex("#3a3448"));
        // This stroke starts at (0.04, -0.18), where the one before it ends, so the two read as a
        // single bent crack. Move the shared point in both.
        if (layers <= 2)
            Line(out, pen, Capsule(p, {0.04f, -0.18f}, {0.1f, -0.06f}, 0), 0.012f, Hex("#3a3448"));
        // The last layer adds marks on the block. The first two of them share the point (-0.12,
        // 0.24) and the third stands alone on the right.
        if (layers <= 1)
        {
            Line(out, pen, Capsule(p, {-0.3f, 0.1f}, {-0.12f, 0.24f}, 0), 0.012f, Hex("#3a3448"));
            Line(out, pen, Capsule(p, {-0.12f, 0.24f}, {-0.16f, 0.36f}, 0), 0.012f, Hex("#3a3448"));
            Line(out, pen, Capsule(p, {0.2f, 0.12f}, {0.28f, 0.3f}, 0), 0.012f, Hex("#3a3448"));
        }
        // The block's carved band.
        Line(out, pen, p.y - 0.17f, 0.01f, Hex("#7d778c"), base(p) < 0 ? 0.6f : 0);
    }
    return out;
}

// A riveted steel block that nothing breaks.
Px Stone(const Args&, V p, const Pen& pen)
{
    const auto block = [&](V q) { return Box(q, {0.44f, 0.44f}, 0.08f); };
    Px out;
    Shadow(out, block, p);
    Solid(out, pen, block, p, {Hex("#7f8796"), Hex("#d8dde6"), Hex("#3c414d")}, 0.1f, 0.6f);
    if (block(p) < 0)
    {
        // The distance to a smaller box is zero along that box's edge, so inking it draws a frame
        // set 0.1 inside the block's own edge.
        Line(out, pen, Box(p, {0.34f, 0.34f}, 0.04f), 0.012f, Hex("#4d5462"), 0.6f);
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
            {
                const auto rivet = [&](V q) { return Circle(q - V{sx * 0.3f, sy * 0.3f}, 0.045f); };
                // The ink width of 0.006 is half of the default. On a rivet of radius 0.045 the
                // default outline would take up a large share of the shape.
                Solid(out, pen, rivet, p, {Hex("#a8afbd"), White, Hex("#4d5462")}, 0.04f, 0.8f, 0.006f);
            }
        Line(out, pen, Capsule(p, {-0.2f, 0.0f}, {0.2f, 0.0f}, 0), 0.02f, Hex("#5d6472"), 0.5f);
    }
    return out;
}

// --- Falling blockers ------------------------------------------------------------------------------

// A blue-and-white vase; the second stage is cracked.
Px Vase(const Args& a, V p, const Pen& pen)
{
    // Any stage from 2 upwards is cracked and no clamp is needed, since the number is used for
    // this one test.
    const bool cracked = Num(a, 0, 1) >= 2;
    const auto body = [&](V q)
    {
        // The neck is blended into the belly for a smooth shoulder, while the lip and the foot are
        // joined with Union so that they keep a hard edge. The lip spans y = -0.4 to -0.3 and
        // overlaps the neck, which begins at -0.34.
        float d = Ellipse(q - V{0, 0.1f}, {0.3f, 0.3f});
        d = Blend(d, Box(q - V{0, -0.22f}, {0.11f, 0.12f}, 0.04f), 0.06f);
        d = Union(d, Box(q - V{0, -0.35f}, {0.17f, 0.05f}, 0.04f));
        d = Union(d, Box(q - V{0, 0.4f}, {0.16f, 0.05f}, 0.03f));
        return d;
    };
    Px out;
    Shadow(out, body, p);
    Solid(out, pen, body, p, {Hex("#f2f4fb"), White, Hex("#8e9ac0")}, 0.18f, 0.7f);
    if (body(p) < 0)
    {
        // A painted band of waves and a flower.
        const float band = std::fabs(p.y - 0.1f - 0.03f * std::sin(p.x * 30));
        // The wave is filled wherever the point lies within 0.035 of the sine curve, measured
        // straight up and down, which gives a ribbon 0.07 tall. The two thin lines and the disc
        // follow it, so the disc covers the middle of the ribbon.
        Over(out, Hex("#2a56c6"), pen.Cover(band - 0.035f) * 0.9f);
        Over(out, Hex("#2a56c6"), pen.Cover(std::fabs(p.y + 0.07f) - 0.012f) * 0.8f);
        Over(out, Hex("#2a56c6"), pen.Cover(std::fabs(p.y - 0.27f) - 0.012f) * 0.8f);
        Over(out, Hex("#4a7be8"), pen.Cover(Circle(p - V{0, 0.1f}, 0.05f)));
        if (cracked)
        {
            // The four strokes form one branching crack: the first ends at (-0.05, 0.08), where
            // the second and third begin, and the fourth goes on from the end of the third at
            // (0.1, 0.12).
            Line(out, pen, Capsule(p, {-0.18f, -0.08f}, {-0.05f, 0.08f}, 0), 0.014f);
            Line(out, pen, Capsule(p, {-0.05f, 0.08f}, {-0.12f, 0.22f}, 0), 0.014f);
            Line(out, pen, Capsule(p, {-0.05f, 0.08f}, {0.1f, 0.12f}, 0), 0.012f);
            Line(out, pen, Capsule(p, {0.1f, 0.12f}, {0.2f, 0.3f}, 0), 0.012f);
        }
        Gloss(out, p, {-0.14f, 0.0f}, {0.05f, 0.14f}, 10, 0.45f);
    }
    return out;
}

// A shell that opens a little with each hit, the pearl showing at the last.
Px Pearl(const Args& a, V p, const Pen& pen)
{
    const int stage = std::clamp(Num(a, 0, 1), 1, 3);
    // Opening is a fraction that is multiplied by 120 degrees wherever it is used, so the three
    // stages turn the upper shell by 0, 12 and 24 degrees.
    const float open = stage == 1 ? 0 : stage == 2 ? 0.1f : 0.2f;
    // Cut removes everything above y = 0.02, since the box is centred at -0.25 and is 0.27 high
    // either way. That leaves a bowl with a flat top.
    const auto lower = [&](V q) {
        return Cut(Ellipse(q - V{0, 0.1f}, {0.4f, 0.27f}), Box(q - V{0, -0.25f}, {0.5f, 0.27f}, 0));
    };
    const auto upper = [&](V q)
    {
        // The point is moved to the hinge at (-0.36, 0.1), turned and moved back. Turning the
        // sample point one way turns the shape the other way, so a positive angle lifts the far
        // end: at stage 2 a spot 0.72 to the right of the hinge rises by 0.72 * sin(12 degrees),
        // about 0.15.
        const V r = Turn(q - V{-0.36f, 0.1f}, open * 120) + V{-0.36f, 0.1f};
        return Cut(Ellipse(r - V{0, 0.08f}, {0.4f, 0.3f}), Box(r - V{0, 0.33f}, {0.5f, 0.25f}, 0));
    };
    const auto pearl = [&](V q) { return Circle(q - V{0.02f, 0.02f}, 0.14f); };
    const auto all = [&](V q) { return Union(lower(q), upper(q)); };
    Px out;
    Shadow(out, all, p);
    const Tones shell{Hex("#f7a7c6"), Hex("#ffe1ee"), Hex("#b04a7c")};
    Solid(out, pen, lower, p, shell, 0.12f, 0.4f);
    // The pearl has to be painted between the two shells: over the lower one so that it lies in
    // it, and under the upper one so that the lid still hides its top.
    if (stage >= 2) Solid(out, pen, pearl, p, {Hex("#efe9f7"), White, Hex("#a79cc4")}, 0.12f, 1.0f);
    Solid(out, pen, upper, p, shell, 0.12f, 0.4f);
    // Ridges fanning over the upper shell.
    if (upper(p) < 0)
    {
        // The same hinge and angle as in the upper shell, so that the ridges turn with it. If one
        // of the two expressions changes, the other has to follow.
        const V r = Turn(p - V{-0.36f, 0.1f}, open * 120) + V{-0.36f, 0.1f};
        const float angle = std::atan2(r.y - 0.15f, r.x);
        // Eighteen waves to a full turn put one ridge every 20 degrees. The cosine is shifted into
        // 0..1 and scaled, so a ridge tints the shell by a quarter at most.
        Over(out, Hex("#c85b8e"), (0.5f + 0.5f * std::cos(angle * 18)) * 0.25f);
    }
    return out;
}

// A pink cushion with stitched edges; the covered one wears a satin wrap and a bow.
Px Cushion(const Args& a, V p, const Pen& pen)
{
    // Any number other than 0 means covered; a missing word leaves the cushion bare.
    const bool covered = Num(a, 0, 0) != 0;
    const auto pillow = [&](V q)
    {
        // This bends the sides of a plain rounded box. At the middle of the right side the two
        // cosines nearly cancel (about -0.96 and 1), so the edge stays put. Near the corner (0.38,
        // 0.34) they add up to about -1.79, which lowers the distance by about 0.054 and swells
        // the corner outwards.
        const float pinch = 0.05f * std::cos(q.x * 7.5f) + 0.05f * std::cos(q.y * 7.5f);
        return Box(q, {0.38f, 0.34f}, 0.14f) + pinch * 0.6f;
    };
    Px out;
    Shadow(out, pillow, p);
    Solid(out, pen, pillow, p, {Hex("#ff8fbd"), Hex("#ffd2e6"), Hex("#b83d78")}, 0.2f, 0.35f);
    if (pillow(p) < 0)
    {
        // Stitches round the seam and a button in the middle.
        const float seam = pillow(p) + 0.06f;
        const float dash = std::fmod(std::atan2(p.y, p.x) * 12 + 6.3f, 1.0f);
        if (dash < 0.55f) Line(out, pen, seam, 0.01f, Hex("#fff1f7"), 0.8f);
        Solid(
            out, pen, [](V q) { return Circle(q, 0.045f); }, p,
            {Hex("#d6488a"), Hex("#ff9ac6"), Hex("#7a1d48")}, 0.04f, 0.6f, 0.006f);
    }
    // The wrap is outside the test for the pillow's inside because it stands slightly proud of the
    // edge and would lose its rim there.
    if (covered)
    {
        // Subtracting 0.01 grows the pillow by that much, and Meet keeps the part within 0.09 of
        // the centre line. The band therefore follows the pillow's curved outline at both ends
        // without a shape of its own.
        const auto wrap = [&](V q) { return Meet(pillow(q) - 0.01f, std::fabs(q.x) - 0.09f); };
        const auto wrapH = [&](V q) { return Meet(pillow(q) - 0.01f, std::fabs(q.y) - 0.09f); };
        const Tones satin{Hex("#8e6ff0"), Hex("#d4c6ff"), Hex("#3e248f")};
        Solid(out, pen, wrap, p, satin, 0.05f, 0.8f, 0.006f);
        Solid(out, pen, wrapH, p, satin, 0.05f, 0.8f, 0.006f);
        // Each loop is moved to its own centre before it is turned, so it tilts in place instead
        // of swinging round the middle of the sprite. The circle is the knot that covers the place
        // where the loops meet.
        const auto bow = [&](V q)
        {
            const float l = Ellipse(Turn(q - V{-0.11f, -0.02f}, 20), {0.12f, 0.07f});
            const float r = Ellipse(Turn(q - V{0.11f, -0.02f}, -20), {0.12f, 0.07f});
            return Union(Union(l, r), Circle(q, 0.05f));
        };
        Solid(out, pen, bow, p, satin, 0.06f, 0.8f);
    }
    return out;
}

// A juice can: full and sealed, then opened with a straw.
Px Juice(const Args& a, V p, const Pen& pen)
{
    const bool open = Num(a, 0, 1) >= 2;
    const auto can = [&](V q) { return Box(q - V{0, 0.04f}, {0.25f, 0.36f}, 0.08f); };
    Px out;
    Shadow(out, can, p);
    Solid(out, pen, can, p, {Hex("#ff9e2c"), Hex("#ffe0a8"), Hex("#a44c00")}, 0.1f, 0.7f);
    if (can(p) < 0)
    {
        // Silver rims and a fruit on the label.
        for (float y : {-0.27f, 0.35f})
            Over(out, Hex("#d6dbe4"), pen.Cover(std::fabs(p.y - y) - 0.035f));
        Solid(
            out, pen,
            [](V q) {
                return Circle(q - V{0, 0.06f}, 0.11f);
            },
            p, TonesOf(Hex("#ff5a2a")), 0.08f, 0.6f, 0.008f);
        Solid(
            out, pen,
            [](V q) {
                return Ellipse(Turn(q - V{0.07f, -0.08f}, 35), {0.06f, 0.025f});
            },
            p, TonesOf(Hex("#3cb54a")), 0.02f, 0.3f, 0.006f);
        Gloss(out, p, {-0.14f, 0.0f}, {0.035f, 0.22f}, 0, 0.5f);
    }
    // The straw and the opening stand at or above the can's top edge at y = -0.32, so they are
    // painted after the test for the can's inside has closed.
    if (open)
    {
        // A ring pull up and a striped straw.
        const auto straw = [&](V q) { return Capsule(q, {0.05f, -0.28f}, {0.17f, -0.48f}, 0.03f); };
        Solid(out, pen, straw, p, {Hex("#ffffff"), White, Hex("#b0b8c8")}, 0.03f, 0.5f, 0.006f);
        // The stripes follow lines of equal x + y, repeating every 2/30 of a unit with half of
        // that coloured. Adding 50 keeps the argument of fmod positive across the sprite, since
        // fmod keeps the sign of its input and a negative result would always count as below 1.
        if (straw(p) < 0 && std::fmod((p.x + p.y) * 30 + 50, 2.0f) < 1) Over(out, Hex("#ff4d6d"), 0.8f);
        Over(out, Hex("#7a3b00"), pen.Cover(Ellipse(p - V{-0.06f, -0.3f}, {0.06f, 0.025f})));
    }
    return out;
}

// A snowball.
Px Snowball(const Args&, V p, const Pen& pen)
{
    const auto ball = [](V q) { return Circle(q, 0.36f); };
    Px out;
    Shadow(out, ball, p);
    // The bevel of 0.3 is nearly the whole radius of 0.36, so the ball looks round almost to its
    // centre. A small bevel would make it a flat disc with a rounded rim.
    Solid(out, pen, ball, p, {Hex("#eef6ff"), White, Hex("#7f9fc9")}, 0.3f, 0.3f);
    if (ball(p) < 0 && Hash(std::floor(p.x * 36), std::floor(p.y * 36)) > 0.95f)
        Over(out, Hex("#c6dcf5"), 0.7f);
    return out;
}

// --- Colour boxes, jewel boxes --------------------------------------------------------------------

// A gift box in a candy colour; more wrapping bands for more layers.
Px ColorBox(const Args& a, V p, const Pen& pen)
{
    // The colour comes first and the layers second, so the words "Blue 3" give a blue box with all
    // its wrapping.
    const C colour = CandyColour(Word(a, 0, "Red"));
    const int layers = std::clamp(Num(a, 1, 1), 1, 3);
    // The box starts at y = -0.26 and the lid ends at -0.14. The overlap keeps them joined, and
    // the lid is painted second so that its lower edge lies over the box.
    const auto box = [](V q) { return Box(q - V{0, 0.06f}, {0.38f, 0.32f}, 0.06f); };
    const auto lid = [](V q) { return Box(q - V{0, -0.24f}, {0.42f, 0.1f}, 0.05f); };
    Px out;
    Shadow(
        out, [&](V q) { return Union(box(q), lid(q)); }, p);
    const Tones t = TonesOf(colour);
    Solid(out, pen, box, p, t, 0.1f, 0.4f);
    Solid(out, pen, lid, p, {Lighter(colour, 0.1f), Lighter(colour, 0.55f), Darker(colour, 0.45f)}, 0.08f,
          0.5f);
    const Tones ribbon{Hex("#fff3c2"), White, Hex("#c8a23c")};
    // The upright ribbon follows box and lid together, grown by 0.005 so that it sits just over
    // their edges. The second ribbon below uses the box alone, so it does not climb onto the lid.
    const auto band = [&](V q) { return Meet(Union(box(q), lid(q)) - 0.005f, std::fabs(q.x) - 0.06f); };
    Solid(out, pen, band, p, ribbon, 0.04f, 0.7f, 0.006f);
    if (layers >= 2)
    {
        const auto across = [&](V q) { return Meet(box(q) - 0.005f, std::fabs(q.y - 0.1f) - 0.05f); };
        Solid(out, pen, across, p, ribbon, 0.04f, 0.7f, 0.006f);
    }
    // The wrapping adds up: three layers have the upright ribbon, the one across and the bow, and
    // a single layer has just the upright one.
    if (layers >= 3)
    {
        // A bow on top.
        const auto bow = [&](V q)
        {
            const float l = Ellipse(Turn(q - V{-0.11f, -0.37f}, 25), {0.12f, 0.07f});
            const float r = Ellipse(Turn(q - V{0.11f, -0.37f}, -25), {0.12f, 0.07f});
            return Union(Union(l, r), Circle(q - V{0, -0.35f}, 0.05f));
        };
        Solid(out, pen, bow, p, ribbon, 0.06f, 0.7f);
    }
    return out;
}

// A small treasure chest; open, it shows its jewel.
Px JewelBox(const Args& a, V p, const Pen& pen)
{
    const bool open = Num(a, 0, 0) != 0;
    const auto chest = [](V q) { return Box(q - V{0, 0.14f}, {0.38f, 0.22f}, 0.05f); };
    // Since y points down, Meet with y + 0.06 keeps the half of the ellipse above y = -0.06. The
    // chest begins at -0.08, so the flat underside of the lid is tucked just behind its top edge.
    const auto lidClosed = [](V q) { return Meet(Ellipse(q - V{0, -0.06f}, {0.38f, 0.2f}), q.y - (-0.06f)); };
    const auto lidOpen = [](V q) { return Box(q - V{0, -0.3f}, {0.38f, 0.1f}, 0.05f); };
    Px out;
    Shadow(
        out, [&](V q) { return Union(chest(q), open ? lidOpen(q) : lidClosed(q)); }, p);
    const Tones wood{Hex("#b0643a"), Hex("#f0b07a"), Hex("#5a2a12")};
    const Tones gold{Hex("#f6c230"), Hex("#fff0a0"), Hex("#9a6a00")};
    if (open)
    {
        // The open chest is built from back to front: raised lid, dark inside, jewel, and then the
        // chest's front below.
        Solid(out, pen, lidOpen, p, wood, 0.06f, 0.3f);
        // The inside and the jewel.
        Flat(
            out, pen,
            [](V q) {
                return Box(q - V{0, -0.06f}, {0.34f, 0.06f}, 0.03f);
            },
            p, Hex("#3a1a0a"));
        const auto gem = [](V q) {
            return Union(Box(Turn(q - V{0, -0.08f}, 45), {0.12f, 0.12f}, 0.02f),
                         Circle(q - V{0, -0.08f}, 0.0f));
        };
        // The jewel is centred at y = -0.08, which is also the chest's top edge. The chest is
        // painted next and hides the lower half, so the jewel seems to stand inside.
        Solid(out, pen, gem, p, {Hex("#34d8e8"), Hex("#c8fbff"), Hex("#0a6a8a")}, 0.06f, 1.0f);
    }
    Solid(out, pen, chest, p, wood, 0.08f, 0.3f);
    // The closed lid waits until after the chest because it has to cover the chest's top edge; the
    // open one belongs behind it.
    if (!open) Solid(out, pen, lidClosed, p, wood, 0.1f, 0.35f);
    // Gold bands and the lock.
    for (float x : {-0.26f, 0.26f})
        Solid(
            out, pen, [&](V q) { return Meet(chest(q) - 0.004f, std::fabs(q.x - x) - 0.04f); }, p, gold,
            0.03f, 0.8f, 0.006f);
    Solid(
        out, pen,
        [](V q) {
            return Box(q - V{0, 0.04f}, {0.07f, 0.08f}, 0.02f);
        },
        p, gold, 0.04f, 0.9f, 0.006f);
    return out;
}

// --- Goal senders ------------------------------------------------------------------------------------

Px Camera(const Args&, V p, const Pen& pen)
{
    const auto body = [](V q)
    {
        return Union(Box(q - V{0, 0.06f}, {0.4f, 0.26f}, 0.07f),
                     Box(q - V{-0.14f, -0.24f}, {0.12f, 0.06f}, 0.03f));
    };
    Px out;
    Shadow(out, body, p);
    Solid(out, pen, body, p, {Hex("#3f4a63"), Hex("#98a6c8"), Hex("#171c28")}, 0.08f, 0.6f);
    Solid(
        out, pen,
        [](V q) {
            return Circle(q - V{0.02f, 0.07f}, 0.19f);
        },
        p, {Hex("#c9ced8"), White, Hex("#5b6170")}, 0.06f, 0.6f);
    // The dark glass shares its centre with the silver disc before it. With radii of 0.12 and
    // 0.19, a ring 0.07 wide is left showing as the lens mount.
    Solid(
        out, pen,
        [](V q) {
            return Circle(q - V{0.02f, 0.07f}, 0.12f);
        },
        p, {Hex("#1f2a44"), Hex("#5a78c8"), Hex("#05070e")}, 0.1f, 1.0f);
    Gloss(out, p, {-0.03f, 0.02f}, {0.045f, 0.03f}, -30, 0.8f);
    Solid(
        out, pen,
        [](V q) {
            return Box(q - V{0.27f, -0.1f}, {0.06f, 0.035f}, 0.02f);
        },
        p, {Hex("#ffd54a"), Hex("#fff2b0"), Hex("#a07800")}, 0.03f, 0.8f, 0.006f);
    Solid(
        out, pen,
        [](V q) {
            return Box(q - V{-0.3f, -0.12f}, {0.05f, 0.03f}, 0.015f);
        },
        p, {Hex("#ff5a6a"), Hex("#ffc0c8"), Hex("#8a0a1a")}, 0.02f, 0.8f, 0.006f);
    return out;
}

Px Photo(const Args&, V p, const Pen& pen)
{
    // Turning the sample point by -8 degrees tilts the card 8 degrees clockwise on the sprite.
    const auto card = [](V q) { return Box(Turn(q, -8), {0.34f, 0.38f}, 0.03f); };
    Px out;
    Shadow(out, card, p);
    Solid(out, pen, card, p, {Hex("#fbfbf6"), White, Hex("#b8b8b0")}, 0.03f, 0.2f);
    // The point in the card's own upright frame. The picture is measured with it, so it tilts with
    // the card, and it must use the same angle as the card.
    const V q = Turn(p, -8);
    // A tiny picture: sky, sun and a hill.
    const auto pic = [](V r) { return Box(r - V{0, -0.06f}, {0.27f, 0.24f}, 0.01f); };
    if (pic(q) < 0)
    {
        // The picture runs from y = -0.3 to 0.18 in this frame, so the blend goes from 0 at the
        // top to 0.48 at the bottom: the sky pales downwards but gets no further than about
        // halfway to the lighter colour.
        Over(out, Lerp(Hex("#8ad0ff"), Hex("#d8f0ff"), Sat(q.y + 0.3f)), pen.Cover(pic(q)));
        Over(out, Hex("#ffd84a"), pen.Cover(Circle(q - V{0.12f, -0.18f}, 0.06f)));
        // The hill is a circle whose top is at y = -0.02 and which reaches well below the picture.
        // Meet trims it to the picture so that it does not run over the white border.
        Over(out, Hex("#4cc060"), pen.Cover(Meet(pic(q), Circle(q - V{-0.1f, 0.28f}, 0.3f))));
    }
    return out;
}

Px BoneCans(const Args&, V p, const Pen& pen)
{
    const auto can = [](V q) { return Box(q - V{0, 0.05f}, {0.34f, 0.3f}, 0.09f); };
    Px out;
    Shadow(out, can, p);
    Solid(out, pen, can, p, {Hex("#d94c3c"), Hex("#ffab9c"), Hex("#701812")}, 0.1f, 0.6f);
    // The rims are horizontal bands trimmed by the can's own distance, so they end at its rounded
    // sides without a test for the inside.
    for (float y : {-0.2f, 0.3f})
        Over(out, Hex("#d0d6e0"), pen.Cover(Meet(can(p), std::fabs(p.y - y) - 0.035f)));
    // A bone on the label.
    const auto bone = [](V q)
    {
        float d = Capsule(q, {-0.14f, 0.05f}, {0.14f, 0.05f}, 0.04f);
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                d = Union(d, Circle(q - V{sx * 0.16f, 0.05f + sy * 0.045f}, 0.05f));
        return d;
    };
    Solid(out, pen, bone, p, {Hex("#fff4dc"), White, Hex("#b49a6a")}, 0.05f, 0.4f, 0.008f);
    return out;
}

Px Bone(const Args&, V p, const Pen& pen)
{
    const auto bone = [](V q)
    {
        const V r = Turn(q, -30);
        // The bone lies along x in the turned frame: a shaft, then two knobs at each end, 0.08
        // above and below its axis. They are joined with Union, which leaves the notch between the
        // knobs sharp.
        float d = Capsule(r, {-0.24f, 0}, {0.24f, 0}, 0.08f);
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                d = Union(d, Circle(r - V{sx * 0.28f, sy * 0.08f}, 0.1f));
        return d;
    };
    Px out;
    Shadow(out, bone, p);
    Solid(out, pen, bone, p, {Hex("#fff1d2"), White, Hex("#b08a52")}, 0.1f, 0.5f);
    return out;
}

// A puppy's head: ears, eyes, nose.
void PuppyHead(Px& out, const Pen& pen, V p, V at, float s)
{
    // Maps the sprite onto the head's own units, in which the head is a circle of radius 0.32
    // about the origin. Sizes, bevels and ink widths below are in those units and so scale along
    // with s.
    const V q = (p - at) * (1 / s);
    // Distances in head units are 1/s times as large, so the pen's pixel must grow equally or the
    // edges would change softness. At s = 0.62 a pixel of 1/128 becomes about 0.0126, still one
    // pixel in the finished sprite.
    const Pen small{pen.px / s};
    const Tones fur{Hex("#f0c48a"), Hex("#ffe8c6"), Hex("#9a6a36")};
    const Tones ear{Hex("#8a5a34"), Hex("#c89a6a"), Hex("#3a2010")};
    // The ears come first so that the head overlaps their roots. Multiplying the offset and the
    // angle by the side mirrors one shape into a pair.
    for (float sx : {-1.0f, 1.0f})
        Solid(
            out, small,
            [sx](V r) {
                return Ellipse(Turn(r - V{sx * 0.3f, -0.08f}, sx * 20), {0.12f, 0.24f});
            },
            q, ear, 0.06f, 0.2f);
    Solid(
        out, small, [](V r) { return Circle(r, 0.32f); }, q, fur, 0.14f, 0.3f);
    Flat(
        out, small,
        [](V r) {
            return Ellipse(r - V{0, 0.14f}, {0.17f, 0.12f});
        },
        q, Hex("#fff3e0"));
    // The white glint is moved 0.015 up and to the left in both eyes instead of being mirrored,
    // which agrees with light that comes from the top left.
    for (float sx : {-1.0f, 1.0f})
    {
        Flat(
            out, small,
            [sx](V r) {
                return Circle(r - V{sx * 0.12f, -0.04f}, 0.05f);
            },
            q, Ink);
        Flat(
            out, small,
            [sx](V r) {
                return Circle(r - V{sx * 0.12f - 0.015f, -0.055f}, 0.016f);
            },
            q, White);
    }
    Solid(
        out, small,
        [](V r) {
            return Ellipse(r - V{0, 0.1f}, {0.06f, 0.045f});
        },
        q, {Hex("#3a2020"), Hex("#8a6060"), Ink}, 0.03f, 0.9f, 0.004f);
    Flat(
        out, small,
        [](V r) {
            return Ellipse(r - V{0, 0.22f}, {0.04f, 0.05f});
        },
        q, Hex("#ff7a90"));
}

Px ToteBag(const Args&, V p, const Pen& pen)
{
    // The added term grows downwards and pulls the edge in: at y = 0.4 by 0.012 and near the top
    // by almost nothing. The bag therefore tapers slightly towards its bottom.
    const auto bag = [](V q) { return Box(q - V{0, 0.14f}, {0.38f, 0.26f}, 0.06f) + 0.03f * q.y; };
    // Taking the absolute value turns the filled ellipse into its outline, and subtracting 0.025
    // thickens that to a strap about 0.05 wide. The painting call trims it to the part above y =
    // -0.06.
    const auto handle = [](V q) { return std::fabs(Ellipse(q - V{0, -0.12f}, {0.22f, 0.2f})) - 0.025f; };
    Px out;
    Shadow(out, bag, p);
    Solid(
        out, pen, [&](V q) { return Meet(handle(q), q.y + 0.06f); }, p,
        {Hex("#2a9d8f"), Hex("#8fe3d6"), Hex("#0a4a42")}, 0.02f, 0.4f, 0.006f);
    // The order makes the puppy sit in the bag: handle, head, then the front of the bag. The
    // head's centre is at the height of the bag's top edge, y = -0.12, so the lower half of the
    // face is covered.
    PuppyHead(out, pen, p, {0.0f, -0.12f}, 0.62f);
    Solid(out, pen, bag, p, {Hex("#37c0ad"), Hex("#a8f0e4"), Hex("#0d5a50")}, 0.1f, 0.3f);
    if (bag(p) < 0)
    {
        // A paw print.
        Flat(
            out, pen,
            [](V q) {
                return Circle(q - V{0, 0.22f}, 0.07f);
            },
            p, Hex("#fff8e8"), 0.85f);
        // The toe's offset also sets its height: the inner pair sits at y = 0.108 and the outer
        // pair at 0.084, so the toes form an arc over the pad.
        for (float sx : {-0.09f, -0.03f, 0.03f, 0.09f})
            Flat(
                out, pen,
                [sx](V q) {
                    return Circle(q - V{sx * 1.1f, 0.12f - std::fabs(sx) * 0.4f}, 0.028f);
                },
                p, Hex("#fff8e8"), 0.85f);
    }
    return out;
}

Px Puppy(const Args&, V p, const Pen& pen)
{
    Px out;
    // A plain circle stands in for the head in the shadow. The head's radius is 0.32 * 1.05, about
    // 0.336, so 0.34 matches it closely.
    Shadow(
        out, [](V q) { return Circle(q, 0.34f); }, p, 0.2f);
    PuppyHead(out, pen, p, {0, 0.02f}, 1.05f);
    return out;
}

// A shoe box: closed, the lid lifting, and open with a red shoe inside.
Px ShoeBox(const Args& a, V p, const Pen& pen)
{
    const int stage = std::clamp(Num(a, 0, 1), 1, 3);
    const float lift = stage == 1 ? 0 : stage == 2 ? 0.08f : 0.2f;
    const float tilt = stage == 3 ? -16.0f : stage == 2 ? -6.0f : 0.0f;
    const auto box = [](V q) { return Box(q - V{0, 0.14f}, {0.4f, 0.22f}, 0.04f); };
    // The lid is raised by lift before it is turned, so it tilts about its own centre. Closed, it
    // spans y = -0.18 to -0.02 and overlaps the box, whose top is at -0.08.
    const auto lid = [&](V q) { return Box(Turn(q - V{0, -0.1f - lift}, tilt), {0.43f, 0.08f}, 0.04f); };
    const auto shoe = [](V q)
    {
        float d = Ellipse(q - V{0.04f, -0.02f}, {0.26f, 0.09f});
        d = Blend(d, Box(q - V{-0.15f, -0.1f}, {0.09f, 0.1f}, 0.05f), 0.05f);
        return d;
    };
    Px out;
    Shadow(
        out, [&](V q) { return Union(box(q), lid(q)); }, p);
    const Tones card{Hex("#f3a8c7"), Hex("#ffdcec"), Hex("#a04070")};
    // The shoe is painted before the box so that the front hides everything below y = -0.08, and
    // the lid comes last, in front of both. At stage 1 the shoe is left out altogether.
    if (stage >= 2) Solid(out, pen, shoe, p, {Hex("#e8243c"), Hex("#ff8a9a"), Hex("#6a0a16")}, 0.06f, 0.9f);
    Solid(out, pen, box, p, card, 0.06f, 0.3f);
    if (box(p) < 0)
        Line(out, pen, Capsule(p, {-0.2f, 0.14f}, {0.2f, 0.14f}, 0), 0.05f, Hex("#ffffff"), 0.35f);
    Solid(out, pen, lid, p, {Hex("#e35a98"), Hex("#ffb0d2"), Hex("#7a1a48")}, 0.05f, 0.4f);
    return out;
}

// A gramophone: a brass horn on a wooden box; the later stages play louder, with notes.
Px Phonograph(const Args& a, V p, const Pen& pen)
{
    const int stage = std::clamp(Num(a, 0, 1), 1, 4);
    const auto box = [](V q) { return Box(q - V{0, 0.28f}, {0.3f, 0.14f}, 0.04f); };
    const auto horn = [](V q)
    {
        const V r = Turn(q - V{-0.02f, -0.1f}, -35);
        // Half the horn's width at this point along its axis. It grows with the square of the
        // position: 0.05 at r.y = -0.34, 0.125 halfway and 0.35 at r.y = 0.16, where the second
        // limit of Meet ends the horn. Sat keeps the square from widening it again beyond the
        // narrow end.
        const float flare = 0.05f + 0.3f * Sat((r.y + 0.34f) / 0.5f) * Sat((r.y + 0.34f) / 0.5f);
        return Meet(std::fabs(r.x) - flare, std::fabs(r.y + 0.1f) - 0.26f);
    };
    Px out;
    Shadow(
        out, [&](V q) { return Union(box(q), horn(q)); }, p);
    Solid(out, pen, box, p, {Hex("#a0582c"), Hex("#e8a878"), Hex("#4a200a")}, 0.06f, 0.3f);
    Solid(
        out, pen,
        [](V q) {
            return Capsule(q, {0, 0.14f}, {0, 0.05f}, 0.03f);
        },
        p, {Hex("#d8b048"), Hex("#fff0a8"), Hex("#7a5800")}, 0.03f, 0.8f, 0.006f);
    Solid(out, pen, horn, p, {Hex("#f0c040"), Hex("#fff4b8"), Hex("#8a5c00")}, 0.08f, 0.9f);
    if (horn(p) < 0)
    {
        const V r = Turn(p - V{-0.02f, -0.1f}, -35);
        // The tint depends on r.x alone, in the same turned frame as the horn, so the stripes run
        // along its length.
        Over(out, Hex("#a87800"), Sat(0.5f + 0.5f * std::cos(r.x * 60)) * 0.2f);
    }
    // The playing stages send notes out of the horn.
    const auto note = [](V q, V at, float s)
    {
        // The note is designed once and placed by position and scale. The distance is multiplied
        // by s on return, because without that step the bevel and the ink would be measured in the
        // note's units: at s = 0.8, a gap of 0.1 in the note is 0.08 on the sprite.
        const V r = (q - at) * (1 / s);
        float d = Ellipse(Turn(r - V{-0.05f, 0.12f}, -20), {0.08f, 0.06f});
        d = Union(d, Box(r - V{0.02f, -0.04f}, {0.015f, 0.16f}, 0.01f));
        d = Union(d, Capsule(r, {0.02f, -0.19f}, {0.12f, -0.1f}, 0.02f));
        return d * s;
    };
    const Tones noteTone{Hex("#7a4cff"), Hex("#d0c0ff"), Hex("#2a1080")};
    if (stage >= 2)
        Solid(
            out, pen,
            [&](V q) {
                return note(q, {0.3f, -0.3f}, 0.8f);
            },
            p, noteTone, 0.04f, 0.8f, 0.008f);
    // The stages add up, so stage 4 shows three notes and stage 1 none. Each added note has its
    // own place, size and colour.
    if (stage >= 3)
        Solid(
            out, pen,
            [&](V q) {
                return note(q, {0.36f, 0.02f}, 0.6f);
            },
            p, TonesOf(Hex("#ff4d8a")), 0.03f, 0.8f, 0.008f);
    if (stage >= 4)
        Solid(
            out, pen,
            [&](V q) {
                return note(q, {0.12f, -0.38f}, 0.55f);
            },
            p, TonesOf(Hex("#2ab0ff")), 0.03f, 0.8f, 0.008f);
    return out;
}

// A musical note; the two-layer note floats in a bubble.
Px Note(const Args& a, V p, const Pen& pen)
{
    const bool bubble = Num(a, 0, 1) >= 2;
    const auto note = [](V q)
    {
        float d = Ellipse(Turn(q - V{-0.1f, 0.2f}, -20), {0.14f, 0.1f});
        d = Union(d, Box(q - V{0.02f, -0.06f}, {0.025f, 0.27f}, 0.015f));
        d = Union(d, Capsule(q, {0.03f, -0.32f}, {0.2f, -0.18f}, 0.035f));
        return d;
    };
    Px out;
    if (bubble)
    {
        // The bubble casts the shadow in place of the note, and a fainter one, as it is
        // see-through.
        Shadow(
            out, [](V q) { return Circle(q, 0.42f); }, p, 0.15f);
        const float d = Circle(p, 0.42f);
        // The film covers 35 percent, so what lies behind the sprite shows through. The note is
        // painted after the film, the rim and the gloss, and stays at full strength.
        Over(out, Hex("#cfe8ff"), pen.Cover(d) * 0.35f);
        Line(out, pen, d, 0.02f, Hex("#e8f6ff"), 0.9f);
        Gloss(out, p, {-0.2f, -0.2f}, {0.1f, 0.05f}, -40, 0.7f);
    }
    else
        Shadow(out, note, p);
    Solid(out, pen, note, p, {Hex("#7a4cff"), Hex("#d4c8ff"), Hex("#24107a")}, 0.07f, 0.9f);
    return out;
}

// --- Clouds -------------------------------------------------------------------------------------------

float CloudShape(V q, float s)
{
    // The cloud's proportions are fixed and s scales them about the origin. The result is
    // multiplied by s again so that it is a sprite distance; CloudMaker relies on that when it
    // uses the cloud at 0.55.
    q = q * (1 / s);
    float d = Box(q - V{0, 0.12f}, {0.4f, 0.16f}, 0.16f);
    d = Blend(d, Circle(q - V{-0.18f, -0.02f}, 0.2f), 0.08f);
    d = Blend(d, Circle(q - V{0.1f, -0.1f}, 0.25f), 0.08f);
    d = Blend(d, Circle(q - V{0.3f, 0.04f}, 0.15f), 0.06f);
    return d * s;
}

Px Cloud(const Args&, V p, const Pen& pen)
{
    const auto cloud = [](V q) { return CloudShape(q, 1.0f); };
    Px out;
    Shadow(out, cloud, p, 0.25f);
    Solid(out, pen, cloud, p, {Hex("#eef2ff"), White, Hex("#8c98c8")}, 0.2f, 0.2f);
    if (cloud(p) < 0)
        for (float sx : {-1.0f, 1.0f})
            Flat(
                out, pen,
                [sx](V q) {
                    return Circle(q - V{sx * 0.09f, 0.06f}, 0.03f);
                },
                p, Hex("#4a4a7a"));
    return out;
}

// A glass bottle with a cloud swirling inside.
Px CloudMaker(const Args&, V p, const Pen& pen)
{
    const auto bottle = [](V q) {
        return Blend(Circle(q - V{0, 0.12f}, 0.3f), Box(q - V{0, -0.22f}, {0.1f, 0.14f}, 0.04f), 0.06f);
    };
    Px out;
    Shadow(out, bottle, p);
    const float d = bottle(p);
    // The glass is a thin tint instead of a Solid, which would be opaque. The cloud, the rim
    // lines, the cork and the gloss then follow from back to front.
    Over(out, Hex("#bfe6ff"), pen.Cover(d) * 0.55f);
    Solid(
        out, pen,
        [](V q) {
            return CloudShape(q - V{0, 0.12f}, 0.55f);
        },
        p, {Hex("#f4f6ff"), White, Hex("#9aa4d0")}, 0.1f, 0.2f, 0.006f);
    // Without Solid the bottle has no outline of its own. These two lines supply one: a bright rim
    // on the edge and a dark one 0.012 outside it, which keeps the glass visible on a light
    // background.
    Line(out, pen, d, 0.018f, Hex("#e8f8ff"), 0.9f);
    Line(out, pen, d - 0.012f, 0.01f, Hex("#5a8ab8"), 0.6f);
    Solid(
        out, pen,
        [](V q) {
            return Box(q - V{0, -0.4f}, {0.13f, 0.06f}, 0.03f);
        },
        p, {Hex("#b07840"), Hex("#e8b880"), Hex("#5a3010")}, 0.04f, 0.3f);
    Gloss(out, p, {-0.14f, 0.02f}, {0.04f, 0.12f}, 20, 0.7f);
    return out;
}

// --- Layers over and under the candies ---------------------------------------------------------------

// Lawn under a cell's candy: a grass tile, thicker with a second layer.
Px Lawn(const Args& a, V p, const Pen& pen)
{
    const bool thick = Num(a, 0, 1) >= 2;
    const float d = Box(p, {0.48f, 0.48f}, 0.12f);
    Px out;
    const C base = thick ? Hex("#3aa64a") : Hex("#5cc85a");
    // The tile is filled flat, without bevel or shadow, and shaded from lighter at the top to
    // darker at the bottom: p.y + 0.5 runs from 0 to 1 over the sprite.
    Over(out, Lerp(Lighter(base, 0.25f), Darker(base, 0.25f), Sat(p.y + 0.5f)), pen.Cover(d) * 0.92f);
    if (d < 0)
    {
        // Blades of grass in rows.
        const float row = std::floor(p.y * 10);
        // There are 26 blades to a unit. Shifting a row by 1.7 blades moves it 0.7 of a blade
        // against the row above, so the blades do not line up in columns.
        const float x = p.x * 26 + row * 1.7f;
        // The distance to the nearest blade's centre line, from 0 on the line to 0.5 midway
        // between two blades.
        const float blade = std::fabs(x - std::round(x));
        const float tip = std::fmod(p.y * 10 + 50, 1.0f);
        Over(out, Lighter(base, 0.45f), (1 - Ease(0.05f, 0.16f, blade + tip * 0.1f)) * 0.55f);
        // The lawn is split into cells of 1/8 unit and about one in five gets a flower. The two
        // fmod terms give the position within the cell, from -0.5 to 0.5, so one circle at the
        // origin serves every cell; adding 50 keeps them positive on the left and upper halves.
        if (thick && Hash(std::floor(p.x * 8), std::floor(p.y * 8)) > 0.8f)
            Over(out, Hex("#ffe066"),
                 pen.Cover(Circle(
                     V{std::fmod(p.x * 8 + 50, 1.0f) - 0.5f, std::fmod(p.y * 8 + 50, 1.0f) - 0.5f}, 0.12f)) *
                     0.8f);
        Line(out, pen, d + 0.02f, 0.02f, Darker(base, 0.3f), 0.5f);
    }
    return out;
}

// Cotton under a cell's candy: soft white puffs filling the cell.
Px Cotton(const Args&, V p, const Pen& pen)
{
    const auto puffs = [](V q)
    {
        float d = Box(q, {0.4f, 0.4f}, 0.14f);
        // Eight puffs at steps of 0.785 radians, about 45 degrees, close the ring. Their centres
        // are 0.36 out and their radius is 0.12, so they reach about 0.48 and stay within the
        // sprite.
        for (int i = 0; i < 8; ++i)
        {
            const float a = static_cast<float>(i) * 0.785f;
            d = Blend(d, Circle(q - V{std::cos(a) * 0.36f, std::sin(a) * 0.36f}, 0.12f), 0.06f);
        }
        return d;
    };
    Px out;
    Solid(out, pen, puffs, p, {Hex("#fbf7ff"), White, Hex("#b8aed0")}, 0.16f, 0.1f, 0.008f);
    return out;
}

// Vines over a cell: leafy stems round the candy, a second vine crossing it.
Px Vine(const Args& a, V p, const Pen& pen)
{
    const bool twice = Num(a, 0, 1) >= 2;
    Px out;
    const Tones stem{Hex("#3f9a3a"), Hex("#9ee08a"), Hex("#1a4a18")};
    const Tones leaf{Hex("#52c24a"), Hex("#b8f0a0"), Hex("#1e5a1c")};
    const auto draw = [&](float turn)
    {
        // A wavy stem from corner to corner.
        const auto stemD = [&](V r)
        {
            const V s = Turn(r, turn);
            // The bracket measures how far the point is above or below the stem's curve, which is
            // more than the true distance because the curve slants. Multiplying by 0.7 makes up
            // for it roughly: for a slope of 0.9 the exact factor is about 0.74. Meet with the box
            // ends the stem at the sprite's edge.
            return Meet(std::fabs(s.y - 0.1f * std::sin(s.x * 9) - s.x * 0.9f) * 0.7f - 0.03f,
                        Box(s, {0.5f, 0.5f}, 0.0f));
        };
        Solid(out, pen, stemD, p, stem, 0.03f, 0.3f, 0.008f);
        for (int i = -2; i <= 2; ++i)
        {
            const float x = static_cast<float>(i) * 0.2f;
            // The same curve as in the stem, so that the leaves sit on it. The two formulas have
            // to be changed together.
            const float y = 0.1f * std::sin(x * 9) + x * 0.9f;
            // The remainder is 0 for even steps and 1 or -1 for odd ones, and either counts as
            // true, so the leaves alternate from one side of the stem to the other along its whole
            // length.
            const float side = i % 2 ? 1.0f : -1.0f;
            const auto leafD = [&, x, y, side](V r)
            {
                const V s = Turn(r, turn);
                return Ellipse(Turn(s - V{x + side * 0.07f, y - side * 0.05f}, 30 * side), {0.09f, 0.05f});
            };
            Solid(out, pen, leafD, p, leaf, 0.04f, 0.4f, 0.008f);
        }
    };
    // The second vine is the first one turned by 90 degrees and painted later, so it crosses on
    // top.
    draw(0);
    if (twice) draw(90);
    return out;
}

// A floor cell joined to the floors on its sides (left, top, right, bottom given as "0101").
Px Floor(const Args& a, V p, const Pen& pen)
{
    const std::string sides = Word(a, 0, "0000");
    // Sides missing from a short word count as not joined: "01" joins the top and nothing else.
    const auto has = [&](int i)
    { return i < static_cast<int>(sides.size()) && sides[static_cast<std::size_t>(i)] == '1'; };
    // The tile reaches the edge where a neighbour joins it.
    const float l = has(0) ? 0.52f : 0.44f, t = has(1) ? 0.52f : 0.44f, r = has(2) ? 0.52f : 0.44f,
                b = has(3) ? 0.52f : 0.44f;
    // Turns four separate reaches into a box. With just the left side joined, l is 0.52 and r is
    // 0.44, which gives a centre of -0.04 and a half width of 0.48, and so a tile from -0.52 to
    // 0.44. Going past the sprite's edge at 0.5 keeps the soft rim from showing as a seam between
    // joined tiles.
    const V centre{(r - l) * 0.5f, (b - t) * 0.5f};
    const V half{(l + r) * 0.5f, (t + b) * 0.5f};
    const auto tile = [&](V q) { return Box(q - centre, half, 0.1f); };
    Px out;
    const float d = tile(p);
    const C wood = Hex("#e8b45a");
    Over(out, Lerp(Lighter(wood, 0.25f), Darker(wood, 0.2f), Sat(p.y + 0.5f)), pen.Cover(d) * 0.9f);
    if (d < 0)
    {
        // Planks.
        const float plank = std::fabs(std::fmod(p.y * 4 + 10, 1.0f) - 0.5f);
        Over(out, Darker(wood, 0.35f), (1 - Ease(0.45f, 0.5f, plank)) * 0.5f);
        // The grain is constant over patches 1/30 wide and 1/4 tall, the same height as a plank,
        // so no patch crosses from one plank to the next.
        Over(out, Lighter(wood, 0.4f), Hash(std::floor(p.x * 30), std::floor(p.y * 4)) * 0.12f);
        // A border line is drawn on open sides only, at 0.44 where the tile ends. On a joined side
        // it would cut the floor in two.
        if (!has(0)) Line(out, pen, p.x + 0.44f, 0.02f, Darker(wood, 0.5f), 0.6f);
        if (!has(2)) Line(out, pen, p.x - 0.44f, 0.02f, Darker(wood, 0.5f), 0.6f);
        if (!has(1)) Line(out, pen, p.y + 0.44f, 0.02f, Darker(wood, 0.5f), 0.6f);
        if (!has(3)) Line(out, pen, p.y - 0.44f, 0.02f, Darker(wood, 0.5f), 0.6f);
    }
    return out;
}

// --- Curtains -------------------------------------------------------------------------------------------

Px Curtain(const Args& a, V p, const Pen& pen)
{
    // "bg" is the cloth, "top" and "down" share one rolled bar, and any other word gives the card.
    const std::string part = Word(a, 0, "bg");
    Px out;
    if (part == "bg")
    {
        // Velvet folds from top to bottom.
        const float fold = 0.5f + 0.5f * std::cos(p.x * 6.2832f * 4);
        const C velvet = Lerp(Hex("#7a0e2a"), Hex("#e0385a"), fold);
        Over(out, Lerp(velvet, Darker(velvet, 0.3f), Sat(p.y + 0.5f) * 0.5f),
             pen.Cover(Box(p, {0.5f, 0.5f}, 0)));
        // The cube confines the sheen to the crests of the folds: 0.12 at a crest, but just 0.015
        // where fold is 0.5.
        Over(out, White, fold * fold * fold * 0.12f);
    }
    else if (part == "top" || part == "down")
    {
        const auto roll = [](V q) { return Box(q, {0.5f, 0.36f}, 0.3f); };
        Solid(out, pen, roll, p, {Hex("#f0b840"), Hex("#fff0b0"), Hex("#8a5800")}, 0.3f, 0.8f, 0.01f);
        if (roll(p) < 0) Over(out, Hex("#c88800"), Sat(0.5f + 0.5f * std::cos(p.x * 80)) * 0.15f);
    }
    else
    {
        const auto card = [](V q) { return Box(q, {0.42f, 0.44f}, 0.1f); };
        Shadow(out, card, p);
        Solid(out, pen, card, p, {Hex("#fff9ef"), White, Hex("#c8b498")}, 0.05f, 0.2f);
        Line(out, pen, Box(p, {0.36f, 0.38f}, 0.07f), 0.012f, Hex("#e8a040"), 0.7f);
    }
    return out;
}

// --- Cabinets over several cells ---------------------------------------------------------------------------

// A steel safe with a dial; each stage shows more dents and a looser door.
Px Safe(const Args& a, V p, const Pen& pen)
{
    const int stage = std::clamp(Num(a, 0, 1), 1, 5);
    const auto body = [](V q) { return Box(q, {0.46f, 0.46f}, 0.06f); };
    const auto door = [&](V q) {
        // The door turns 1.2 degrees further with each stage, from straight at stage 1 to 4.8
        // degrees at stage 5.
        return Box(Turn(q - V{0.0f, 0.0f}, (stage - 1) * 1.2f), {0.38f, 0.38f}, 0.04f);
    };
    Px out;
    Shadow(out, body, p);
    Solid(out, pen, body, p, {Hex("#6f7a8e"), Hex("#c8d0de"), Hex("#2a303c")}, 0.06f, 0.6f);
    Solid(out, pen, door, p, {Hex("#8a96aa"), Hex("#e0e6f0"), Hex("#3a4250")}, 0.04f, 0.7f, 0.008f);
    Solid(
        out, pen, [](V q) { return Circle(q, 0.14f); }, p, {Hex("#c8ccd4"), White, Hex("#50545c")}, 0.05f,
        0.9f, 0.008f);
    if (Circle(p, 0.14f) < 0)
    {
        const float angle = std::atan2(p.y, p.x);
        // The absolute sine peaks 24 times in a turn, which makes 24 marks round the dial, and the
        // length test keeps them in the outer ring from 0.1 to 0.14. Elsewhere the alpha is 0 and
        // the colour stays as it was.
        Over(out, Hex("#50545c"), (std::fabs(std::sin(angle * 12)) > 0.9f && Length(p) > 0.1f) ? 0.8f : 0);
        Solid(
            out, pen, [](V q) { return Circle(q, 0.04f); }, p,
            {Hex("#e84a4a"), Hex("#ffb0b0"), Hex("#6a0a0a")}, 0.03f, 0.9f, 0.004f);
    }
    // Rivets and, as it weakens, dents and cracks.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            Solid(
                out, pen,
                [sx, sy](V q) {
                    return Circle(q - V{sx * 0.4f, sy * 0.4f}, 0.025f);
                },
                p, {Hex("#a0a8b8"), White, Hex("#404858")}, 0.02f, 0.8f, 0.004f);
    // The order matters, as the loop takes the segments from the front. The first four start
    // separate cracks, and each of the last four begins where its counterpart ends: the fifth
    // starts at (-0.18, -0.16), the end of the first. Later stages thus lengthen the cracks that
    // earlier ones opened.
    const V cracks[][2] = {{{-0.3f, -0.3f}, {-0.18f, -0.16f}}, {{0.32f, -0.2f}, {0.2f, -0.05f}},
                           {{-0.26f, 0.3f}, {-0.1f, 0.2f}},    {{0.28f, 0.32f}, {0.16f, 0.18f}},
                           {{-0.18f, -0.16f}, {-0.2f, 0.02f}}, {{0.2f, -0.05f}, {0.3f, 0.1f}},
                           {{-0.1f, 0.2f}, {0.04f, 0.3f}},     {{0.16f, 0.18f}, {0.05f, 0.16f}}};
    // Each stage after the first adds two segments: none at stage 1, four at stage 3, eight at
    // stage 5. The limit of 8 is the table's length and has to change with it.
    for (int i = 0; i < std::min(8, (stage - 1) * 2); ++i)
        Line(out, pen, Capsule(p, cracks[i][0], cracks[i][1], 0), 0.012f, Hex("#1a1e26"), 0.8f);
    return out;
}

// A round shrub of leaves, thinner with each layer.
Px Bush(const Args& a, V p, const Pen& pen)
{
    const int stage = std::clamp(Num(a, 0, 3), 1, 3);
    // The shrub is drawn at 0.9, 1.0 or 1.1 of its size. As in CloudShape, the point is divided by
    // the scale and the distance multiplied by it, so bevel and outline stay equally wide at each
    // stage.
    const float grow = 0.8f + 0.1f * static_cast<float>(stage);
    const auto shrub = [&](V q)
    {
        q = q * (1 / grow);
        float d = Circle(q - V{0, 0.05f}, 0.3f);
        // Nine puffs at steps of 0.698 radians, about 40 degrees, go once round the core and give
        // it a lumpy edge.
        for (int i = 0; i < 9; ++i)
        {
            const float a2 = static_cast<float>(i) * 0.698f;
            d = Blend(d, Circle(q - V{std::cos(a2) * 0.3f, 0.05f + std::sin(a2) * 0.28f}, 0.13f), 0.05f);
        }
        return d * grow;
    };
    Px out;
    Shadow(out, shrub, p);
    Solid(out, pen, shrub, p, {Hex("#3e9c3c"), Hex("#a8e690"), Hex("#144a14")}, 0.2f, 0.2f);
    if (shrub(p) < 0)
    {
        // Leaves, and berries on the fuller stages.
        const float h = Hash(std::floor(p.x * 14), std::floor(p.y * 14));
        if (h > 0.55f) Over(out, Hex("#6cc85a"), 0.35f);
        // The berries have fixed places on the sprite and do not move with the shrub's scale. They
        // are left out at stage 1.
        if (stage >= 2)
            for (const V b :
                 {V{-0.16f, -0.08f}, V{0.14f, 0.1f}, V{0.02f, -0.22f}, V{-0.05f, 0.22f}, V{0.25f, -0.1f}})
                Solid(
                    out, pen, [b](V q) { return Circle(q - b, 0.035f); }, p, TonesOf(Hex("#e83a5a")), 0.03f,
                    0.9f, 0.004f);
    }
    return out;
}

// The inside of the plate cabinet: wood shelves, with doors and plates drawn apart.
Px Cabinet(const Args&, V p, const Pen& pen)
{
    const auto body = [](V q) { return Box(q, {0.48f, 0.48f}, 0.05f); };
    Px out;
    Shadow(out, body, p);
    Solid(out, pen, body, p, {Hex("#9a5a32"), Hex("#e0a070"), Hex("#42200c")}, 0.05f, 0.2f);
    const float inner = Box(p, {0.42f, 0.42f}, 0.03f);
    Over(out, Hex("#5a2e14"), pen.Cover(inner));
    // The lower shelf, at y = 0.4, lies along the bottom of the dark inside and serves as its
    // floor; the other divides the space near the middle.
    for (float y : {-0.02f, 0.4f})
        Solid(
            out, pen,
            [y](V q) {
                return Box(q - V{0, y}, {0.42f, 0.025f}, 0.01f);
            },
            p, {Hex("#b06a3a"), Hex("#e8a878"), Hex("#4a2410")}, 0.02f, 0.3f, 0.004f);
    return out;
}

Px Door(const Args& a, V p, const Pen& pen)
{
    // Every word but "left" gives a right-hand door. The knob goes on the side away from the
    // hinges: on the right of the left door and on the left of the right door, so a closed pair
    // has its knobs together.
    const bool left = Word(a, 0, "left") == "left";
    const auto door = [](V q) { return Box(q, {0.46f, 0.48f}, 0.05f); };
    Px out;
    Solid(out, pen, door, p, {Hex("#c07a44"), Hex("#f4c08a"), Hex("#5a2c10")}, 0.05f, 0.3f);
    Line(out, pen, Box(p, {0.36f, 0.38f}, 0.04f), 0.016f, Hex("#7a401a"), 0.6f);
    Solid(
        out, pen,
        [left](V q) {
            return Circle(q - V{left ? 0.34f : -0.34f, 0}, 0.05f);
        },
        p, {Hex("#f0c040"), Hex("#fff0b0"), Hex("#8a5c00")}, 0.04f, 0.9f, 0.006f);
    return out;
}

Px Plate(const Args&, V p, const Pen& pen)
{
    const auto plate = [](V q) { return Circle(q, 0.44f); };
    Px out;
    Solid(out, pen, plate, p, {Hex("#f6f8fc"), White, Hex("#98a4c0")}, 0.06f, 0.8f);
    Line(out, pen, Circle(p, 0.3f), 0.03f, Hex("#4a7be8"), 0.7f);
    Line(out, pen, Circle(p, 0.38f), 0.015f, Hex("#4a7be8"), 0.5f);
    return out;
}

// A garland: round coloured lights on a string, a star at its head, the string between.
Px Garland(const Args& a, V p, const Pen& pen)
{
    // "tie" and "head" return early with their own drawing. Everything else, including the default
    // word, falls through to the bulb.
    const std::string part = Word(a, 0, "segment");
    Px out;
    if (part == "tie")
    {
        // A twisted green cord across the sprite.
        Solid(
            out, pen, [](V q) { return std::fabs(q.y - 0.04f * std::sin(q.x * 20)) - 0.04f; }, p,
            {Hex("#2e8a3a"), Hex("#8ae08a"), Hex("#0a3a12")}, 0.03f, 0.3f, 0.006f);
        return out;
    }
    if (part == "head")
    {
        // Subtracting 0.02 pushes the outline outwards by that much, which also rounds the star's
        // points.
        const auto star = [](V q) { return Star(q, 0.42f, 0.45f) - 0.02f; };
        Shadow(out, star, p);
        Solid(out, pen, star, p, {Hex("#ffd23a"), Hex("#fff4b0"), Hex("#a86a00")}, 0.12f, 0.9f);
        Gloss(out, p, {-0.08f, -0.12f}, {0.08f, 0.04f}, -30, 0.6f);
        return out;
    }
    // The joined outline serves for the shadow alone. Socket and glass are painted as separate
    // solids with their own colours, the glass second so that it covers the socket's lower end.
    const auto bulb = [](V q)
    {
        return Blend(Ellipse(q - V{0, 0.06f}, {0.28f, 0.33f}), Box(q - V{0, -0.3f}, {0.1f, 0.08f}, 0.03f),
                     0.04f);
    };
    Shadow(out, bulb, p);
    Solid(
        out, pen,
        [](V q) {
            return Box(q - V{0, -0.32f}, {0.11f, 0.08f}, 0.03f);
        },
        p, {Hex("#c0c8d4"), White, Hex("#505864")}, 0.04f, 0.8f, 0.006f);
    Solid(
        out, pen,
        [](V q) {
            return Ellipse(q - V{0, 0.08f}, {0.28f, 0.32f});
        },
        p, {Hex("#ff4a6a"), Hex("#ffc0cc"), Hex("#8a0a20")}, 0.16f, 0.9f);
    Gloss(out, p, {-0.1f, -0.02f}, {0.06f, 0.1f}, 20, 0.6f);
    return out;
}

// The ice pillar: its foot, its body (which stretches) and its head.
Px Ruler(const Args& a, V p, const Pen& pen)
{
    const int part = std::clamp(Num(a, 0, 2), 1, 3);
    Px out;
    const Tones ice{Hex("#a8dcff"), Hex("#eaf8ff"), Hex("#3a8ac8")};
    if (part == 2)
    {
        // The body has no limit in y, so it runs off the top and bottom of the sprite. There is no
        // outline or rounding at the ends to show when the piece is stretched or set against
        // another.
        const auto body = [](V q) { return std::fabs(q.x) - 0.3f; };
        const float d = body(p);
        Over(out, Lerp(ice.light, ice.base, Sat((p.x + 0.3f) / 0.6f)), pen.Cover(d) * 0.9f);
        Line(out, pen, d, 0.02f, Hex("#5aa4e0"), 0.8f);
        // A pale ring every 1/6 unit, about 0.01 thick. Adding 10 keeps the fmod argument
        // positive, as p.y * 6 goes down to -3.
        if (d < 0 && std::fabs(std::fmod(p.y * 6 + 10, 1.0f) - 0.5f) < 0.03f) Over(out, White, 0.5f);
        Gloss(out, p, {-0.15f, 0}, {0.04f, 0.6f}, 0, 0.4f);
        return out;
    }
    // Foot and head share this block of ice; part 3 just adds the star in front of it.
    const auto cap = [&](V q) { return Box(q, {0.36f, 0.36f}, 0.14f); };
    Shadow(out, cap, p, 0.2f);
    Solid(out, pen, cap, p, ice, 0.14f, 0.9f);
    if (cap(p) < 0)
    {
        Line(out, pen, Capsule(p, {-0.14f, -0.1f}, {0.04f, 0.06f}, 0), 0.014f, White, 0.7f);
        Line(out, pen, Capsule(p, {0.04f, 0.06f}, {0.16f, 0.0f}, 0), 0.014f, White, 0.7f);
        if (part == 3)
            Solid(
                out, pen, [](V q) { return Star(q, 0.14f, 0.45f); }, p, {White, White, Hex("#8ac8f0")}, 0.04f,
                0.5f, 0.004f);
    }
    return out;
}

// The wine cooler: a wooden cabinet with glass shelves; the glasses and wine are drawn apart.
Px WineCooler(const Args&, V p, const Pen& pen)
{
    const auto body = [](V q) { return Box(q, {0.48f, 0.48f}, 0.06f); };
    Px out;
    Shadow(out, body, p);
    Solid(out, pen, body, p, {Hex("#6a3a5a"), Hex("#c888b0"), Hex("#2a0e22")}, 0.05f, 0.3f);
    Over(out, Hex("#2a1028"), pen.Cover(Box(p, {0.42f, 0.42f}, 0.04f)));
    for (float y : {0.02f, 0.42f})
        Solid(
            out, pen,
            [y](V q) {
                return Box(q - V{0, y}, {0.42f, 0.02f}, 0.01f);
            },
            p, {Hex("#c8e4f0"), White, Hex("#6a8a9a")}, 0.02f, 0.9f, 0.004f);
    Gloss(out, p, {-0.3f, -0.2f}, {0.03f, 0.2f}, 10, 0.25f);
    return out;
}

Px WineGlass(const Args&, V p, const Pen& pen)
{
    const auto bowl = [](V q) {
        // The cut removes everything above y = -0.28 and so opens the bowl at the top. Wine is
        // shaped to fit it, with the same centre and slightly smaller radii.
        return Cut(Ellipse(q - V{0, -0.12f}, {0.26f, 0.3f}), Box(q - V{0, -0.42f}, {0.4f, 0.14f}, 0));
    };
    const auto stem = [](V q) {
        return Union(Box(q - V{0, 0.25f}, {0.03f, 0.14f}, 0.01f), Ellipse(q - V{0, 0.4f}, {0.17f, 0.04f}));
    };
    Px out;
    // A quarter of full cover leaves the bowl clear, and the rim line gives it its shape. Solid is
    // used for the stem alone because it would make the bowl opaque.
    Over(out, Hex("#dff4ff"), pen.Cover(bowl(p)) * 0.25f);
    Line(out, pen, bowl(p), 0.018f, Hex("#f0fbff"), 0.9f);
    Solid(out, pen, stem, p, {Hex("#d8eef8"), White, Hex("#7a9aaa")}, 0.02f, 0.9f, 0.006f);
    Gloss(out, p, {-0.14f, -0.16f}, {0.03f, 0.1f}, 10, 0.7f);
    return out;
}

// The wine in a glass, in a candy colour.
Px Wine(const Args& a, V p, const Pen& pen)
{
    const C colour = CandyColour(Word(a, 0, "Red"));
    // Meet keeps what lies below y = -0.2, which makes a level surface a little under the glass's
    // rim at -0.28. The ellipse is 0.03 smaller than the bowl each way, so the wine stays inside
    // when the two sprites are laid over one another.
    const auto wine = [](V q) { return Meet(Ellipse(q - V{0, -0.12f}, {0.23f, 0.27f}), -(q.y + 0.2f)); };
    Px out;
    // An ink width of 0 skips the outline, so no dark edge comes between the wine and the glass.
    Solid(out, pen, wine, p, {colour, Lighter(colour, 0.5f), Darker(colour, 0.55f)}, 0.08f, 0.6f, 0.0f);
    return out;
}

Px PerfumeCloset(const Args&, V p, const Pen& pen)
{
    const auto body = [](V q) { return Box(q, {0.48f, 0.48f}, 0.08f); };
    Px out;
    Shadow(out, body, p);
    Solid(out, pen, body, p, {Hex("#f4d8e8"), White, Hex("#a06888")}, 0.05f, 0.3f);
    Over(out, Hex("#6a2a4a"), pen.Cover(Box(p, {0.42f, 0.42f}, 0.05f)) * 0.85f);
    // The alpha is the cover of the inner panel, which trims this line and the next to the panel
    // and fades them out at its edge instead of letting them cross the frame.
    Line(out, pen, p.x, 0.02f, Hex("#e8b8d0"), pen.Cover(Box(p, {0.42f, 0.42f}, 0.05f)));
    Line(out, pen, p.y, 0.02f, Hex("#e8b8d0"), pen.Cover(Box(p, {0.42f, 0.42f}, 0.05f)));
    for (float sx : {-1.0f, 1.0f})
        Solid(
            out, pen,
            [sx](V q) {
                return Circle(q - V{sx * 0.06f, 0}, 0.025f);
            },
            p, {Hex("#f0c040"), Hex("#fff0b0"), Hex("#8a5c00")}, 0.02f, 0.9f, 0.004f);
    return out;
}

Px Perfume(const Args& a, V p, const Pen& pen)
{
    const C colour = CandyColour(Word(a, 0, "Red"));
    const auto bottle = [](V q) { return Box(q - V{0, 0.12f}, {0.28f, 0.26f}, 0.12f); };
    const auto neck = [](V q) { return Box(q - V{0, -0.2f}, {0.07f, 0.08f}, 0.02f); };
    const auto cap = [](V q) { return Box(q - V{0, -0.33f}, {0.13f, 0.07f}, 0.04f); };
    Px out;
    Shadow(out, bottle, p);
    // The neck is painted first: the cap overlaps its upper end and the bottle its lower end, so
    // neither joint shows.
    Solid(out, pen, neck, p, {Hex("#e8eef4"), White, Hex("#8a98a8")}, 0.03f, 0.8f, 0.006f);
    Solid(out, pen, cap, p, {Hex("#f0c040"), Hex("#fff0b0"), Hex("#8a5c00")}, 0.05f, 0.9f, 0.008f);
    Solid(out, pen, bottle, p, {colour, Lighter(colour, 0.55f), Darker(colour, 0.55f)}, 0.14f, 1.0f);
    Gloss(out, p, {-0.12f, 0.04f}, {0.04f, 0.12f}, 10, 0.7f);
    return out;
}

// --- Effects --------------------------------------------------------------------------------------------

Px Effect(const Args& a, V p, const Pen& pen)
{
    // An unknown kind matches no branch and gives an empty, fully transparent sprite instead of an
    // error.
    const std::string kind = Word(a, 0, "shard");
    Px out;
    if (kind == "shard")
    {
        // Shards flying out from the middle.
        for (int i = 0; i < 7; ++i)
        {
            // Seven steps of 51.4 degrees make about a full turn. The shard itself is turned by
            // 1.7 times its angle, so the pieces do not all point straight outwards.
            const float angle = static_cast<float>(i) * 51.4f + 10;
            const V at = Turn(V{0.3f, 0}, angle);
            const auto shard = [&](V q) { return Box(Turn(q - at, -angle * 1.7f), {0.07f, 0.035f}, 0.01f); };
            Solid(out, pen, shard, p, {Hex("#ffffff"), White, Hex("#9ab0c8")}, 0.02f, 0.8f, 0.0f);
        }
    }
    else if (kind == "puff")
    {
        const float d = Length(p);
        for (int i = 0; i < 6; ++i)
        {
            const V at = Turn(V{0.26f, 0}, static_cast<float>(i) * 60);
            // Smoke has no edge, so it fades with Ease over its whole radius instead of using the
            // pen, which would give a border one pixel soft.
            Over(out, White, (1 - Ease(0.0f, 0.16f, Length(p - at))) * 0.75f);
        }
        Over(out, White, (1 - Ease(0.0f, 0.22f, d)) * 0.6f);
    }
    else if (kind == "leaf")
    {
        for (int i = 0; i < 5; ++i)
        {
            const float angle = static_cast<float>(i) * 72 + 20;
            const V at = Turn(V{0.28f, 0}, angle);
            Solid(
                out, pen,
                [&](V q) {
                    return Ellipse(Turn(q - at, angle), {0.1f, 0.05f});
                },
                p, {Hex("#6cd05a"), Hex("#c8f8b0"), Hex("#1e5a1c")}, 0.03f, 0.4f, 0.006f);
        }
    }
    else if (kind == "sparkle")
    {
        Over(out, White, (1 - Ease(0, 0.1f, Length(p))) * 0.9f);
        for (int i = 0; i < 4; ++i)
        {
            // Four turns of 45 degrees give eight rays, because the absolute value of q.x lets
            // each turn light both directions. The first factor keeps a ray thin and the second
            // fades it out at 0.45 from the centre.
            const V q = Turn(p, static_cast<float>(i) * 45);
            Over(out, White,
                 (1 - Ease(0, 0.02f, std::fabs(q.y))) * (1 - Ease(0, 0.45f, std::fabs(q.x))) * 0.8f);
        }
    }
    return out;
}

// The one table that recipe checking, painting and the list of names share: a painter becomes
// usable by adding its entry here. It is built on first use and not changed afterwards, so
// references into it stay valid.
const std::map<std::string, Painter>& Painters()
{
    static const std::map<std::string, Painter> painters{
        {"snow", Snow},
        {"statue", Statue},
        {"stone", Stone},
        {"vase", Vase},
        {"pearl", Pearl},
        {"cushion", Cushion},
        {"juice", Juice},
        {"snowball", Snowball},
        {"colorbox", ColorBox},
        {"jewelbox", JewelBox},
        {"camera", Camera},
        {"photo", Photo},
        {"bonecans", BoneCans},
        {"bone", Bone},
        {"totebag", ToteBag},
        {"puppy", Puppy},
        {"shoebox", ShoeBox},
        {"phonograph", Phonograph},
        {"note", Note},
        {"cloud", Cloud},
        {"cloudmaker", CloudMaker},
        {"lawn", Lawn},
        {"cotton", Cotton},
        {"vine", Vine},
        {"floor", Floor},
        {"curtain", Curtain},
        {"safe", Safe},
        {"bush", Bush},
        {"cabinet", Cabinet},
        {"door", Door},
        {"plate", Plate},
        {"garland", Garland},
        {"ruler", Ruler},
        {"winecooler", WineCooler},
        {"wineglass", WineGlass},
        {"wine", Wine},
        {"perfumecloset", PerfumeCloset},
        {"perfume", Perfume},
        {"effect", Effect},
    };
    return painters;
}

} // namespace

const std::vector<std::string>& BlockerPainters()
{
    // Collected once from the table. A std::map is ordered by key, so the names come out
    // alphabetically, whatever order the entries were written in.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> out;
        for (const auto& [name, painter] : Painters())
            out.push_back(name);
        return out;
    }();
    return names;
}

// Reads a path, a painter, a size and then any number of words for the painter, separated by white
// space, so a path cannot contain a space. For example, "box.png colorbox 128 Blue 3" gives size
// 128 and the arguments "Blue" and "3". On failure it returns false with the reason in error, and
// out may already be partly filled.
bool ParseBlockerRecipe(const std::string& words, BlockerRecipe& out, std::string& error)
{
    std::istringstream in(words);
    std::string size;
    if (!(in >> out.path >> out.painter >> size))
    {
        error = "a blocker needs a path, a painter and a size";
        return false;
    }
    // Checking the name here lets PaintBlocker look it up with at(), which throws for a name that
    // is not in the table.
    if (!Painters().count(out.painter))
    {
        error = "no painter '" + out.painter + "'";
        return false;
    }
    // atoi gives 0 for a word that is not a number, and the range test below then turns it down
    // with the same message as a size that is too small.
    out.size = std::atoi(size.c_str());
    // The upper limit also keeps PaintBlocker's int arithmetic in range: 1024 * 1024 * 4 is about
    // 4.2 million bytes.
    if (out.size < 16 || out.size > 1024)
    {
        error = "size '" + size + "' is not 16 to 1024 pixels";
        return false;
    }
    // Words are appended and not checked here. Each painter reads its own by position, uses its
    // default for missing ones and ignores extra ones.
    for (std::string w; in >> w;)
        out.args.push_back(w);
    return true;
}

// Returns rows from top to bottom, four bytes a pixel in the order red, green, blue, alpha. It
// expects a recipe that ParseBlockerRecipe has accepted, both for the painter's name and for the
// size.
std::vector<std::uint8_t> PaintBlocker(const BlockerRecipe& recipe)
{
    const Painter& paint = Painters().at(recipe.painter);
    const int n = recipe.size;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    // One pixel in sprite units. Handing it to the pen makes edges one pixel soft at any size,
    // while the shapes themselves keep their proportions.
    const float unit = 1.0f / static_cast<float>(n);
    const Pen pen{unit};
    // Four samples a pixel, on a rotated grid.
    const V offsets[4] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            float r = 0, g = 0, b = 0, a = 0;
            for (const V o : offsets)
            {
                // Maps a sample to the sprite's units, from -0.5 at the left or top to 0.5 at the
                // other side. For n = 128 the first sample of pixel 0 has x = 0.375 / 128 - 0.5,
                // about -0.497.
                const V p{(static_cast<float>(x) + o.x) * unit - 0.5f,
                          (static_cast<float>(y) + o.y) * unit - 0.5f};
                // A painter works out a single point from scratch, so samples do not depend on one
                // another or on their order. A sprite of 128 pixels takes 65,536 of these calls,
                // which is the cost to keep in mind when a painter gets heavier.
                const Px s = paint(recipe.args, p, pen);
                // The sums are of premultiplied colour, so an empty sample adds no colour and
                // cannot darken the edge. With one opaque white sample and three empty ones,
                // colour and alpha both average 0.25; dividing gives back pure white, stored with
                // an alpha of 64.
                r += s.r, g += s.g, b += s.b, a += s.a;
            }
            r *= 0.25f, g *= 0.25f, b *= 0.25f, a *= 0.25f;
            const std::size_t i = static_cast<std::size_t>((x + y * n) * 4);
            // Back to straight alpha.
            const float inv = a > 1e-5f ? 1.0f / a : 0.0f;
            // Sat is needed before the conversion because a highlight added by Solid can lift a
            // channel above 1, which would not fit in a byte. Adding 0.5 rounds to the nearest
            // value instead of cutting down.
            rgba[i] = static_cast<std::uint8_t>(Sat(r * inv) * 255 + 0.5f);
            rgba[i + 1] = static_cast<std::uint8_t>(Sat(g * inv) * 255 + 0.5f);
            rgba[i + 2] = static_cast<std::uint8_t>(Sat(b * inv) * 255 + 0.5f);
            rgba[i + 3] = static_cast<std::uint8_t>(Sat(a) * 255 + 0.5f);
        }
    return rgba;
}

} // namespace artgen
