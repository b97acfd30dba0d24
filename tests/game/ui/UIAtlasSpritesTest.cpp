// The UI atlas description: its picture is read from beside it, never from elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/RawPixels.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "game/ui/UIAtlasSprites.h"

namespace
{

namespace fs = std::filesystem;
using Quindle::UIAtlasSprites;

TEST(Game_UIAtlasSprites, ThePictureMustLieBesideItsDescription)
{
    // mkdtemp needs a template ending in six X's and overwrites them in place, so the string must
    // be writable. Afterwards pattern holds the real path of a new directory of this run's own.
    std::string pattern = (fs::temp_directory_path() / "quindle-atlas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Cleanup
    {
        fs::path dir;
        // This runs on a failed ASSERT too, since those return from the test early. The error_code
        // form of remove_all reports trouble through ec instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        ~Cleanup()
        {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{dir};
    const fs::path shipped = fs::path(QUINDLE_ASSET_ROOT) / "GameMain/Resources/UI/UIAtlas.png";
    fs::create_directories(dir / "UI");
    fs::create_directories(dir / "elsewhere");
    // The file outside the atlas's folder is a copy of the same picture that loads from inside it,
    // so a refusal can only come from where it lies, not from what it holds.
    fs::copy_file(shipped, dir / "elsewhere" / "secret.png");
    fs::copy_file(shipped, dir / "UI" / "UIAtlas.png");
    // The link's name has no ".." and no leading slash, and it does sit beside the description.
    // Only following the link shows that the picture is elsewhere.
    fs::create_symlink(dir / "elsewhere" / "secret.png", dir / "UI" / "linked.png");
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);

    const struct
    {
        // Raw JSON text with its own quotes, pasted into the description as it stands. This lets
        // the last case give a number where a name belongs, which is told as an empty name.
        const char* texture;
        const char* says; // empty: loads
    } cases[] = {
        {"\"UIAtlas.png\"", ""},
        {"\"../elsewhere/secret.png\"", "leaves its folder"},
        {"\"/etc/hostname\"", "is an absolute path"},
        {"\"linked.png\"", "leads outside the atlas's folder"},
        {"7", "is empty"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.texture);
        const fs::path description = dir / "UI" / "UIAtlas.json";
        // The stream is a temporary: it replaces the previous case's text and closes at the end of
        // the statement, so the file is complete on disk before Load opens it.
        std::ofstream(description) << "{\"texture\": " << c.texture
                                   << ", \"sprites\": {\"dot\": {\"rect\": [0, 0, 4, 4]}}}";
        std::string error;
        const bool loaded = UIAtlasSprites::Load(*renderer, description.string(), error);
        EXPECT_EQ(loaded, *c.says == 0) << error;
        if (*c.says)
        {
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
        // The loaded atlas is reached through static calls and so outlasts a turn of the loop. It
        // is dropped here so that no case starts with the sprites of the one before, and none are
        // left when the renderer goes.
        UIAtlasSprites::Unload();
    }
}

// The description is read as it streams past, and read whole where that reading gives up: either way a
// sprite gets the fields it names, the last of a name given twice counts, and a fault is told by its sprite.
TEST(Game_UIAtlasSprites, ReadsEveryFieldAndTellsEachFault)
{
    std::string pattern = (fs::temp_directory_path() / "quindle-atlas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Cleanup
    {
        fs::path dir;
        ~Cleanup()
        {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{dir};
    std::string error;
    // A blank picture of 16 by 8 is enough, as this test looks at fields and not at colours. Its
    // size still matters: rects must fit in it, and the fault case 20 wide is refused for passing
    // the 16.
    ASSERT_TRUE(
        engine::render::RawPixels::Write(engine::render::Image(16, 8), (dir / "Atlas.rgba").string(), &error))
        << error;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    const fs::path description = dir / "Atlas.json";
    // Puts the given entries between the braces of "sprites" and loads the result. Text in more
    // goes before "sprites" and must bring its own trailing comma. The old atlas and the old error
    // are cleared first, so what is found afterwards belongs to this load.
    const auto load = [&](const std::string& sprites, const std::string& more = "")
    {
        UIAtlasSprites::Unload();
        std::ofstream(description) << R"({"texture": "Atlas.rgba", )" << more << R"("sprites": {)" << sprites
                                   << "}}";
        error.clear();
        return UIAtlasSprites::Load(*renderer, description.string(), error);
    };

    // Fields the atlas does not know, nested ones included, stand both before "sprites" and inside
    // a sprite, and must be passed over without losing the place. Sprite b comes before a, so the
    // names are not in sorted order.
    ASSERT_TRUE(load(R"("b": {"rect": [1, 2.5, 3, 4], "border": [1, 0, 2, 0.5], "pivot": [0, 1], "ppu": 50,)"
                     R"( "note": {"deep": [[1], {"x": null}]}}, "a": {"rect": [8, 0, 8, 8]})",
                     R"("made by": ["a tool", {"version": 3}], )"))
        << error;
    const engine::SpritePtr b = UIAtlasSprites::Get("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rect.width, 3);
    EXPECT_EQ(b->rect.height, 4);
    EXPECT_EQ(b->border.w, 0.5f);
    EXPECT_EQ(b->pivot.x, 0);
    EXPECT_EQ(b->pivot.y, 1);
    EXPECT_EQ(b->pixelsPerUnit, 50);
    engine::SpritePtr a = UIAtlasSprites::Get("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rect.width, 8);
    // Sprite a names only its rect, so these are the defaults: a pivot of 0.5 and no border.
    EXPECT_EQ(a->pivot.x, 0.5f);
    EXPECT_EQ(a->border.x, 0);
    // Names are doubled at both levels. A width of 2 would mean the first rect won, 4 the last
    // rect of the first entry, and 6 is the last entry.
    ASSERT_TRUE(load(R"("a": {"rect": [0, 0, 2, 2], "rect": [4, 4, 4, 4]}, "a": {"rect": [8, 0, 6, 8]})"))
        << error;
    a = UIAtlasSprites::Get("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rect.width, 6) << "the last entry of a name counts";

    // Most rows break one field of one sprite. In the row with two faulty sprites b stands first
    // in the text, yet a is the one told, so the choice does not follow the order of the text. The
    // last two rows, a number too large for a double and a trailing comma, fail as JSON before any
    // sprite is judged, so only the file is named.
    const struct
    {
        const char* sprites;
        const char* says;
    } faults[] = {
        {R"("a": {"rect": [0, 0, 2]})", "sprite 'a' has no rect of four numbers"},
        {R"("a": {"rect": [0, "0", 2, 2]})", "sprite 'a' has no rect of four numbers"},
        {R"("a": {"rect": [0, [0], 2, 2]})", "sprite 'a' has no rect of four numbers"},
        {R"("a": {"pivot": [0, 0]})", "sprite 'a' has no rect of four numbers"},
        {R"("a": [0, 0, 2, 2])", "sprite 'a' has no rect of four numbers"},
        {R"("a": {"rect": [0, 0, 2, 2], "border": "none"})", "sprite 'a' has a bad border"},
        {R"("a": {"rect": [0, 0, 2, 2], "pivot": [1]})", "sprite 'a' has a bad pivot"},
        {R"("a": {"rect": [0, 0, 2, 2], "ppu": 0})", "sprite 'a' has a bad ppu"},
        {R"("a": {"rect": [0, 0, 2, 2], "ppu": "50"})", "sprite 'a' has a bad ppu"},
        {R"("a": {"rect": [0, 0, 20, 2]})", "sprite 'a' lies outside the picture"},
        {R"("b": {"rect": [0, 0, 2]}, "a": {"rect": [0, 0, 2, 2], "ppu": -1})", "sprite 'a' has a bad ppu"},
        {R"("a": {"rect": [0, 0, 2, 2], "ppu": 1e999})", "Atlas.json"},
        {R"("a": {"rect": [0, 0, 2, 2]},)", "Atlas.json"},
    };
    for (const auto& f : faults)
    {
        SCOPED_TRACE(f.sprites);
        EXPECT_FALSE(load(f.sprites));
        EXPECT_NE(error.find(f.says), std::string::npos) << error;
    }
    // Written without the load helper, which always puts braces around the sprites; here they are
    // an array.
    std::ofstream(description) << R"({"texture": "Atlas.rgba", "sprites": [{"rect": [0, 0, 2, 2]}]})";
    EXPECT_FALSE(UIAtlasSprites::Load(*renderer, description.string(), error));
    EXPECT_NE(error.find("not an atlas description"), std::string::npos) << error;
    UIAtlasSprites::Unload();
}

// A raw atlas gives each sprite a texture of its own part (with a margin of its neighbours' pixels),
// whose rect reads the same pixels the whole picture holds there.
TEST(Game_UIAtlasSprites, ARawAtlasGivesEachSpriteItsOwnPart)
{
    std::string pattern = (fs::temp_directory_path() / "quindle-atlas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Cleanup
    {
        fs::path dir;
        ~Cleanup()
        {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{dir};
    // Red grows by 20 per column and green by 25 per row, reaching 220 and 225, so both fit in a
    // byte. Each pixel has its own red and green pair, and a sprite read even one pixel off shows
    // up.
    engine::render::Image picture(12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            picture.Set(x, y,
                        {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 25), 90, 255});
    const fs::path description = dir / "Atlas.json";
    // The three rects cover the ways a margin can fall: cut at the left and top, whole on all
    // sides, and cut at the right and bottom, where 10 + 2 and 7 + 3 reach the picture's 12 by 10.
    std::ofstream(description) << R"({"texture": "Atlas.rgba", "sprites": {)"
                               << R"("corner": {"rect": [0, 0, 3, 2]}, "middle": {"rect": [5, 4, 3, 3]},)"
                               << R"("edge": {"rect": [10, 7, 2, 3], "border": [1, 0, 1, 0]}}})";
    // The picture whole, and stored by its sprites as the atlas tool stores them: each sprite with its
    // margin.
    using Part = engine::render::RawPixels::Part;
    const auto areaOf = [&](float x, float y, float w, float h)
    { return engine::render::RawPixels::SpriteArea(x, y, w, h, picture.Width(), picture.Height()); };
    const std::vector<Part> parts = {
        {"corner", areaOf(0, 0, 3, 2)}, {"edge", areaOf(10, 7, 2, 3)}, {"middle", areaOf(5, 4, 3, 3)}};
    std::string error;
    // Both ways of storing go to the same file name, so one description serves both and every
    // check below must hold for either.
    for (const bool byParts : {false, true})
    {
        SCOPED_TRACE(byParts ? "by parts" : "whole");
        const std::string file = (dir / "Atlas.rgba").string();
        ASSERT_TRUE(byParts ? engine::render::RawPixels::WriteParts(picture, parts, file, &error)
                            : engine::render::RawPixels::Write(picture, file, &error))
            << error;
        auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(40, 20);
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(UIAtlasSprites::Load(*renderer, description.string(), error)) << error;

        const struct
        {
            const char* name;
            int x, y, w, h;         // in the atlas
            // The margin is two pixels a side. Middle has room all round: 3 + 2 + 2 = 7 each way.
            // Corner keeps it only right and below, giving 5 by 4, and edge only left and above,
            // giving 4 by 5.
            int textureW, textureH; // the part with its margin, cut at the picture's edges
        } cases[] = {
            {"corner", 0, 0, 3, 2, 5, 4},
            {"middle", 5, 4, 3, 3, 7, 7},
            {"edge", 10, 7, 2, 3, 4, 5},
        };
        int left = 0;
        renderer->BeginFrame(engine::Color::black());
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            const engine::SpritePtr sprite = UIAtlasSprites::Get(c.name);
            ASSERT_TRUE(sprite && sprite->texture);
            EXPECT_EQ(sprite->texture->Width(), c.textureW);
            EXPECT_EQ(sprite->texture->Height(), c.textureH);
            // The rect keeps the sprite's own size although the texture is larger. Where it starts
            // inside the texture is proved by the pixels drawn below.
            EXPECT_EQ(sprite->rect.width, static_cast<float>(c.w));
            EXPECT_EQ(sprite->rect.height, static_cast<float>(c.h));
            // Drawn at its own size, in white and without blending, so the pixels read back are
            // those of the texture, neither scaled, tinted nor mixed with the black behind.
            renderer->DrawTexturedQuad(
                *sprite->texture, sprite->rect,
                engine::render::Quad::FromRect(
                    {static_cast<float>(left), 0, static_cast<float>(c.w), static_cast<float>(c.h)}),
                engine::Color::white(), engine::render::BlendMode::None);
            // Sprites are at most 3 wide, so steps of 10 keep them apart and the last, at 20,
            // still fits the target's 40. The reading loop below must take the same steps.
            left += 10;
        }
        renderer->EndFrame();
        left = 0;
        for (const auto& c : cases)
        {
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                {
                    // For middle's first pixel this is picture (5, 4), red 100 and green 100, read
                    // back from (10, 0) on the target. Blue and alpha are the same everywhere and
                    // would tell nothing.
                    const auto want = picture.At(c.x + x, c.y + y);
                    const auto got = renderer->ReadPixel(left + x, y);
                    EXPECT_EQ(got.r, want.r) << c.name << " " << x << "," << y;
                    EXPECT_EQ(got.g, want.g) << c.name << " " << x << "," << y;
                }
            left += 10;
        }
        // A sprite's own pixels for the CPU, without its margin.
        engine::render::Image middle;
        ASSERT_TRUE(UIAtlasSprites::ReadPixels("middle", middle));
        ASSERT_EQ(middle.Width(), 3);
        ASSERT_EQ(middle.Height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(middle.At(x, y), picture.At(5 + x, 4 + y)) << x << "," << y;
        // Must come before the end of the loop body, where this pass's renderer is destroyed; the
        // next pass loads through a new one.
        UIAtlasSprites::Unload();
    }

    // A picture stored by parts that has none for a sprite of its description was not made with it: refused
    // by the sprite's name, not drawn clear.
    const std::vector<Part> missing = {parts[0], parts[1], {"middle", {5, 4, 3, 3}}};
    ASSERT_TRUE(
        engine::render::RawPixels::WriteParts(picture, missing, (dir / "Atlas.rgba").string(), &error));
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(40, 20);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(UIAtlasSprites::Load(*renderer, description.string(), error));
    EXPECT_NE(error.find("sprite 'middle' has no pixels of its own in Atlas.rgba"), std::string::npos)
        << error;
    // A refused load leaves nothing behind, not even the sprites that did have their parts.
    EXPECT_FALSE(UIAtlasSprites::IsLoaded());
}

} // namespace

// The one-pass reading of the plain form gives exactly what the whole document gives (the same sprites, the
// same refusal and error) for the shipped atlases, for texts it leaves to the document, and for every cut of
// a description short of its end.
TEST(Game_UIAtlasSprites, TheOnePassReadingGivesWhatTheDocumentGives)
{
    // Reads the text both ways, the last argument forcing the whole document, and returns whether
    // the quick reading succeeded. The descriptions are compared after a refusal too, so both ways
    // must also leave the same result behind when they fail. Both get the same file name, as
    // errors may quote it.
    const auto same = [](const std::string& text)
    {
        SCOPED_TRACE(text.size() < 300 ? text : text.substr(0, 300));
        Quindle::AtlasDescription quick, whole;
        std::string quickError, wholeError;
        const bool quickRead = Quindle::ReadAtlasDescription(text, "At.json", quick, quickError);
        const bool wholeRead = Quindle::ReadAtlasDescription(text, "At.json", whole, wholeError, true);
        EXPECT_EQ(quickRead, wholeRead);
        EXPECT_EQ(quickError, wholeError);
        EXPECT_TRUE(quick == whole);
        return quickRead;
    };
    for (const char* shipped : {"UI/UIAtlas.json", "World/WorldAtlas.json"})
    {
        const fs::path path = fs::path(QUINDLE_ASSET_ROOT) / "GameMain/Resources" / shipped;
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as the
        // declaration of a function.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << path;
        Quindle::AtlasDescription read;
        std::string error;
        ASSERT_TRUE(Quindle::ReadAtlasDescription(text, path.string(), read, error)) << error;
        // Guards against two readings that agree only because both found next to nothing.
        EXPECT_GT(read.sprites.size(), 100u);
        EXPECT_TRUE(same(text));
    }

    // One text with many plain forms at once: line breaks and tabs between tokens, negative zero,
    // exponents in both cases, a long integer, an unknown field holding every other kind of value,
    // and a sprite with no fields.
    const std::string sample =
        "{\"size\": [16, 8], \"texture\": \"A.rgba\",\r\n\t\"sprites\": {\"a\": {\"rect\": "
        "[0, -0, 1.5, 2e1], \"border\": [1E+2, 0.1, 123456789012, -3.25e-2], \"pivot\": "
        "[0.5, 1], \"ppu\": 110.0, \"x\": [true, false, null, {}, []]}, \"b\": {}}}";
    EXPECT_TRUE(same(sample));
    // Stops one short of the full length, so even the longest cut lacks the closing brace and none
    // is a complete document. The first cut is the empty text.
    for (std::size_t cut = 0; cut < sample.size(); ++cut)
        EXPECT_FALSE(same(sample.substr(0, cut)));

    const struct
    {
        const char* text;
        // Whether the text can be read, not whether its sprites are usable. A rect of three
        // numbers or a ppu of 0 reads here and is refused only by Load, as the faults above show.
        // What fails is text that is not JSON, such as 01, .5, +1 or a raw tab in a name, or a
        // document without an object of sprites.
        bool reads;
    } texts[] = {
        {R"({"sprites": {}})", true},
        {R"({"sprites": {"a": {"rect": [0, 0, 1, 1]}, "a": {"rect": [0, 0, 2, 2]}}})", true},
        {R"({"sprites": {"a": {"rect": [0, 0, 1, 1], "rect": [0, 0, 2, 2]}}})", true},
        {R"({"sprites": {"a\"b": {"rect": [0, 0, 1, 1]}, "\u00e9": {}, "é": {}}})", true},
        {R"({"texture": "A\/B.png", "sprites": {}})", true},
        {R"({"texture": 3, "sprites": {}})", true},
        {R"({"sprites": {"a": {"rect": [0, 0, 1, 12345678901234567890]}}})", true},
        {R"({"sprites": {"a": {"rect": [0, 0, 1], "border": "none", "pivot": [1], "ppu": 0}}})", true},
        {R"({"sprites": {"a": [0, 0, 1, 1], "b": {"ppu": -1}, "c": {"ppu": "2"}}})", true},
        {R"({"sprites": {"a": {"rect": [01, 0, 1, 1]}}})", false},
        {R"({"sprites": {"a": {"rect": [1., 0, 1, 1]}}})", false},
        {R"({"sprites": {"a": {"rect": [.5, 0, 1, 1]}}})", false},
        {R"({"sprites": {"a": {"rect": [+1, 0, 1, 1]}}})", false},
        {R"({"sprites": {"a": {"rect": [1e999, 0, 1, 1]}}})", false},
        {R"({"sprites": {"a": {"rect": [0, 0, 1, 1]},}})", false},
        {R"({"sprites": {"a": {"rect": [0, 0, 1, 1]}}} x)", false},
        {R"({"sprites": {"a": {"x": tru}}})", false},
        {"{\"sprites\": {\"a\tb\": {}}}", false},
        {R"({"sprites": []})", false},
        {R"({"sprites": {"a": {}}, "sprites": {}})", true},
        {R"({"textures": "A.png"})", false},
        {R"([{"sprites": {}}])", false},
        {"", false},
    };
    for (const auto& t : texts)
        EXPECT_EQ(same(t.text), t.reads) << t.text;
}
