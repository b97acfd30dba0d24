// The building blocks of the form templates.
#include "game/ui/FormBuilder.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/TextGradientColor.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/PanelFit.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UITTFLocalization.h"
#include "game/ui/UITextLocalization.h"
#include "game/ui/effects/ButtonScale.h"
#include "game/ui/effects/CustomProgress.h"
#include "game/ui/effects/ImageWithMaterial.h"
#include "game/ui/effects/UIGray.h"

namespace Quindle
{

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;

// Builds the object trees of the form templates piece by piece. Child makes a node on its parent's
// layer, Place or Fill sets its rect, and the larger pieces add graphics, texts and components to
// it. Art chooses between an atlas sprite and a flat RoundedBox, so the looks written in the
// callbacks apply only when the sprite is not found. The class keeps no state: the tree itself is
// the result, and most methods return a reference to the part a caller goes on to set up. Order
// counts where a step reads an earlier one: TitleLook and FitOneLine read the font size, and
// AnswerPress comes after the caption is made.
GameObject& FormBuilder::Child(GameObject& parent, const std::string& name)
{
    GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
    go->SetLayer(parent.GetLayer());
    return *go;
}

// Both anchors fall on one point, so the size delta is the real size and does not follow the
// parent's. The pivot is that same point of the object itself: with anchor {0, 0.5} the position
// moves the middle of the left edge, with {1, 1} the top-right corner.
RectTransform& FormBuilder::Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size)
{
    RectTransform& rt = engine::ui::RectOf(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& FormBuilder::Fill(GameObject& go, engine::Vector4 margins)
{
    RectTransform& rt = engine::ui::RectOf(go);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetOffsetMin({margins.x, margins.y});
    // The upper offset is measured from the parent's top-right corner, so the right and top
    // margins are negated to point inwards. A negative margin therefore reaches past the parent,
    // which Background relies on.
    rt.SetOffsetMax({-margins.z, -margins.w});
    return rt;
}

RoundedBox& FormBuilder::Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                             Vector2 size, Color top, Color bottom, float radius)
{
    GameObject& go = Child(parent, name);
    Place(go, anchor, position, size);
    auto& box = go.AddComponent<RoundedBox>();
    box.color = top;
    box.gradient = top != bottom;
    box.bottomColor = bottom;
    box.radius = radius;
    return box;
}

engine::ui::Graphic& FormBuilder::Art(GameObject& parent, const std::string& name, const char* sprite,
                                      Vector2 anchor, Vector2 position, Vector2 size,
                                      const std::function<void(RoundedBox&)>& flat)
{
    // A null name and a name the atlas lacks both end in the flat box. Callers get a plain Graphic
    // and must not count on it being an Image or a RoundedBox.
    if (engine::SpritePtr s = sprite ? UIAtlasSprites::Get(sprite) : nullptr)
    {
        GameObject& go = Child(parent, name);
        Place(go, anchor, position, size);
        auto& image = go.AddComponent<engine::ui::Image>();
        image.sprite = s;
        ImageColorReseter::SetUp(image);
        return image;
    }
    RoundedBox& box = Box(parent, name, anchor, position, size, Color::white(), Color::white(), 24);
    if (flat) flat(box);
    // Box compared white with white and turned the gradient off. The callback has changed the
    // colours since, so the choice is made again; without this a two-coloured box would lose its
    // bottom colour.
    box.gradient = box.color != box.bottomColor;
    return box;
}

engine::ui::Image& FormBuilder::Picture(GameObject& parent, const std::string& name, const char* sprite,
                                        Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& go = Child(parent, name);
    Place(go, anchor, position, size);
    auto& image = go.AddComponent<engine::ui::Image>();
    if (sprite) image.sprite = UIAtlasSprites::Get(sprite);
    // A name the loaded atlas does not have leaves the picture empty: the marker says so in the log.
    if (sprite && !image.sprite && UIAtlasSprites::IsLoaded())
        go.AddComponent<ImageColorReseter>().targetImage = &image;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::ui::Image& FormBuilder::BarFill(GameObject& parent, const char* sprite, Vector2 position,
                                        Vector2 size)
{
    GameObject& fill = Child(parent, "Fill");
    Place(fill, Centre, position, size);
    auto& image = fill.AddComponent<engine::ui::Image>();
    image.sprite = UIAtlasSprites::Get(sprite);
    // The rect keeps its full size and progress is the share of the sprite that is drawn, so
    // callers move the bar through fillAmount, from 0 to 1, and not through its width.
    image.type = engine::ui::Image::Type::Filled;
    image.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    image.fillAmount = 0;
    image.raycastTarget = false;
    return image;
}

namespace
{
// A bar's dark rounded "Frame" centred at `position` of `parent`.
engine::ui::Graphic& BarFrame(GameObject& parent, Vector2 position, Vector2 size)
{
    engine::ui::Graphic& frame =
        FormBuilder::Art(parent, "Frame", "progress_frame", FormBuilder::Centre, position, size,
                         [&](RoundedBox& b)
                         {
                             b.color = Color::FromBytes(60, 40, 50);
                             b.bottomColor = Color::FromBytes(40, 30, 40);
                             // Half the height rounds the ends fully: a frame 40 high gets a
                             // radius of 20.
                             b.radius = size.y / 2;
                         });
    frame.raycastTarget = false;
    return frame;
}
} // namespace

// Frame and fill are siblings under the parent, so moving or hiding the frame alone leaves the
// fill where it is. In LongBar the fill is the frame's child and goes with it.
engine::ui::Image& FormBuilder::ProgressBar(GameObject& parent, Vector2 position, Vector2 size,
                                            Vector2 fillSize, const char* fillSprite)
{
    BarFrame(parent, position, size);
    return BarFill(parent, fillSprite, position, fillSize);
}

CustomProgress& FormBuilder::LongBar(GameObject& parent, Vector2 position, Vector2 size, Vector2 fillSize,
                                     const char* fillSprite)
{
    engine::ui::Graphic& frame = BarFrame(parent, position, size);
    GameObject& fill = Child(frame.GetGameObject(), "Fill");
    // The fill hangs by its left middle, so a growing width extends it to the right only. The
    // inset centres the fill at full length: a frame of 400 with a fill of 392 starts it 4 in and
    // leaves 4 at the right end. The width starts at 0.
    RectTransform& fillRect = Place(fill, {0, 0.5f}, {(size.x - fillSize.x) / 2, 0}, {0, fillSize.y});
    auto& image = fill.AddComponent<engine::ui::Image>();
    image.sprite = UIAtlasSprites::Get(fillSprite);
    // Slicing keeps the end caps in shape while the width changes; a plain stretched sprite would
    // squash them.
    image.type = engine::ui::Image::Type::Sliced;
    image.raycastTarget = false;
    auto& bar = frame.GetGameObject().AddComponent<CustomProgress>();
    bar.progressRectTransform = &fillRect;
    bar.maxLength = fillSize.x;
    return bar;
}

CustomProgress& FormBuilder::UpgradeBar(GameObject& row, Vector2 position, Vector2 size, GameObject** sparkle)
{
    GameObject& bar = Child(row, "Bar");
    Place(bar, {0, 0.5f}, position, size);
    // The fill is 8 smaller each way, which leaves a rim of 4 of the dark frame all round.
    CustomProgress& fill = LongBar(bar, {0, 0}, size, {size.x - 8, size.y - 8}, "progress_fill_gold");
    GameObject& star = Child(bar, "Sparkle");
    // Pivoted at its right middle, the star ends flush with the bar's right end and stands 10
    // above and below it.
    Place(star, {1, 0.5f}, {0, 0}, {size.y + 20, size.y + 20});
    Picture(star, "Star", "star", Centre, {0, 0}, {size.y + 16, size.y + 16});
    star.SetActive(false);
    if (sparkle) *sparkle = &star;
    return fill;
}

Text& FormBuilder::LevelRibbon(GameObject& row, Vector2 position)
{
    RoundedBox& ribbon = Box(row, "LevelRibbon", {0, 0.5f}, position, {140, 48}, FormStyle::HeaderTop,
                             FormStyle::HeaderBottom, 22);
    ribbon.raycastTarget = false;
    // With no text id, Label adds no UITextLocalization here, and the text stays empty until the
    // form writes the level.
    return Title(ribbon.GetGameObject(), "Level", LabelText::None(), 32, Centre, {0, 1}, {136, 46});
}

Text& FormBuilder::Label(GameObject& parent, const std::string& name, const LabelText& text, int fontSize,
                         Color color, TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 size,
                         bool bold)
{
    GameObject& go = Child(parent, name);
    Place(go, anchor, position, size);
    auto& label = go.AddComponent<Text>();
    // Blank for a text id as well as for None; only a mark has glyphs. The words of an id are left
    // to the UITextLocalization added below.
    label.text = text.MarkGlyphs();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.fontStyle = bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
    // Every label draws in the font of the player's language, the texts its form's code puts on it too.
    go.AddComponent<UITTFLocalization>();
    if (const auto& id = text.Id()) go.AddComponent<UITextLocalization>().textId = *id;
    return label;
}

Text& FormBuilder::Title(GameObject& parent, const std::string& name, const LabelText& text, int fontSize,
                         Vector2 anchor, Vector2 position, Vector2 size, Color outline)
{
    Text& label = Label(parent, name, text, fontSize, Color::white(), TextAnchor::MiddleCenter, anchor,
                        position, size, true);
    TitleLook(label, outline);
    return label;
}

void FormBuilder::TitleLook(Text& label, Color outline, bool keepTextColor)
{
    // The gradient comes first so the rim's copies keep the rim's colour.
    auto& gradient = label.GetGameObject().AddComponent<engine::ui::TextGradientColor>();
    gradient.gradientColor.SetKeys({{Color::white(), 0}, {FormStyle::TitleFoot, 1}}, {{1, 0}, {1, 1}});
    gradient.isMultiplyTextColor = keepTextColor;
    auto& rim = label.GetGameObject().AddComponent<engine::ui::Outline8>();
    rim.SetEffectColor(outline);
    // The rim grows with the letters: size 68 gives 4.25, size 32 gives 2, and from 24 down it
    // stays at 1.5. It is worked out once, so set the font size before the call; a later change
    // does not move the rim.
    const float d = std::max(1.5f, static_cast<float>(label.fontSize) / 16.0f);
    rim.SetEffectDistance({d, d});
}

engine::ui::Button& FormBuilder::Button(GameObject& parent, const std::string& name, const LabelText& text,
                                        Vector2 anchor, Vector2 position, Vector2 size,
                                        const FormStyle::ButtonColors& colors, Text** label)
{
    engine::ui::Graphic& face =
        Art(parent, name, colors.sprite, anchor, position, size,
            [&](RoundedBox& box)
            {
                box.color = colors.top;
                box.bottomColor = colors.bottom;
                box.radius = size.y * 0.32f;
                box.borderWidth = 6;
                box.borderColor = colors.edge;
                box.shadowOffset = {0, -12};
                box.shadowColor =
                    Color(colors.edge.r * 0.6f, colors.edge.g * 0.6f, colors.edge.b * 0.6f, 0.9f);
                // A soft shine across the upper half.
                RoundedBox& shine =
                    Box(box.GetGameObject(), "Shine", {0.5f, 1}, {0, -12}, {size.x - 36, size.y * 0.36f},
                        Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.05f), size.y * 0.18f);
                // Decoration must not catch the press meant for the button's face.
                shine.raycastTarget = false;
            });
    // The atlas buttons carry their lip at the bottom: the label sits a little higher.
    const float lift = UIAtlasSprites::IsLoaded() ? size.y * 0.06f : 4.0f;
    // The caption's size follows the button's height: a button 120 high gets size 48, in a box 12
    // narrower on each side.
    Text& caption = Title(face.GetGameObject(), "Label", text, static_cast<int>(size.y * 0.4f), {0.5f, 0.5f},
                          {0, lift}, {size.x - 24, size.y}, colors.outline);
    caption.raycastTarget = false;
    FitOneLine(caption);
    if (label) *label = &caption;
    auto& button = face.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    button.colors.pressedColor = Color::FromBytes(200, 200, 200);
    AnswerPress(button);
    return button;
}

// Safe to repeat on one button, since each component is added only if it is not there yet. Call it
// once the caption exists, as Button and CloseButton do, so that Collect can find it.
void FormBuilder::AnswerPress(engine::ui::Selectable& button)
{
    engine::GameObject& go = button.GetGameObject();
    go.GetOrAddComponent<Common::ButtonScale>();
    go.GetOrAddComponent<UIGray>();
    // The group takes the caption's rim with it, so the button and its text grey together.
    go.GetOrAddComponent<UIGrayGroup>().Collect();
    go.GetOrAddComponent<GrayWhenDisabled>();
}

void FormBuilder::FitOneLine(Text& caption)
{
    caption.horizontalOverflow = true;
    caption.resizeTextForBestFit = true;
    caption.resizeTextMaxSize = caption.fontSize;
    // The present size is the ceiling and half of it the floor: 48 may shrink to 24. The lower
    // bound of 1 keeps a size of 1 from halving to 0.
    caption.resizeTextMinSize = std::max(1, caption.fontSize / 2);
}

engine::ui::Button& FormBuilder::CloseButton(GameObject& panel, const std::string& name)
{
    // Asks for the same name that Art gets next, so the drawn cross is added just when Art falls
    // back to the flat box. Change both names together.
    const bool atlas = UIAtlasSprites::Get("button_close") != nullptr;
    // The position pushes the corner outwards: of the 120, 20 stick out past the panel's top and
    // right edges and 100 lie over it.
    engine::ui::Graphic& face = Art(panel, name, "button_close", {1, 1}, {20, 20}, {120, 120},
                                    [](RoundedBox& box)
                                    {
                                        box.color = FormStyle::Red.top;
                                        box.bottomColor = FormStyle::Red.bottom;
                                        box.radius = 60;
                                        box.borderWidth = 7;
                                        box.borderColor = Color::white();
                                        box.shadowOffset = {0, -8};
                                    });
    // The atlas button has its cross drawn in.
    if (!atlas)
    {
        Text& cross = Title(face.GetGameObject(), "Cross", LabelText::Mark("\xC3\x97"), 90, {0.5f, 0.5f},
                            {0, 6}, {120, 120}, FormStyle::Red.outline);
        cross.raycastTarget = false;
    }
    auto& button = face.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    AnswerPress(button);
    // It pops in, turning, each time its dialog shows.
    face.GetGameObject().AddComponent<Quindle::CloseButton>();
    return button;
}

RoundedBox& FormBuilder::DimMask(GameObject& root)
{
    GameObject& go = Child(root, "Mask");
    Fill(go);
    go.AddComponent<CoverBannerStrip>();
    auto& mask = go.AddComponent<RoundedBox>();
    mask.radius = 0;
    // The alpha is 243/255, so a little under 5% of what lies behind still shows.
    mask.color = Color(0, 0, 0, 0.9529412f);
    return mask;
}

GameObject& FormBuilder::DialogPanel(GameObject& root, Vector2 size, const LabelText& title)
{
    engine::ui::Graphic& panel = Art(root, "Panel", "panel", {0.5f, 0.5f}, {0, 0}, size,
                                     [](RoundedBox& box)
                                     {
                                         box.color = FormStyle::PanelTop;
                                         box.bottomColor = FormStyle::PanelBottom;
                                         box.radius = 48;
                                         box.borderWidth = 10;
                                         box.borderColor = FormStyle::PanelEdge;
                                         box.shadowOffset = {0, -18};
                                         box.shadowColor = Color(0, 0, 0, 0.35f);
                                     });
    panel.GetGameObject().AddComponent<PanelFit>();
    // The ribbon is 120 narrower than the panel but never wider than 720: a panel of 700 gives
    // 580, one of 900 gives 720.
    const Vector2 ribbon{std::min(size.x - 120, 720.0f), 150};
    // Hung by its top edge, the header rises 56 above the panel and covers the panel's upper 94.
    // Content placed there lies under the title.
    engine::ui::Graphic& header = Art(panel.GetGameObject(), "Header", "ribbon", {0.5f, 1}, {0, 56}, ribbon,
                                      [](RoundedBox& box)
                                      {
                                          box.color = FormStyle::HeaderTop;
                                          box.bottomColor = FormStyle::HeaderBottom;
                                          box.radius = 40;
                                          box.borderWidth = 7;
                                          box.borderColor = Color::FromBytes(200, 90, 20);
                                          box.shadowOffset = {0, -10};
                                      });
    const Color outline =
        UIAtlasSprites::IsLoaded() ? Color::FromBytes(90, 40, 130, 235) : FormStyle::Outline;
    FitOneLine(Title(header.GetGameObject(), "Title", title, 68, {0.5f, 0.5f}, {0, 8}, {ribbon.x - 40, 150},
                     outline));
    return panel.GetGameObject();
}

GameObject& FormBuilder::Background(GameObject& root, Color top, Color bottom)
{
    GameObject& go = Child(root, "Background");
    constexpr float bleed = -CoverBannerStrip::ScreenBleed;
    // The margins are negative, so the gradient runs past the root by ScreenBleed on each side.
    Fill(go, {bleed, bleed, bleed, bleed});
    auto& bg = go.AddComponent<RoundedBox>();
    bg.radius = 0;
    bg.gradient = true;
    bg.color = top;
    bg.bottomColor = bottom;
    return go;
}

void FormBuilder::Bubble(GameObject& parent, Vector2 anchor, Vector2 position, float size, float alpha)
{
    // A radius of half the size makes a circle, and the light fades downwards: alpha 0.5 at the
    // top becomes 0.2 at the bottom.
    RoundedBox& b = Box(parent, "Bubble", anchor, position, {size, size}, Color(1, 1, 1, alpha),
                        Color(1, 1, 1, alpha * 0.4f), size * 0.5f);
    b.raycastTarget = false;
}

void FormBuilder::Sweet(GameObject& parent, Vector2 position, float size, Color body, Color rim)
{
    RoundedBox& s = Box(parent, "Sweet", Centre, position, {size, size}, body, rim, size * 0.5f);
    s.borderWidth = size * 0.06f;
    s.borderColor = rim;
    s.shadowOffset = {0, -size * 0.08f};
    s.shadowColor = Color(0, 0, 0, 0.25f);
    s.raycastTarget = false;
    // Every measure scales with the sweet. At size 100 the shine is 34 by 22 and spans about 23 to
    // 57 from the left and 55 to 77 from the bottom, so it sits up and to the left.
    RoundedBox& shine = Box(s.GetGameObject(), "Shine", {0.35f, 0.7f}, {0, 0}, {size * 0.34f, size * 0.22f},
                            Color(1, 1, 1, 0.85f), Color(1, 1, 1, 0.3f), size * 0.11f);
    shine.raycastTarget = false;
}

} // namespace Quindle
