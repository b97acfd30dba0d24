// Reading and checking UI recipes, resolving palettes and bases, and turning layers into painter layers.
#include "RecipeBook.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "engine/formats/JsonParse.h"

namespace uiart
{

namespace
{
// Turns recipe JSON into drawn sprites in three stages. LoadFile collects palettes and sprite
// entries, and may be called for several files; Resolve then fills in what sprites inherit, which
// needs every base to be loaded; Draw parses a resolved sprite's layers and paints them on a
// canvas. Layers stay raw JSON until Draw, so a mistake in one shows up there, and an inherited
// layer is read with the size and palette of the sprite that inherits it. Each step reports
// failure by returning false with a message that names the place in the recipe.
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Reads an optional setting. A missing key counts as success and leaves out alone, so the caller's
// initial value is the default.
bool Number(const nlohmann::json& j, const char* key, float& out, const std::string& where,
            std::string& error)
{
    if (!j.contains(key)) return true;
    if (!j[key].is_number())
    {
        error = where + "." + key + ": a number is expected";
        return false;
    }
    out = j[key].get<float>();
    // JSON numbers are read as doubles, and one such as 1e39 is valid there but too large for a
    // float. It turns infinite in the conversion and is refused here.
    if (!std::isfinite(out))
    {
        error = where + "." + key + ": not a finite number";
        return false;
    }
    return true;
}

// Reads a pair of exactly two numbers. Unlike Number it takes the value itself and not a key, so
// callers test for an optional setting before the call.
bool Vec2(const nlohmann::json& j, const std::string& where, Vector2& out, std::string& error)
{
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    {
        error = where + ": a pair of numbers is expected";
        return false;
    }
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Converts points given as shares of the box into sprite pixels. In a box at (10, 20) of 100 by
// 50, the point [0.5, 0.2] becomes (60, 30). Shares outside 0 to 1 are accepted and land outside
// the box.
bool Points(const nlohmann::json& j, const Rect& box, const std::string& where, std::vector<Vector2>& out,
            std::string& error)
{
    if (!j.is_array())
    {
        error = where + ": a list of points is expected";
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < j.size(); ++i)
    {
        Vector2 uv;
        if (!Vec2(j[i], where + "[" + std::to_string(i) + "]", uv, error)) return false;
        out.push_back({box.x + uv.x * box.width, box.y + uv.y * box.height});
    }
    return true;
}
} // namespace

// Adds one file's palette and sprites to what earlier calls have loaded. Reading stops at the
// first error, and entries stored before it stay in the book. Bases are not looked up here, so a
// sprite may extend one that comes later or in another file.
bool RecipeBook::LoadFile(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = path + ": cannot be read";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::JsonFailure failure;
    std::optional<nlohmann::json> parsed = engine::ParseJson(text, failure);
    if (!parsed)
    {
        error = path + ": " + engine::Describe(failure);
        return false;
    }
    nlohmann::json doc = std::move(*parsed);
    if (!doc.is_object())
    {
        error = path + ": the top level must be an object";
        return false;
    }
    if (doc.contains("palette"))
    {
        if (!doc["palette"].is_object())
        {
            error = path + ": palette: an object of colours is expected";
            return false;
        }
        for (const auto& [name, value] : doc["palette"].items())
        {
            if (!value.is_string())
            {
                error = path + ": palette." + name + ": a colour string is expected";
                return false;
            }
            // The shared palette spans all loaded files, so a name taken by an earlier file is
            // refused too. A sprite that wants another colour under the same name puts it in its
            // own palette.
            if (m_palette.count(name))
            {
                error = path + ": palette." + name + ": defined twice";
                return false;
            }
            m_palette[name] = value.get<std::string>();
        }
    }
    // A file may hold nothing but a palette.
    if (!doc.contains("sprites")) return true;
    const auto& sprites = doc["sprites"];
    if (!sprites.is_array())
    {
        error = path + ": sprites: a list is expected";
        return false;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        const auto& s = sprites[i];
        const std::string where = path + ": sprites[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            s["name"].get<std::string>().empty())
        {
            error = where + ": a sprite needs a name";
            return false;
        }
        SpriteRecipe r;
        r.name = s["name"].get<std::string>();
        // Kept with the recipe so that later errors can still name the file, the index and the
        // sprite, as in "ui.json: sprites[3] (panel)".
        r.where = where + " (" + r.name + ")";
        // Names must be unique over all loaded files, because extends refers to a sprite by name
        // alone.
        for (const SpriteRecipe& other : m_sprites)
            if (other.name == r.name)
            {
                error = r.where + ": the name is already used by " + other.where;
                return false;
            }
        r.abstract = s.value("abstract", false);
        r.extends = s.value("extends", std::string());
        if (s.contains("size"))
        {
            Vector2 size;
            if (!Vec2(s["size"], r.where + ".size", size, error)) return false;
            // Fractions are cut off, so 64.9 becomes 64. Without a size the width is set to -1
            // further down, which Resolve reads as "take the base's size".
            r.width = static_cast<int>(size.x);
            r.height = static_cast<int>(size.y);
        }
        if (s.contains("border"))
        {
            const auto& b = s["border"];
            if (!b.is_array() || b.size() != 4)
            {
                error = r.where + ".border: four numbers (left, bottom, right, top) are expected";
                return false;
            }
            for (std::size_t k = 0; k < 4; ++k)
                if (!b[k].is_number())
                {
                    error = r.where + ".border: four numbers (left, bottom, right, top) are expected";
                    return false;
                }
            // The order is left, bottom, right, top, stored as x, y, z, w; Resolve adds x to z and
            // y to w when it checks the fit. A layer's inset uses another order: left, top, right,
            // bottom.
            r.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        }
        if (s.contains("pivot"))
        {
            if (!Vec2(s["pivot"], r.where + ".pivot", r.pivot, error)) return false;
            // A pivot has no value that could mean "not given", so a flag tells Resolve whether to
            // inherit it.
            r.hasPivot = true;
        }
        if (s.contains("ppu"))
        {
            if (!s["ppu"].is_number() || !(s["ppu"].get<float>() > 0))
            {
                error = r.where + ".ppu: a positive number of pixels per world unit is expected";
                return false;
            }
            r.ppu = s["ppu"].get<float>();
        }
        if (s.contains("palette"))
        {
            if (!s["palette"].is_object())
            {
                error = r.where + ".palette: an object of colours is expected";
                return false;
            }
            for (const auto& [name, value] : s["palette"].items())
            {
                if (!value.is_string())
                {
                    error = r.where + ".palette." + name + ": a colour string is expected";
                    return false;
                }
                // Colour strings are stored unread. ParseColor looks at them when a layer uses
                // them, so they may refer to names defined elsewhere.
                r.palette[name] = value.get<std::string>();
            }
        }
        if (s.contains("layers"))
        {
            if (!s["layers"].is_array())
            {
                error = r.where + ".layers: a list is expected";
                return false;
            }
            r.layers = s["layers"];
        }
        // Sizes and borders are checked once bases are applied.
        r.width = s.contains("size") ? r.width : -1;
        m_sprites.push_back(std::move(r));
    }
    return true;
}

// Completes each sprite from its base, depth first, and checks the result. A base is finished
// before anything is copied from it, so values pass down a chain of any length whatever order the
// sprites were loaded in. The first error ends the whole run.
bool RecipeBook::Resolve(std::string& error)
{
    std::map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < m_sprites.size(); ++i)
        byName[m_sprites[i].name] = i;
    std::vector<int> state(m_sprites.size(), 0); // 0 new, 1 resolving, 2 done
    std::function<bool(std::size_t)> resolve = [&](std::size_t i) -> bool
    {
        SpriteRecipe& s = m_sprites[i];
        if (state[i] == 2) return true;
        // Meeting a sprite that is still being resolved means the chain has come back to it: with
        // A extending B and B extending A, the second visit to A stops here instead of recursing
        // without end.
        if (state[i] == 1)
        {
            error = s.where + ": extends itself through its bases";
            return false;
        }
        state[i] = 1;
        if (!s.extends.empty())
        {
            auto it = byName.find(s.extends);
            if (it == byName.end())
            {
                error = s.where + ".extends: no sprite named '" + s.extends + "'";
                return false;
            }
            if (!resolve(it->second)) return false;
            // The references s and base stay valid through the recursion because nothing is added
            // to m_sprites while it runs.
            const SpriteRecipe& base = m_sprites[it->second];
            // Width and height are inherited as a pair.
            if (s.width < 0)
            {
                s.width = base.width;
                s.height = base.height;
            }
            // An all-zero border stands for "not given" and takes the base's.
            if (s.border == engine::Vector4{}) s.border = base.border;
            if (!s.hasPivot)
            {
                s.pivot = base.pivot;
                s.hasPivot = base.hasPivot;
            }
            // LoadFile accepts positive values alone, so zero or less here means that none was
            // given.
            if (s.ppu <= 0) s.ppu = base.ppu;
            // Layers are replaced as a whole: a sprite with layers of its own gets none of the
            // base's.
            if (s.layers.empty()) s.layers = base.layers;
            for (const auto& [k, v] : base.palette)
                s.palette.emplace(k, v); // own entries win
        }
        // Checked after inheritance, when the size is final, and for abstract sprites as well, so
        // a base needs a valid size even if its heirs set their own.
        if (s.width <= 0 || s.height <= 0 || s.width > 2048 || s.height > 2048)
        {
            error = s.where + ".size: between 1 and 2048 pixels each way";
            return false;
        }
        const auto& b = s.border;
        // Opposite borders may meet but not overlap: at a width of 64, 32 + 32 passes and 33 + 32
        // fails.
        if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > static_cast<float>(s.width) ||
            b.y + b.w > static_cast<float>(s.height))
        {
            error = s.where + ".border: borders must be positive and fit inside the sprite";
            return false;
        }
        state[i] = 2;
        return true;
    };
    for (std::size_t i = 0; i < m_sprites.size(); ++i)
        if (!resolve(i)) return false;
    return true;
}

