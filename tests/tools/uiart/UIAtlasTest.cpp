// The built UI atlas: every sprite the screens use is there, packed apart, nine-slice friendly; bad recipes
// are named.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/RawPixels.h"

namespace
{

const std::filesystem::path kUiDir = std::filesystem::path(QUINDLE_ASSET_ROOT) / "GameMain/Resources/UI";

// With exceptions turned off, malformed or missing input gives a discarded value instead of a
// throw. Such a value is not an object, which is why callers assert `is_object()` before they
// index into it.
nlohmann::json ReadJson(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return nlohmann::json::parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), nullptr, false);
}

// A pixel rectangle whose far edges are exclusive: it covers columns x to x + w - 1 and rows y to
// y + h - 1.
struct Box
{
    int x, y, w, h;
};
// Expects an array of four numbers in the order x, y, width, height; the elements are indexed
// without a length check.
Box BoxOf(const nlohmann::json& rect)
{
    return {rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>()};
}

// Runs the generator with its error output captured.
int RunUiart(const std::string& args, std::string& output)
{
    const auto tool = std::filesystem::path(QUINDLE_TEST_BINARY_DIR) / ".." / "tools" / "uiart" / "uiart";
    // The tool's error stream is joined to its standard output because the pipe carries just the
    // latter.
    FILE* p = popen((tool.string() + " " + args + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::array<char, 512> buf{};
    output.clear();
    // Reads until the tool closes its end, so it can finish writing before `pclose` waits for it.
    // Lines longer than the buffer arrive in pieces and are joined again by appending.
    while (fgets(buf.data(), buf.size(), p))
        output += buf.data();
    const int status = pclose(p);
    // An exit code exists only if the process ended normally. A tool killed by a signal gives -1,
    // so a crash cannot pass for the exit code 1 that a refused recipe must return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(Tools_UIAtlas, HoldsEverySpritePackedApartWithSoundBorders)
{
    const nlohmann::json doc = ReadJson(kUiDir / "UIAtlas.json");
    ASSERT_TRUE(doc.is_object()) << "no atlas description in " << kUiDir;
    engine::render::Image atlas;
    std::string error;
    ASSERT_TRUE(
        engine::render::Image::LoadFile((kUiDir / doc["texture"].get<std::string>()).string(), atlas, &error))
        << error;
    EXPECT_EQ(atlas.Width(), doc["size"][0].get<int>());
    EXPECT_EQ(atlas.Height(), doc["size"][1].get<int>());

    // This is a lower bound: the atlas may hold further sprites, and the geometry checks below run
    // over whatever it holds.
    const std::set<std::string> wanted = {"panel",
                                          "panel_card",
                                          "ribbon",
                                          "toast_bg",
                                          "input_bg",
                                          "background",
                                          "button_primary",
                                          "button_secondary",
                                          "button_disabled",
                                          "button_close",
                                          "checkbox",
                                          "knob",
                                          "progress_frame",
                                          "progress_fill",
                                          "badge_red",
                                          "badge_blue",
                                          "star",
                                          "heart",
                                          "coin",
                                          "diamond",
                                          "lock",
                                          "checkmark",
                                          "gear",
                                          "arrow_left",
                                          "arrow_right",
                                          "arrow_up",
                                          "arrow_down"};
    const auto& sprites = doc["sprites"];
    for (const std::string& name : wanted)
        EXPECT_TRUE(sprites.contains(name)) << name;
    EXPECT_FALSE(sprites.contains("button")) << "bases of other sprites are not drawn themselves";

    // Collects the sprites already visited, so each new box is compared with the earlier ones and
    // every pair is tested once.
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& [name, s] : sprites.items())
    {
        SCOPED_TRACE(name);
        const Box b = BoxOf(s["rect"]);
        // These four checks keep a one-pixel rim free around the atlas. In a 256-pixel-wide atlas,
        // x + w may be at most 255, so the last column a sprite can use is 254 and column 255
        // stays empty.
        ASSERT_GE(b.x, 1);
        ASSERT_GE(b.y, 1);
        ASSERT_LE(b.x + b.w, atlas.Width() - 1);
        ASSERT_LE(b.y + b.h, atlas.Height() - 1);
        // An overlap test with the boxes grown by one pixel, so at least one free pixel must
        // separate them along x or y. If a box covers columns 10 to 29, a neighbour in the same
        // rows fails at x = 30 and passes at x = 31.
        for (const auto& [other, o] : boxes)
            EXPECT_FALSE(b.x < o.x + o.w + 1 && o.x < b.x + b.w + 1 && b.y < o.y + o.h + 1 &&
                         o.y < b.y + b.h + 1)
                << "touches " << other;
        boxes.push_back({name, b});

        // Something is drawn, and not to the very edge of a free-standing icon.
        int opaque = 0;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                opaque += atlas.At(b.x + x, b.y + y).a > 128;
        // More than a tenth of the box must be over half opaque. For a 32 by 32 sprite, 1024 / 10
        // rounds down to 102, so 103 such pixels are needed.
        EXPECT_GT(opaque, b.w * b.h / 10);

        const auto& border = s["border"]; // left, bottom, right, top
        const int l = border[0].get<int>(), bo = border[1].get<int>(), r = border[2].get<int>(),
                  t = border[3].get<int>();
        // Strictly less, so at least one column and one row remain between the borders to be
        // stretched.
        EXPECT_LT(l + r, b.w);
        EXPECT_LT(t + bo, b.h);
        // Without side borders there is no sideways stretch to check, so the evenness test is
        // skipped.
        if (l + r == 0) continue;
        // Stretching the middle sideways must not smear anything: each row is even between the borders.
        for (int y = 0; y < b.h; ++y)
        {
            // The first pixel after the left border is the reference for its whole row. Comparing
            // with it, not with the previous pixel, also catches a slow gradient whose single
            // steps would each be small.
            const engine::render::Color32 first = atlas.At(b.x + l, b.y + y);
            for (int x = l; x < b.w - r; ++x)
            {
                const engine::render::Color32 c = atlas.At(b.x + x, b.y + y);
                // The limit applies to the four channel differences added together: 2, 2, 1 and 1
                // pass, while 4 and 3 in two channels fail.
                ASSERT_LE(std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) +
                              std::abs(c.a - first.a),
                          6)
                    << "row " << y << " varies at x " << x;
            }
        }
    }
}

// Both built atlases' raw copies hold each sprite, with the margin its texture is made of, in one piece of
// the file, with the pixels of the picture written beside it; read whole they are that picture.
TEST(Tools_UIAtlas, TheRawCopyHoldsEachSpriteInOnePieceWithThePicturesPixels)
{
    const std::filesystem::path resources = kUiDir.parent_path();
    for (const char* atlas : {"UI/UIAtlas", "World/WorldAtlas"})
    {
        SCOPED_TRACE(atlas);
        const nlohmann::json doc = ReadJson(resources / (std::string(atlas) + ".json"));
        ASSERT_TRUE(doc.is_object());
        // The texture name is resolved against the folder of the atlas's own description, which
        // differs between the two atlases.
        const std::string raw = (resources / atlas).parent_path() / doc["texture"].get<std::string>();
        engine::render::Image png;
        engine::render::RawPixels whole;
        std::string error;
        ASSERT_TRUE(engine::render::Image::LoadFile((resources / (std::string(atlas) + ".png")).string(), png,
                                                    &error))
            << error;
        ASSERT_TRUE(whole.Open(raw, &error)) << error;
        ASSERT_EQ(whole.Width(), png.Width());
        ASSERT_EQ(whole.Height(), png.Height());
        // Passing both end iterators makes unequal lengths a mismatch as well, instead of reading
        // past the shorter range.
        EXPECT_TRUE(std::equal(whole.Pixels().begin(), whole.Pixels().end(), png.Pixels().begin(),
                               png.Pixels().end()));
        const auto file = engine::render::RawPixelsFile::Open(raw, &error);
        ASSERT_TRUE(file) << error;
        for (const auto& [name, sprite] : doc["sprites"].items())
        {
            const Box b = BoxOf(sprite["rect"]);
            // The area read is the one computed for the sprite's texture, margin included, so it
            // can differ from the plain box in the description.
            const engine::render::RectInt area = engine::render::RawPixels::SpriteArea(
                static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                static_cast<float>(b.h), png.Width(), png.Height());
            ASSERT_TRUE(file->HoldsWhole(area)) << name;
            // Four bytes per pixel: a 34 by 34 area needs 4624. The cast comes first so that the
            // product is worked out in `std::size_t`, not in `int`.
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(area.width) * area.height * 4);
            ASSERT_TRUE(file->Read(area, rgba, &error)) << error;
            // The rows are compared one by one because the two buffers have different strides: the
            // piece is packed at the area's width, the picture at its full width. With a picture
            // 1024 wide and an area at (10, 20), the first row starts at pixel 20 * 1024 + 10 =
            // 20490, which is byte 81960.
            for (int y = 0; y < area.height; ++y)
                ASSERT_TRUE(std::equal(rgba.begin() + std::ptrdiff_t(y) * area.width * 4,
                                       rgba.begin() + std::ptrdiff_t(y + 1) * area.width * 4,
                                       png.Pixels().begin() +
                                           (std::ptrdiff_t(area.y + y) * png.Width() + area.x) * 4))
                    << name << " row " << y;
        }
    }
}

