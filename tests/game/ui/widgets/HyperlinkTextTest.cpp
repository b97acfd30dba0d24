// The link labels: link rewriting and its records, hit boxes per line, clicks, picture tags and their pool,
// and the plainer label's drawn-character indices and generous hit area.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/widgets/HyperlinkText.h"
#include "game/ui/widgets/Underline.h"

namespace
{
using LinkLabel = Pombrel::Game::UI::HyperlinkText;

class Game_HyperlinkText : public ::testing::Test
{
protected:
    // Builds a label of type T on a canvas of its own and runs one frame, after which the text has
    // been parsed and laid out, so links, boxes and pictures can be read. A test may call it
    // several times.
    template <typename T> T& Label(const std::string& text, engine::Vector2 size)
    {
        engine::GameObject* canvas = engine::ui::CreateRootCanvas("Canvas");
        engine::GameObject* go = engine::ui::CreateUIObject("Label", &canvas->GetTransform());
        engine::ui::RectOf(*go).SetSizeDelta(size);
        T& label = go->AddComponent<T>();
        label.fontSize = 36;
        label.text = text;
        rig.Frame();
        return label;
    }
    Quindle::test::FormTestRig rig{1080, 1920};
};

// x and y are the corner with the lowest values, so half the size is added on both axes.
engine::Vector2 Middle(const Quindle::LinkBox& b)
{
    return {b.x + b.width / 2, b.y + b.height / 2};
}
} // namespace

TEST_F(Game_HyperlinkText, ALinkIsColouredRecordedAndClickedByItsTarget)
{
    LinkLabel& label = Label<LinkLabel>("Read the <a href=eula>User Agreement</a> now", {900, 80});
    EXPECT_EQ(label.OutputText(), "Read the <color=#F35454>User Agreement</color> now");
    ASSERT_EQ(label.HrefInfos().size(), 1u);
    const auto& info = label.HrefInfos()[0];
    EXPECT_EQ(info.name, "eula");
    // Indices count vertices, four to a character, over the output text with its tags. "Read the "
    // is 9 characters and the colour tag 15, so the link starts at 24 x 4 = 96.
    EXPECT_EQ(info.startIndex, (9 + 15) * 4);
    // The end is inclusive: 38 characters x 4 - 1 = 151, the last vertex of the final "t".
    EXPECT_EQ(info.endIndex, (9 + 15 + 14) * 4 - 1);
    ASSERT_EQ(info.boxes.size(), 1u);
    std::vector<std::string> clicks;
    label.AddHrefListener([&](const std::string& target) { clicks.push_back(target); });
    EXPECT_TRUE(label.ClickLocal(Middle(info.boxes[0])));
    // Same height but 200 units left of the box, so only the horizontal position can make it miss.
    EXPECT_FALSE(label.ClickLocal({info.boxes[0].x - 200, Middle(info.boxes[0]).y})) << "\"Read\" is no link";
    EXPECT_EQ(clicks, std::vector<std::string>{"eula"});
}

TEST_F(Game_HyperlinkText, TheSecondLinksIndicesCountTheFirstLinksColourTags)
{
    LinkLabel& label = Label<LinkLabel>("<a href=a>one</a> and <a href=b>two</a>", {900, 80});
    ASSERT_EQ(label.HrefInfos().size(), 2u);
    EXPECT_EQ(label.HrefInfos()[0].startIndex, 15 * 4);
    // The closing colour tag adds 8 and " and " 5, so the second link starts at 46 x 4 = 184.
    EXPECT_EQ(label.HrefInfos()[1].startIndex, (15 + 3 + 8 + 5 + 15) * 4);
    // A target with a space is no link: the tag shows as typed.
    LinkLabel& plain = Label<LinkLabel>("<a href=two words>x</a>", {900, 80});
    EXPECT_TRUE(plain.HrefInfos().empty());
    EXPECT_EQ(plain.OutputText(), "<a href=two words>x</a>");
}