// Turns "#RRGGBB", "#RRGGBBAA" or "@name", optionally with "/alpha", into a colour. The message
// says nothing about where the colour stands; callers put that in front.
bool RecipeBook::ParseColor(const SpriteRecipe& sprite, const std::string& text, Color& out,
                            std::string& error) const
{
    std::string value = text;
    float alpha = 1;
    // A palette entry may name another, and the alphas on the way are multiplied. With shadow =
    // "@ink/0.5" and ink = "#000000", "@shadow/0.5" ends as black with alpha 0.25. The limit of
    // eight steps ends a circle of names: the value then still starts with '@' and fails the test
    // for '#' below.
    for (int depth = 0; depth < 8 && !value.empty() && value[0] == '@'; ++depth)
    {
        std::string name = value.substr(1);
        if (const auto slash = name.find('/'); slash != std::string::npos)
        {
            try
            {
                alpha *= std::stof(name.substr(slash + 1));
            }
            catch (const std::exception&)
            {
                error = "bad alpha in colour '" + text + "'";
                return false;
            }
            name = name.substr(0, slash);
        }
        // The sprite's own palette, including what it inherited, goes before the shared one. An
        // heir can therefore recolour inherited layers by redefining a name.
        if (auto it = sprite.palette.find(name); it != sprite.palette.end())
            value = it->second;
        else if (auto g = m_palette.find(name); g != m_palette.end())
            value = g->second;
        else
        {
            error = "no palette colour '" + name + "'";
            return false;
        }
    }
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9))
    {
        error = "colour '" + text + "' is not #RRGGBB, #RRGGBBAA or @name";
        return false;
    }
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < value.size(); ++i)
    {
        const char c = value[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
        {
            error = "colour '" + text + "' has a character that is not hexadecimal";
            return false;
        }
        // Each digit moves the earlier ones up by four bits. The length test above allows at most
        // eight digits, which exactly fill the 32 bits.
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so it is set to opaque: "#FF8000" gives 0xFF8000, and the shift
    // makes that 0xFF8000FF.
    out = value.size() == 7 ? Color::FromRGBA((v << 8) | 0xff) : Color::FromRGBA(v);
    // An alpha from the hex digits is scaled by the product of the "/alpha" parts, not replaced.
    // The clamp applies to that product, so single parts may exceed 1.
    out.a *= std::clamp(alpha, 0.0f, 1.0f);
    return true;
}

// Reads a fill or stroke: null for none, a string for one colour, an object for a gradient. If an
// object has both "linear" and "radial", linear is used.
bool RecipeBook::ParsePaint(const SpriteRecipe& sprite, const nlohmann::json& j, const std::string& where,
                            Paint& out, std::string& error) const
{
    out = {};
    if (j.is_null()) return true;
    if (j.is_string())
    {
        out.kind = Paint::Kind::Solid;
        if (!ParseColor(sprite, j.get<std::string>(), out.color, error))
        {
            error = where + ": " + error;
            return false;
        }
        return true;
    }
    const bool linear = j.is_object() && j.contains("linear");
    const bool radial = j.is_object() && j.contains("radial");
    if (!linear && !radial)
    {
        error = where + ": a colour, {\"linear\": ...} or {\"radial\": ...} is expected";
        return false;
    }
    const auto& g = linear ? j["linear"] : j["radial"];
    const std::string gw = where + (linear ? ".linear" : ".radial");
    out.kind = linear ? Paint::Kind::Linear : Paint::Kind::Radial;
    if (!g.is_object() || !g.contains("stops") || !g["stops"].is_array() || g["stops"].size() < 2)
    {
        error = gw + ".stops: at least two stops [t, colour] are expected";
        return false;
    }
    // Both settings are read for either kind of gradient. Those left out keep the defaults of
    // Paint: 90 degrees, radius 1.
    if (!Number(g, "angle", out.angle, gw, error) || !Number(g, "radius", out.radius, gw, error))
        return false;
    if (g.contains("center") && !Vec2(g["center"], gw + ".center", out.center, error)) return false;
    // Starts below any allowed position, so the first stop is compared with nothing real and may
    // be at 0.
    float last = -1;
    for (std::size_t i = 0; i < g["stops"].size(); ++i)
    {
        const auto& s = g["stops"][i];
        const std::string sw = gw + ".stops[" + std::to_string(i) + "]";
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_string())
        {
            error = sw + ": [t, colour] is expected";
            return false;
        }
        GradientStop stop{s[0].get<float>(), {}};
        // Equal positions pass, so two colours may share one t; going back, as in 0.6 after 0.7,
        // is an error.
        if (stop.t < last || stop.t < 0 || stop.t > 1)
        {
            error = sw + ": stop positions run from 0 to 1 in order";
            return false;
        }
        last = stop.t;
        if (!ParseColor(sprite, s[1].get<std::string>(), stop.color, error))
        {
            error = sw + ": " + error;
            return false;
        }
        out.stops.push_back(stop);
    }
    return true;
}