TEST(Tools_UIAtlas, BadRecipesAreRefusedWithFileAndKey)
{
    const auto dir = std::filesystem::path(QUINDLE_TEST_BINARY_DIR) / "uiart_bad";
    std::filesystem::create_directories(dir);
    // `expect` is a fragment to be found anywhere in the output, not the whole message. The border
    // case asks for 20 + 20 pixels in a sprite 32 wide. For broken JSON the column counts from 1:
    // the cut-off text has 13 characters, so the error is at 14, and `1e400`, too large for a
    // double, begins at 37.
    const struct
    {
        const char* text;
        const char* expect;
    } cases[] = {
        {R"({"sprites": [{"name": "a", "size": [32, 32], "layers": [{"shape": "blob"}]}]})",
         "sprites[0] (a).layers[0].shape: unknown shape 'blob'"},
        {R"({"sprites": [{"name": "a", "size": [32, 32], "layers": [{"fill": "@nothing"}]}]})",
         "layers[0].fill: no palette colour 'nothing'"},
        {R"({"sprites": [{"name": "a", "size": [32, 32], "border": [20, 0, 20, 0]}]})", "border"},
        {R"({"sprites": [{"name": "a", "extends": "b"}, {"name": "b", "extends": "a"}]})", "extends itself"},
        {R"({"sprites": [{"name": "a", "size": [32, 32], "layers": [{"fill": "#12"}]}]})", "is not #RRGGBB"},
        {"{\"sprites\": [", "line 1, column 14: syntax error"},
        {"{\"sprites\": [{\"name\": \"a\", \"size\": [1e400, 32]}]}", "line 1, column 37: number overflow"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto file = dir / "bad.json";
        // The stream closes at the end of the statement, so the recipe is complete on disk before
        // the generator starts.
        std::ofstream(file) << c.text;
        std::string out;
        // Exactly 1 is required, not just any failure: a shell that cannot find the tool returns
        // 127, and a pipe that cannot be opened gives -1.
        EXPECT_EQ(RunUiart("--png " + (dir / "out.png").string() + " --json " + (dir / "out.json").string() +
                               " " + file.string(),
                           out),
                  1);
        EXPECT_NE(out.find(file.string()), std::string::npos) << out;
        EXPECT_NE(out.find(c.expect), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
    }
}