TEST_F(Game_HyperlinkText, ALinkThatWrapsHasABoxOnEachLineAndEitherClicksOnce)
{
    // 330 units are too narrow for the sentence and the line breaks inside the link, which is why
    // one record needs two boxes.
    LinkLabel& label =
        Label<LinkLabel>("Please read the <a href=terms>terms of the game</a> first", {330, 200});
    ASSERT_EQ(label.HrefInfos().size(), 1u);
    const auto& boxes = label.HrefInfos()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    // y grows upwards, so the earlier line has the larger value.
    EXPECT_GT(boxes[0].y, boxes[1].y) << "the second part is on the next line down";
    int clicks = 0;
    label.AddHrefListener([&](const std::string&) { ++clicks; });
    EXPECT_TRUE(label.ClickLocal(Middle(boxes[0])));
    EXPECT_TRUE(label.ClickLocal(Middle(boxes[1])));
    // One call for each click, though both boxes belong to the same link.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Game_HyperlinkText, PictureTagsShowSquareImagesFromAPoolThatNeverShrinks)
{
    LinkLabel& label =
        Label<LinkLabel>("a <quad name=coin size=40 width=1 /> b <quad name=coin size=40 width=1 /> "
                         "c <quad name=gem size=40 width=1 />",
                         {900, 80});
    ASSERT_EQ(label.QuadImages().size(), 3u);
    for (const auto& image : label.QuadImages())
    {
        EXPECT_TRUE(image->GetGameObject().ActiveSelf());
        // size=40 gives both sides of the picture.
        EXPECT_EQ(engine::ui::RectOf(image->GetGameObject()).GetSizeDelta(), (engine::Vector2{40, 40}));
    }
    EXPECT_EQ(label.text.find("<quad"), std::string::npos) << "the tag itself draws nothing";
    // One tag in place of three, to see what happens to the two pictures no longer needed.
    label.text = "just <quad name=coin size=40 width=99 /> one";
    rig.Frame();
    // Surplus pictures are switched off and kept for later text, and the tags in use take theirs
    // from the front of the list.
    ASSERT_EQ(label.QuadImages().size(), 3u);
    EXPECT_TRUE(label.QuadImages()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(label.QuadImages()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(label.QuadImages()[2]->GetGameObject().ActiveSelf());
}

TEST_F(Game_HyperlinkText, ThePlainLabelCountsDrawnCharactersAndHitsGenerously)
{
    auto& label =
        Label<Quindle::HyperlinkText>("Go <a href=https://x.example.invalid><b>here</b></a>!", {900, 80});
    ASSERT_EQ(label.HrefInfos().size(), 1u);
    // Here tags do not count: "Go " is 3 characters, so the link starts at 12, and the four
    // letters of "here" end at 7 x 4 - 1 = 27.
    EXPECT_EQ(label.HrefInfos()[0].startIndex, 3 * 4);
    EXPECT_EQ(label.HrefInfos()[0].endIndex, (3 + 4) * 4 - 1);
    // Only the link tag is taken out. The bold tag stays and no colour is added.
    EXPECT_EQ(label.text, "Go <b>here</b>!");
    // A single narrow letter, so a hit far from it can only come from the widened area.
    auto& one = Label<Quindle::HyperlinkText>("<a href=i>i</a>", {900, 80});
    ASSERT_EQ(one.HrefInfos().size(), 1u);
    const Quindle::LinkBox box = one.HrefInfos()[0].boxes.at(0);
    std::vector<std::string> clicks;
    one.OnHrefClick.push_back([&](const std::string& t) { clicks.push_back(t); });
    // Measured from the box's corner, 34 units to the right still counts and 36 does not. The miss
    // is tested at a height of only 2, so the width alone decides it.
    EXPECT_TRUE(one.ClickLocal({box.x + 34, box.y + 39}));
    EXPECT_FALSE(one.ClickLocal({box.x + 36, box.y + 2}));
    EXPECT_EQ(clicks, std::vector<std::string>{"i"});
    auto& none = Label<Quindle::HyperlinkText>("no links here", {900, 80});
    EXPECT_TRUE(none.HrefInfos().empty());
    EXPECT_EQ(none.text, "no links here");
}

TEST_F(Game_HyperlinkText, TheUnderlineIsOneBarFromTheFirstCharacterToTheLast)
{
    engine::ui::Text& label = Label<engine::ui::Text>("Tower", {600, 80});
    auto& underline = label.GetGameObject().AddComponent<Pombrel::Game::UI::Underline>();
    underline.UnderlineColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
    underline.LineOffset = 3;
    underline.LineThickness = 4;
    rig.Frame();
    ASSERT_TRUE(label.DrawsAsMesh()) << "a label with a mesh effect is drawn from its glyph quads";
    engine::ui::VertexHelper mesh;
    label.PopulateMesh(mesh);
    // Copied before the effect runs, because ModifyMesh adds to the same list.
    const std::vector<engine::ui::UIVertex> glyphs = mesh.vertices;
    ASSERT_EQ(glyphs.size(), 5u * 4);
    underline.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), glyphs.size() + 4) << "one quad, added after the glyphs";
    // Glyph quads run top left, top right, bottom right, bottom left.
    const engine::Vector2 firstBottomLeft = glyphs[3].position,
                          lastBottomRight = glyphs[glyphs.size() - 2].position;
    // The bar's top lies below the mean of the two bottom edges by LineOffset, here 3. With 20
    // vertices, index 18 is the bottom right of the last quad, which starts at 16.
    const float y = (firstBottomLeft.y + lastBottomRight.y) / 2 - 3;
    // Taken after ModifyMesh, since adding vertices may move the list in memory.
    const engine::ui::UIVertex* bar = &mesh.vertices[glyphs.size()];
    EXPECT_FLOAT_EQ(bar[0].position.x, firstBottomLeft.x);
    EXPECT_FLOAT_EQ(bar[1].position.x, lastBottomRight.x);
    EXPECT_FLOAT_EQ(bar[0].position.y, y);
    // Thickness is measured downwards from the top edge, so the bar ends 3 + 4 = 7 below the mean
    // bottom.
    EXPECT_FLOAT_EQ(bar[2].position.y, y - 4);
    for (int i = 0; i < 4; ++i)
    {
        // Compared as 8-bit colours, so tiny float differences do not matter.
        EXPECT_EQ(engine::render::Color32::From(bar[i].color),
                  engine::render::Color32::From(underline.UnderlineColor));
        EXPECT_EQ(bar[i].uv.x, underline.GetUnderlineCharUV().x) << "one texture point for the whole bar";
    }
    EXPECT_GT(underline.GetUnderlineCharUV().x, 0) << "the middle of the asterisk on the glyph page";
}