// Builds a painter layer from one JSON object. The box is settled first, because centre, default
// radius, points and gradients refer to it; then come the numbers, the shape, the blend mode and
// the paints. The sprite must be resolved, since its size is the default box and its palette
// serves the colours.
bool RecipeBook::ParseLayer(const SpriteRecipe& sprite, const nlohmann::json& j, const std::string& where,
                            Layer& out, std::string& error) const
{
    // A key outside this list is an error, so a misspelt setting can't pass unnoticed. A new
    // setting has to be added here as well as read below. "note" is accepted but not read, which
    // leaves it free for remarks. Settings that the chosen shape doesn't use pass without a
    // message.
    static const std::set<std::string> known = {
        "shape",    "box",    "inset", "radius", "points",  "paths", "width",  "count",  "inner",
        "rotation", "teeth",  "root",  "taper",  "from",    "to",    "center", "text",   "font",
        "size",     "offset", "grow",  "blur",   "opacity", "mode",  "fill",   "stroke", "note"};
    if (!j.is_object())
    {
        error = where + ": a layer object is expected";
        return false;
    }
    for (const auto& [key, value] : j.items())
        if (!known.count(key))
        {
            error = where + "." + key + ": not a layer setting";
            return false;
        }
    out = {};
    // The box is in pixels and defaults to the whole sprite. An inset is taken off whichever box
    // is in force, so both may be given.
    Rect box{0, 0, static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
    if (j.contains("box"))
    {
        const auto& b = j["box"];
        if (!b.is_array() || b.size() != 4 || !b[0].is_number() || !b[1].is_number() || !b[2].is_number() ||
            !b[3].is_number())
        {
            error = where + ".box: [x, y, width, height] is expected";
            return false;
        }
        box = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    if (j.contains("inset"))
    {
        const auto& in = j["inset"];
        float l, t, r, b;
        if (in.is_number())
            l = t = r = b = in.get<float>();
        else if (in.is_array() && in.size() == 4 && in[0].is_number() && in[1].is_number() &&
                 in[2].is_number() && in[3].is_number())
        {
            l = in[0].get<float>();
            t = in[1].get<float>();
            r = in[2].get<float>();
            b = in[3].get<float>();
        }
        else
        {
            error = where + ".inset: a number or [left, top, right, bottom] is expected";
            return false;
        }
        // The far sides lose both insets because the origin has moved too: 100 by 60 with an inset
        // of 10 becomes (10, 10, 80, 40). A negative inset enlarges the box.
        box = {box.x + l, box.y + t, box.width - l - r, box.height - t - b};
    }
    out.box = box;
    const Vector2 centre = box.center();
    const float half = std::min(box.width, box.height) * 0.5f;
    // A negative radius means "not given", as the default depends on the shape: 0 for the corners
    // of a roundrect, half the box's shorter side for circle, star, gear and arc. Angles run
    // clockwise from the right, so 180 to 360 is the upper half circle. Counts are floats to suit
    // Number and are cut to whole numbers on use.
    float radius = -1, width = 4, inner = 0.5f, rotation = 0, count = 5, teeth = 8, root = 0.78f,
          taper = 0.35f, from = 180, to = 360, size = 48;
    // The chain stops at the first bad value, so error describes that one. grow, blur and opacity
    // go straight into the layer, which keeps its own defaults where a key is missing.
    if (!Number(j, "radius", radius, where, error) || !Number(j, "width", width, where, error) ||
        !Number(j, "inner", inner, where, error) || !Number(j, "rotation", rotation, where, error) ||
        !Number(j, "count", count, where, error) || !Number(j, "teeth", teeth, where, error) ||
        !Number(j, "root", root, where, error) || !Number(j, "taper", taper, where, error) ||
        !Number(j, "from", from, where, error) || !Number(j, "to", to, where, error) ||
        !Number(j, "size", size, where, error) || !Number(j, "grow", out.grow, where, error) ||
        !Number(j, "blur", out.blur, where, error) || !Number(j, "opacity", out.opacity, where, error))
        return false;
    // A given centre is a share of the box, while offset further down is in pixels.
    Vector2 c = centre;
    if (j.contains("center"))
    {
        Vector2 uv;
        if (!Vec2(j["center"], where + ".center", uv, error)) return false;
        c = {box.x + uv.x * box.width, box.y + uv.y * box.height};
    }
    if (j.contains("offset") && !Vec2(j["offset"], where + ".offset", out.offset, error)) return false;

    const std::string shape = j.value("shape", std::string("roundrect"));
    if (shape == "roundrect")
        out.shape = shapes::RoundRect(box, radius < 0 ? 0 : radius);
    else if (shape == "circle")
        out.shape = shapes::Circle(c, radius < 0 ? half : radius);
    else if (shape == "ellipse")
        out.shape = shapes::Ellipse(c, {box.width * 0.5f, box.height * 0.5f});
    else if (shape == "polygon")
    {
        std::vector<Vector2> pts;
        // Missing points come through as null, which Points refuses with its own message, so no
        // separate test is needed.
        if (!Points(j.value("points", nlohmann::json()), box, where + ".points", pts, error)) return false;
        if (pts.size() < 3)
        {
            error = where + ".points: a polygon needs three points or more";
            return false;
        }
        out.shape = shapes::Polygon(std::move(pts));
    }
    else if (shape == "path")
    {
        const auto& paths = j.value("paths", nlohmann::json());
        if (!paths.is_array() || paths.empty())
        {
            error = where + ".paths: a list of point lists is expected";
            return false;
        }
        std::vector<std::vector<Vector2>> all;
        for (std::size_t i = 0; i < paths.size(); ++i)
        {
            std::vector<Vector2> pts;
            if (!Points(paths[i], box, where + ".paths[" + std::to_string(i) + "]", pts, error)) return false;
            all.push_back(std::move(pts));
        }
        out.shape = shapes::Paths(std::move(all), width);
    }
    else if (shape == "star")
        out.shape = shapes::Polygon(
            shapes::StarPoints(c, radius < 0 ? half : radius, static_cast<int>(count), inner, rotation));
    else if (shape == "gear")
    {
        // The root is a share of the tip radius, so a gear keeps its proportions at any size: a
        // tip of 50 with the default 0.78 gives a root radius of 39.
        const float tip = radius < 0 ? half : radius;
        out.shape = shapes::Polygon(shapes::GearPoints(c, tip, tip * root, static_cast<int>(teeth), taper));
    }
    else if (shape == "arc")
        out.shape = shapes::Paths({shapes::ArcPoints(c, radius < 0 ? half : radius, from, to, 48)}, width);
    else if (shape == "heart")
        out.shape = shapes::Heart(box);
    else if (shape == "text")
    {
        const std::string font = j.value("font", std::string("Bold"));
        // "Bold" and "Regular" stand for the two fonts named at the top; any other string is taken
        // as the path of a font file.
        const std::string path = font == "Bold" ? kBoldFont : font == "Regular" ? kRegularFont : font;
        std::string why;
        out.shape = shapes::Text(j.value("text", std::string()), path, static_cast<int>(size), box, &why);
        // An empty distance field signals failure. The reason may be empty as well, and then a
        // general one is used.
        if (!out.shape)
        {
            error = where + ".text: " + (why.empty() ? std::string("nothing to draw") : why);
            return false;
        }
    }
    else
    {
        error = where + ".shape: unknown shape '" + shape + "'";
        return false;
    }

    const std::string mode = j.value("mode", std::string("normal"));
    if (mode == "normal")
        out.mode = BlendMode::Normal;
    else if (mode == "inside")
        out.mode = BlendMode::Inside;
    else if (mode == "erase")
        out.mode = BlendMode::Erase;
    else
    {
        error = where + ".mode: normal, inside or erase is expected";
        return false;
    }
    // An erase layer needs no colour in the recipe, so it gets a solid fill to give the shape
    // something to cut with. In the other modes a layer without a fill keeps Kind::None and may
    // consist of a stroke alone.
    if (mode == "erase" && !j.contains("fill"))
        out.fill = {Paint::Kind::Solid, Color::black()};
    else if (j.contains("fill") && !ParsePaint(sprite, j["fill"], where + ".fill", out.fill, error))
        return false;
    if (j.contains("stroke"))
    {
        const auto& s = j["stroke"];
        if (!s.is_object() || !s.contains("width") || !s["width"].is_number() ||
            !(s.contains("color") || s.contains("fill")))
        {
            error = where + ".stroke: {\"width\": pixels, \"color\": colour} is expected";
            return false;
        }
        out.strokeWidth = s["width"].get<float>();
        // "color" and "fill" are read the same way, so either may hold a gradient; "color" is
        // taken when both are present.
        if (!ParsePaint(sprite, s.contains("color") ? s["color"] : s["fill"], where + ".stroke", out.stroke,
                        error))
            return false;
    }
    return true;
}

// Paints the layers in list order, so later ones lie on top, and an "inside" or "erase" layer
// works on what the earlier ones have drawn. After an error the canvas keeps the layers painted up
// to then.
bool RecipeBook::Draw(const SpriteRecipe& sprite, Canvas& canvas, std::string& error) const
{
    for (std::size_t i = 0; i < sprite.layers.size(); ++i)
    {
        Layer layer;
        // The place is built from the sprite being drawn, so a mistake in an inherited layer is
        // reported under the heir's name, although the text to correct may stand in its base.
        if (!ParseLayer(sprite, sprite.layers[i], sprite.where + ".layers[" + std::to_string(i) + "]", layer,
                        error))
            return false;
        canvas.Draw(layer);
    }
    return true;
}

} // namespace uiart
