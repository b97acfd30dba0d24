// Lays out a screen of every widget with the UI atlas and draws it offscreen to a PNG, to judge the art in
// use.
//   uiart_preview --atlas UIAtlas.json --out preview.png [--size 720x1280]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace
{

// Builds a sample widget tree in memory and saves one drawn frame of it. main reads the options,
// makes an offscreen backend, has LoadAtlas fill this map, then adds the widgets under one root
// canvas. The builder helpers look sprites up here by name through S, so the map must be filled
// before the first of them runs. A missing sprite is reported and the run goes on, while a
// malformed size, a backend or atlas failure or an unwritable picture ends it with a non-zero
// code. Frames are run once midway for the scroll view and again before the final draw.
std::map<std::string, SpritePtr> g_sprites;

// Fills g_sprites from the atlas JSON. All sprites share the one texture and differ by their rect
// in it. Returns false with error set when the file can't be opened, isn't valid JSON or its
// picture doesn't load; the map is still untouched at those points.
bool LoadAtlas(render::RenderBackend& backend, const std::string& jsonPath, std::string& error)
{
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in)
    {
        error = jsonPath + ": cannot be read";
        return false;
    }
    nlohmann::json doc;
    try
    {
        doc = nlohmann::json::parse(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    catch (const nlohmann::json::exception& e)
    {
        error = jsonPath + ": " + e.what();
        return false;
    }
    // The picture is looked up relative to the JSON: art/UIAtlas.json gives "art/", slash
    // included. Without a slash find_last_of returns npos, npos + 1 wraps to 0 and dir is empty,
    // so the picture's name is used as it stands.
    const std::string dir = jsonPath.substr(0, jsonPath.find_last_of('/') + 1);
    render::TexturePtr texture = backend.LoadTexture(dir + doc.value("texture", std::string("UIAtlas.png")));
    if (!texture)
    {
        error = "cannot load the atlas picture beside " + jsonPath;
        return false;
    }
    for (const auto& [name, s] : doc["sprites"].items())
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        const auto& r = s["rect"];
        sprite->rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        const auto& b = s["border"];
        sprite->border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        sprite->pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
        g_sprites[name] = sprite;
    }
    return true;
}

// Looks a sprite up without adding an entry for an unknown name, which operator[] would do. An
// unknown name gives a message and null, so callers that read the sprite's fields must check it
// first, as Img does.
SpritePtr S(const std::string& name)
{
    auto it = g_sprites.find(name);
    if (it == g_sprites.end())
    {
        std::cerr << "uiart_preview: no sprite " << name << "\n";
        return nullptr;
    }
    return it->second;
}

// Puts both anchors on one point of the parent. With no span between the anchors the size delta is
// the full size of the rect, and pos is an offset from that point in canvas units, y up. A caller
// that wants a rect tied to its parent's size calls Stretch or SetAnchors afterwards.
RectTransform& Place(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size)
{
    RectTransform& rt = RectOf(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

// Adds a child object with an image, named after its sprite. Callers that stretch the image later
// pass a zero size, since the size set here is then replaced.
Image& Img(GameObject* parent, const std::string& sprite, Vector2 pos, Vector2 size,
           Vector2 anchor = {0.5f, 0.5f})
{
    GameObject* go = CreateUIObject(sprite, &parent->GetTransform());
    Place(go, anchor, pos, size);
    auto& img = go->AddComponent<Image>();
    img.sprite = S(sprite);
    // A sprite with a border is drawn in nine parts so that its corners keep their shape at any
    // size; one without a border keeps the default image type. The null test comes first because S
    // may have found nothing.
    if (img.sprite && img.sprite->border != Vector4{}) img.type = Image::Type::Sliced;
    return img;
}

// The text fills its parent completely, so this function has no margin setting. Callers that need
// margins first make a box with offsets and pass that box as the parent.
Text& Label(GameObject* parent, const std::string& s, int size, Color color,
            TextAnchor align = TextAnchor::MiddleCenter, bool outline = false)
{
    GameObject* go = CreateUIObject("label", &parent->GetTransform());
    RectOf(go).Stretch();
    auto& t = go->AddComponent<Text>();
    t.text = s;
    t.fontSize = size;
    t.fontStyle = FontStyle::Bold;
    t.color = color;
    t.alignment = align;
    if (outline)
    {
        auto& o = go->AddComponent<Outline>();
        o.SetEffectColor(Color::FromBytes(60, 36, 24, 255));
        o.SetEffectDistance({3, 3});
        auto& sh = go->AddComponent<Shadow>();
        sh.SetEffectColor(Color::FromBytes(40, 20, 40, 140));
        sh.SetEffectDistance({0, -6});
    }
    return t;
}

// Stacks an image with a Button and an outlined label in a box of its own. Returns the button's
// object so that a caller can hang more on it, such as a count badge or a lock.
GameObject* MakeButton(GameObject* parent, const std::string& sprite, const std::string& text, Vector2 pos,
                       Vector2 size)
{
    Image& img = Img(parent, sprite, pos, size);
    img.GetGameObject().AddComponent<Button>();
    GameObject* labelBox = CreateUIObject("text", &img.GetTransform());
    RectOf(labelBox).Stretch();
    // Raising the lower edge by 14 moves the middle of the text up by 7, onto the middle of the
    // face.
    RectOf(labelBox).SetOffsetMin({0, 14}); // the lip at the bottom is not face
    Label(labelBox, text, 46, Color::white(), TextAnchor::MiddleCenter, true);
    return &img.GetGameObject();
}

// The pill hangs from the top middle of its parent, so a negative pos.y moves it down. The icon
// and the plus badge are anchored to the pill's middle and overhang its ends: the pill spans -150
// to 150, the icon -180 to -76 and the badge 92 to 156.
GameObject* CurrencyPill(GameObject* parent, const std::string& icon, const std::string& amount, Vector2 pos)
{
    Image& pill = Img(parent, "toast_bg", pos, {300, 84}, {0.5f, 1});
    Img(&pill.GetGameObject(), icon, {-128, 0}, {104, 104});
    GameObject* box = CreateUIObject("amount", &pill.GetTransform());
    RectOf(box).Stretch();
    // The text box leaves out 70 on the left and 50 on the right, so it runs from -80 to 100 and
    // the amount is centred between icon and badge rather than on the pill.
    RectOf(box).SetOffsetMin({70, 0});
    RectOf(box).SetOffsetMax({-50, 0});
    Label(box, amount, 40, Color::white(), TextAnchor::MiddleCenter);
    Image& plus = Img(&pill.GetGameObject(), "badge_green", {124, 0}, {64, 64});
    Label(&plus.GetGameObject(), "+", 40, Color::white());
    return &pill.GetGameObject();
}

// Gives the parent's layout group an object with a preferred height and nothing else. Position and
// width are left to the group; what is inside the row is placed by anchors.
GameObject* Row(GameObject* parent, float height)
{
    GameObject* row = CreateUIObject("row", &parent->GetTransform());
    auto& le = row->AddComponent<LayoutElement>();
    le.preferredHeight = height;
    return row;
}

} // namespace

// Exit codes: 2 for wrong usage, 1 when the backend, the atlas or the output file fails, 0 when
// the picture was written.
int main(int argc, char** argv)
{
    std::string atlas, out = "ui_preview.png";
    int width = 720, height = 1280;
    // Options are read as name and value pairs. The i + 1 < argc test keeps argv[i + 1] in range,
    // so a last option without a value is passed over, and so is a pair whose name is unknown.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string a = argv[i];
        if (a == "--atlas")
            atlas = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
        else if (a == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2)
        {
            std::cerr << "uiart_preview: --size WIDTHxHEIGHT\n";
            return 2;
        }
    }
    // The atlas has no default, unlike the output name and the size, so it must be given.
    if (atlas.empty())
    {
        std::cerr << "usage: uiart_preview --atlas UIAtlas.json [--out preview.png] [--size 720x1280]\n";
        return 2;
    }
    std::string error;
    auto backend = render::SdlRenderBackend::CreateOffscreen(width, height, &error);
    if (!backend)
    {
        std::cerr << "uiart_preview: " << error << "\n";
        return 1;
    }
    if (!LoadAtlas(*backend, atlas, error))
    {
        std::cerr << "uiart_preview: " << error << "\n";
        return 1;
    }
    Screen::SetSize(width, height);
    Engine engine;
    GameObject* canvas = CreateRootCanvas("canvas");

    // The zero size is a placeholder: Stretch on the next line ties the image to the whole canvas.
    // It is added first, so the widgets that follow are later siblings, drawn over it.
    Image& bg = Img(canvas, "background", {0, 0}, {0, 0});
    RectOf(&bg.GetGameObject()).Stretch();

    // Currencies along the top.
    CurrencyPill(canvas, "coin", "12,480", {-350, -90});
    CurrencyPill(canvas, "diamond", "250", {0, -90});
    CurrencyPill(canvas, "heart", "5", {350, -90});

    // The settings panel.
    Image& panel = Img(canvas, "panel", {0, 180}, {900, 1060});
    GameObject* p = &panel.GetGameObject();
    // Anchored to the panel's top edge with its centre 10 below it, the 120 high ribbon stands 50
    // above the panel.
    Image& ribbon = Img(p, "ribbon", {0, -10}, {560, 120}, {0.5f, 1});
    RectOf(&ribbon.GetGameObject()).SetPivot({0.5f, 0.5f});
    GameObject* titleBox = CreateUIObject("title", &ribbon.GetTransform());
    RectOf(titleBox).Stretch();
    RectOf(titleBox).SetOffsetMin({0, 12});
    Label(titleBox, "Settings", 56, Color::white(), TextAnchor::MiddleCenter, true);
    // Anchored to the top right corner and centred 20 inside it, the 120 wide button reaches 40
    // past the panel on both sides.
    Img(p, "button_close", {-20, -20}, {120, 120}, {1, 1});

    GameObject* body = CreateUIObject("body", &panel.GetTransform());
    RectOf(body).Stretch();
    // The margins leave 760 by 890 of the 900 by 1060 panel: 70 at each side, 60 below and 110
    // above, where the ribbon hangs in.
    RectOf(body).SetOffsetMin({70, 60});
    RectOf(body).SetOffsetMax({-70, -110});
    auto& column = body->AddComponent<VerticalLayoutGroup>();
    column.spacing = 26;
    // Without this the group would share spare height among the rows, and their preferred heights
    // would no longer hold.
    column.childForceExpandHeight = false;
    const Color ink = Color::FromBytes(92, 56, 36);

    // Toggles.
    for (int i = 0; i < 2; ++i)
    {
        GameObject* row = Row(body, 90);
        Label(row, i == 0 ? "Sound" : "Music", 44, ink, TextAnchor::MiddleLeft);
        Image& box = Img(row, "checkbox", {-40, 0}, {84, 84}, {1, 0.5f});
        Image& mark = Img(&box.GetGameObject(), "checkmark", {6, 8}, {96, 96});
        auto& t = box.GetGameObject().AddComponent<Toggle>();
        // The mark is handed over before SetIsOn so that the toggle has something to show or hide.
        // The first toggle is set on and the second off, which puts both states in the picture.
        t.graphic = &mark;
        t.toggleTransition = Toggle::ToggleTransition::None;
        t.SetIsOn(i == 0);
    }

    // Volume slider.
    {
        GameObject* row = Row(body, 90);
        GameObject* nameBox = CreateUIObject("name", &row->GetTransform());
        // Anchored to the row's left edge and centred at 110, the 220 wide box starts exactly at
        // that edge.
        Place(nameBox, {0, 0.5f}, {110, 0}, {220, 90});
        Label(nameBox, "Volume", 44, ink, TextAnchor::MiddleLeft);
        Image& track = Img(row, "progress_frame", {130, 0}, {480, 52});
        GameObject* fillArea = CreateUIObject("fill area", &track.GetTransform());
        RectOf(fillArea).Stretch();
        Image& fill = Img(fillArea, "progress_fill_blue", {0, 0}, {0, 0});
        // The fill starts at the track's left end and spans its full height. A zero size delta
        // then makes it exactly as large as its anchors span.
        RectOf(&fill.GetGameObject()).SetAnchors({0, 0}, {0.5f, 1});
        RectOf(&fill.GetGameObject()).SetSizeDelta({0, 0});
        GameObject* handleArea = CreateUIObject("handle area", &track.GetTransform());
        RectOf(handleArea).Stretch();
        // The inset of 26 is half the track's height of 52. It keeps the middle of the knob clear
        // of the track's rounded ends and leaves 428 of the 480 for its travel.
        RectOf(handleArea).SetOffsetMin({26, 0});
        RectOf(handleArea).SetOffsetMax({-26, 0});
        Image& knob = Img(handleArea, "knob", {0, 0}, {84, 84});
        auto& slider = track.GetGameObject().AddComponent<Slider>();
        // Both rects are connected before SetValue, so the value has a fill and a knob to move.
        slider.fillRect = &RectOf(&fill.GetGameObject());
        slider.handleRect = &RectOf(&knob.GetGameObject());
        slider.SetValue(0.65f);
    }

    // Name input.
    {
        GameObject* row = Row(body, 110);
        Image& frame = Img(row, "input_bg", {0, 0}, {0, 0});
        RectOf(&frame.GetGameObject()).Stretch();
        GameObject* textBox = CreateUIObject("text", &frame.GetTransform());
        RectOf(textBox).Stretch();
        RectOf(textBox).SetOffsetMin({34, 0});
        RectOf(textBox).SetOffsetMax({-34, 0});
        // The label starts empty because its text comes from the field: textComponent has to be
        // set before SetText. The sample name has 12 characters and so fits the limit of 16.
        Text& text = Label(textBox, "", 42, ink, TextAnchor::MiddleLeft);
        auto& field = frame.GetGameObject().AddComponent<InputField>();
        field.textComponent = &text;
        field.characterLimit = 16;
        field.caretColor = ink;
        field.SetText("Sweet Tycoon");
        // Activating the field lets the picture show it in its editing state, with the caret.
        field.ActivateInputField();
    }

    // Level progress.
    {
        GameObject* row = Row(body, 100);
        Image& frame = Img(row, "progress_frame", {40, 0}, {640, 60});
        Image& fill = Img(&frame.GetGameObject(), "progress_fill_gold", {0, 0}, {0, 0});
        // A plain image serves as the bar here, so its share is set through the right anchor: 0.72
        // matches the 720 / 1000 in the label, about 461 of the frame's 640. Change both together.
        RectOf(&fill.GetGameObject()).SetAnchors({0, 0}, {0.72f, 1});
        RectOf(&fill.GetGameObject()).SetSizeDelta({0, 0});
        Label(&frame.GetGameObject(), "720 / 1000", 34, Color::white(), TextAnchor::MiddleCenter, false)
            .GetGameObject()
            .AddComponent<Shadow>()
            .SetEffectDistance({0, -3});
        // The star covers -375 to -245 and the frame begins at -280, so the star overlaps the
        // bar's left end by 35.
        Image& star = Img(row, "star", {-310, 4}, {130, 130});
        Label(&star.GetGameObject(), "7", 40, Color::white(), TextAnchor::MiddleCenter, true);
    }

    // A short list in a masked scroll view, scrolled so that a card is cut by the mask.
    {
        GameObject* row = Row(body, 300);
        Image& view = Img(row, "panel_card", {0, 0}, {0, 0});
        view.color = Color::FromBytes(255, 255, 255, 150);
        RectOf(&view.GetGameObject()).Stretch();
        GameObject* viewport = CreateUIObject("viewport", &view.GetTransform());
        RectOf(viewport).Stretch();
        RectOf(viewport).SetOffsetMin({12, 12});
        RectOf(viewport).SetOffsetMax({-12, -12});
        viewport->AddComponent<RectMask2D>();
        GameObject* content = CreateUIObject("content", &viewport->GetTransform());
        RectTransform& c = RectOf(content);
        // Anchored across the viewport's top edge with the pivot on that edge, the content takes
        // the viewport's width and grows downwards as its height changes.
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetSizeDelta({0, 0});
        auto& list = content->AddComponent<VerticalLayoutGroup>();
        list.spacing = 12;
        list.padding = {10, 10, 10, 10};
        list.childForceExpandHeight = false;
        // The height follows from the items: five of 110, four gaps of 12 and two paddings of 10
        // make 618, more than the 300 the row asks for, so there is something to scroll.
        content->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        const char* names[] = {"Candy shop", "Bakery line", "Ice cream stand", "Lollipop farm",
                               "Chocolate works"};
        const char* icons[] = {"coin", "gear", "star", "lock", "diamond"};
        for (int i = 0; i < 5; ++i)
        {
            GameObject* item = CreateUIObject("item", &content->GetTransform());
            item->AddComponent<LayoutElement>().preferredHeight = 110;
            // The image is put on the item itself instead of going through Img, because the list's
            // layout group places the item.
            auto& card = item->AddComponent<Image>();
            card.sprite = S("panel_card");
            card.type = Image::Type::Sliced;
            Img(item, icons[i], {70, 0}, {90, 90}, {0, 0.5f});
            GameObject* nameBox = CreateUIObject("name", &item->GetTransform());
            RectOf(nameBox).Stretch();
            RectOf(nameBox).SetOffsetMin({140, 0});
            Label(nameBox, names[i], 38, ink, TextAnchor::MiddleLeft);
            // The fourth item shows the locked state: a disabled button with a level in place of
            // "Go".
            Image& go =
                Img(item, i == 3 ? "button_disabled" : "button_primary", {-90, 0}, {150, 84}, {1, 0.5f});
            GameObject* lb = CreateUIObject("text", &go.GetTransform());
            RectOf(lb).Stretch();
            RectOf(lb).SetOffsetMin({0, 8});
            Label(lb, i == 3 ? "Lv.9" : "Go", 32, Color::white(), TextAnchor::MiddleCenter, true);
        }
        auto& scroll = viewport->AddComponent<ScrollRect>();
        scroll.content = &c;
        scroll.horizontal = false;
        // The scroll position is a share of the content's overflow, and the content still has the
        // zero height given above. Two frames let layout and fitter size it first; set earlier,
        // the position would have no overflow to refer to.
        engine.RunFrames(2, 1.0 / 60);
        scroll.SetVerticalNormalizedPosition(0.62f);
    }

    // Buttons.
    {
        GameObject* row = Row(body, 150);
        // Three buttons of 240 at a spacing of 255 leave gaps of 15 and take 750 of the body's
        // 760.
        MakeButton(row, "button_primary", "Play", {-255, 0}, {240, 140});
        GameObject* shop = MakeButton(row, "button_secondary", "Shop", {0, 0}, {240, 140});
        Image& dot = Img(shop, "badge_red", {-8, -6}, {64, 64}, {1, 1});
        Label(&dot.GetGameObject(), "3", 34, Color::white());
        GameObject* locked = MakeButton(row, "button_disabled", "", {255, 0}, {240, 140});
        Img(locked, "lock", {0, 8}, {110, 110});
    }

    // A pager under the panel.
    {
        Img(canvas, "arrow_left", {-170, -450}, {100, 100});
        Img(canvas, "arrow_right", {170, -450}, {100, 100});
        // Three dots at -50, 0 and 50; the first is gold and slightly larger, to stand for the
        // current page.
        for (int i = 0; i < 3; ++i)
            Img(canvas, i == 0 ? "badge_gold" : "knob", {-50.0f + 50.0f * static_cast<float>(i), -450},
                i == 0 ? Vector2{46, 46} : Vector2{40, 40});
    }

    // A toast above the bottom bar.
    {
        Image& toast = Img(canvas, "toast_bg", {0, 300}, {640, 100}, {0.5f, 0});
        GameObject* t = &toast.GetGameObject();
        // With the pivot on the lower edge the toast starts 300 above the screen's bottom. The bar
        // below ends at 10 + 250 = 260, which leaves 40 between them.
        RectOf(t).SetPivot({0.5f, 0});
        Img(t, "checkmark", {60, 0}, {80, 80}, {0, 0.5f});
        GameObject* box = CreateUIObject("text", &toast.GetTransform());
        RectOf(box).Stretch();
        RectOf(box).SetOffsetMin({90, 0});
        Label(box, "Progress saved!", 40, Color::white());
    }

    // The bottom bar of round buttons with captions.
    {
        Image& bar = Img(canvas, "panel", {0, 10}, {1040, 250}, {0.5f, 0});
        RectOf(&bar.GetGameObject()).SetPivot({0.5f, 0});
        const char* icons[] = {"gear", "star", "arrow_up", "heart"};
        const char* badges[] = {"badge_blue", "badge_gold", "badge_green", "badge_purple"};
        const char* captions[] = {"Settings", "Tasks", "Upgrade", "Lives"};
        for (int i = 0; i < 4; ++i)
        {
            // Gives -375, -125, 125 and 375. The captions are 240 wide at this spacing of 250, so
            // neighbours stay 10 apart.
            const float x = -375.0f + 250.0f * static_cast<float>(i);
            Image& b = Img(&bar.GetGameObject(), badges[i], {x, 22}, {140, 140});
            Img(&b.GetGameObject(), icons[i], {0, 2}, {i == 2 ? 90.0f : 100.0f, i == 2 ? 90.0f : 100.0f});
            GameObject* cap = CreateUIObject("caption", &bar.GetTransform());
            // The caption reaches up to -53 and the round button down to 22 - 70 = -48, so they
            // clear each other by 5.
            Place(cap, {0.5f, 0.5f}, {x, -78}, {240, 50});
            Label(cap, captions[i], 34, Color::FromBytes(92, 56, 36));
        }
        // The x is that of the second button, -375 + 250, plus 52, and the y is 56 above the
        // button's centre: the mark sits at its upper right. It has to follow any change of the
        // spacing above.
        Image& dot = Img(&bar.GetGameObject(), "badge_red", {-375 + 250 + 52, 78}, {56, 56});
        Label(&dot.GetGameObject(), "!", 34, Color::white());
    }

    // Widgets added since the scroll view, and the new scroll position, get their layout in these
    // frames before the tree is drawn by hand below.
    engine.RunFrames(3, 1.0 / 60);
    backend->BeginFrame(Color::black());
    UISystem::Draw(*backend);
    backend->EndFrame();
    if (!backend->SavePNG(out))
    {
        std::cerr << "uiart_preview: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
