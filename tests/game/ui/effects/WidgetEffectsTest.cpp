// The typewriter, the page view's snapping, the progress bar, the press of a button and the grey states.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/ButtonScale.h"
#include "game/ui/effects/CustomProgress.h"
#include "game/ui/effects/PageView.h"
#include "game/ui/effects/Typewriter.h"
#include "game/ui/effects/UIGray.h"

using namespace Quindle;

namespace
{
// A new fixture and engine are made for each test, so running tweens and objects from one test
// cannot disturb another.
class Game_WidgetEffects : public ::testing::Test
{
protected:
    void SetUp() override { engine::Screen::SetSize(540, 960); }
    engine::Engine engine;
};
} // namespace

TEST_F(Game_WidgetEffects, TheTypewriterCountsCharactersAndTagsNeverBytes)
{
    // Shown splits a text after the given number of steps and wraps the rest in a fully
    // transparent colour. The hidden part stays in the string, so it still takes up its space and
    // the visible part need not shift while it types. The second row asks for 4 steps of a text
    // with 3, which shows the whole text and leaves an empty wrapper.
    const struct
    {
        std::string text;
        int count;
        std::string shown;
    } cases[] = {
        {"abc", 1, "a<color=#00000000>bc</color>"},
        {"abc", 4, "abc<color=#00000000></color>"},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9<color=#00000000>llo</color>"}, // é is two bytes
        {"\xE0\xB8\x81\xE0\xB8\xB2", 1, "\xE0\xB8\x81<color=#00000000>\xE0\xB8\xB2</color>"}, // Thai
        {"a<b>c", 2, "a<b><color=#00000000>c</color>"},                         // a tag is one step
        {"\xF0\x9F\x98\x80!", 1, "\xF0\x9F\x98\x80<color=#00000000>!</color>"}, // four-byte emoji
        // An emoji carried over as two UTF-16 halves is six bad bytes, each a U+FFFD of its own as the label
        // draws it, and a step of its own.
        {"\xED\xA0\xBD\xED\xB8\x80!", 1, "\xED<color=#00000000>\xA0\xBD\xED\xB8\x80!</color>"},
        {"\xED\xA0\xBD\xED\xB8\x80!", 6, "\xED\xA0\xBD\xED\xB8\x80<color=#00000000>!</color>"},
        {"", 1, "<color=#00000000></color>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Typewriter::Shown(c.text, c.count), c.shown) << c.text;

    engine::GameObject* go = engine::ui::CreateUIObject("Label");
    go->AddComponent<engine::ui::Text>();
    auto& writer = go->AddComponent<Typewriter>();
    int ends = 0;
    // The text has three characters in four bytes. The call itself clears the label, three frames
    // add a character each, and a fourth runs the end action. Counting bytes would take one frame
    // more and would cut the é in half on the way.
    writer.ShowText(
        "h\xC3\xA9y", [&] { ++ends; }, true);
    EXPECT_EQ(writer.textComponent->text, "") << "the first step clears";
    engine.Step(1.0 / 60);
    EXPECT_EQ(writer.textComponent->text, "h<color=#00000000>\xC3\xA9y</color>");
    engine.Step(1.0 / 60);
    EXPECT_EQ(writer.textComponent->text, "h\xC3\xA9<color=#00000000>y</color>");
    engine.Step(1.0 / 60);
    EXPECT_EQ(writer.textComponent->text, "h\xC3\xA9y<color=#00000000></color>");
    EXPECT_EQ(ends, 0);
    engine.Step(1.0 / 60);
    EXPECT_EQ(ends, 1) << "one step after the whole text shows";

    // A new text cuts the old one short without its end action; an empty one still ends.
    int cut = 0, empty = 0;
    writer.ShowText(
        "long text", [&] { ++cut; }, true);
    // Three frames leave most of the nine characters untyped, so the next ShowText interrupts a
    // text that is still running.
    engine.RunFrames(3, 1.0 / 60);
    writer.ShowText(
        "", [&] { ++empty; }, true);
    // Had the old text gone on, its six remaining characters and its end would fit into these 20
    // frames. The cut counter staying at 0 therefore proves that it was stopped, not that it was
    // still waiting.
    engine.RunFrames(20, 1.0 / 60);
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(empty, 1);
    // With the last argument false the whole text appears within the call, without the transparent
    // wrapper and without a frame.
    writer.ShowText("now", {}, false);
    EXPECT_EQ(writer.textComponent->text, "now") << "a missing end action is allowed";
}

namespace
{
// Both pointers refer to components on the same root object and are valid only as long as that
// object lives.
struct Pages
{
    PageView* view;
    engine::ui::ScrollRect* scroll;
};
// Builds a horizontal scroll view whose content holds the active pages first and the inactive ones
// after them. The view and its scroll rect are returned so that a test can move the one and watch
// the other.
Pages MakePages(int active, int inactive)
{
    engine::GameObject* root = engine::ui::CreateUIObject("Pages");
    engine::ui::RectOf(root).SetSizeDelta({400, 300});
    auto& scroll = root->AddComponent<engine::ui::ScrollRect>();
    engine::GameObject* content = engine::ui::CreateUIObject("Content", &root->GetTransform());
    auto& rect = engine::ui::RectOf(content);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 0.5f});
    scroll.content = &rect;
    scroll.viewport = &engine::ui::RectOf(root);
    scroll.vertical = false;
    for (int i = 0; i < active + inactive; ++i)
    {
        engine::GameObject* page = engine::ui::CreateUIObject("Page", &content->GetTransform());
        if (i >= active) page->SetActive(false);
    }
    auto& view = root->AddComponent<PageView>();
    view.content = &rect;
    // The pages are counted here, so this has to come after the children are made and hidden and
    // after content is set. Calling it directly gives the positions at once, without waiting for a
    // frame.
    view.ReCalcute();
    return {&view, &scroll};
}
} // namespace

TEST_F(Game_WidgetEffects, ThePageViewSnapsADragToTheNearestProjectedPage)
{
    Pages p = MakePages(3, 1);
    // Three pages split the range 0 to 1 into two equal steps. Counting the hidden child would
    // give four pages and steps of a third.
    ASSERT_EQ(p.view->pagePositions, (std::vector<float>{0, 0.5f, 1})) << "an inactive child is no page";
    const struct
    {
        // The travel of the drag times the sensitivity is added to the release point, and the
        // nearest page wins. Row one: 0.3 + 0.2 x 1 = 0.5, page 1. Row three: 0.2 + 0 = 0.2,
        // nearer to 0 than to 0.5, page 0. Row five: 0.9 + 0.4 x 2 = 1.7, beyond the last page at
        // 1, page 2.
        float start, release, sensitivity;
        int page;
    } drags[] = {
        {0.1f, 0.3f, 1, 1}, {0.1f, 0.3f, 0, 1},
        {0.1f, 0.2f, 0, 0}, {0.0f, 0.25f, 0, 0}, // halfway goes to the lower page
        {0.5f, 0.9f, 2, 2},                      // past the end: the last page
    };
    engine::ui::PointerEventData data;
    std::vector<int> changes;
    p.view->OnPageChanged = [&](int page) { changes.push_back(page); };
    for (const auto& d : drags)
    {
        p.view->sensitivity = d.sensitivity;
        // Moving the scroll position directly stands in for the finger. The position must be set
        // before each of the two drag calls, because the start and the release are read from it
        // there.
        p.scroll->SetHorizontalNormalizedPosition(d.start);
        p.view->OnBeginDrag(data);
        p.scroll->SetHorizontalNormalizedPosition(d.release);
        p.view->OnEndDrag(data);
        EXPECT_FLOAT_EQ(p.view->targetPosition, p.view->pagePositions[static_cast<std::size_t>(d.page)])
            << d.start << " " << d.release;
        // The glide ends exactly on the page on the first frame at or after 0.25 s.
        for (int f = 0; f < 14; ++f)
            p.view->Step(1.0f / 60);
        // 14 frames are 0.233 s, so the glide is still under way; the next one reaches 0.25 s. The
        // view is stepped by hand and not through the engine, so the frames counted are exactly
        // the ones it gets.
        EXPECT_FALSE(p.view->isSettled);
        p.view->Step(1.0f / 60);
        EXPECT_TRUE(p.view->isSettled);
        EXPECT_NEAR(p.scroll->GetHorizontalNormalizedPosition(), p.view->targetPosition, 1e-5f);
    }
    // The five drags end on pages 1, 1, 0, 0 and 2. The second and fourth land where the view
    // already was, which leaves three reports.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 2})) << "a drag back onto the current page says nothing";
    // Valid pages are 0 to 2, so these are the numbers just outside on either side. The view still
    // stands on page 2 after both.
    p.view->pageTo(-1);
    p.view->pageTo(3);
    EXPECT_EQ(p.view->currentPage, 2);

    // Spacing pages by 1 / (count - 1) would divide by zero for a single page, so this count needs
    // a position of its own.
    Pages one = MakePages(1, 0);
    EXPECT_EQ(one.view->pagePositions, (std::vector<float>{0})) << "one page sits at the start";
    one.view->OnBeginDrag(data);
    one.view->OnEndDrag(data);
    EXPECT_EQ(one.view->currentPage, 0);
    // The only child is inactive, so the list of positions is empty and there is no nearest page
    // to look up. A drag must leave the page at -1, meaning none, and start no glide.
    Pages none = MakePages(0, 1);
    none.view->OnBeginDrag(data);
    none.view->OnEndDrag(data);
    EXPECT_EQ(none.view->currentPage, -1);
    EXPECT_TRUE(none.view->isSettled);
}

TEST_F(Game_WidgetEffects, TheProgressBarFillsByCurrentOverMaximum)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Bar");
    engine::GameObject* fill = engine::ui::CreateUIObject("Fill", &go->GetTransform());
    engine::GameObject* label = engine::ui::CreateUIObject("Label", &go->GetTransform());
    auto& bar = go->AddComponent<CustomProgress>();
    bar.progressRectTransform = &engine::ui::RectOf(fill);
    bar.progressText = &label->AddComponent<engine::ui::Text>();
    bar.maxLength = 200;
    // The width is maxLength x current / max, held between 0 and 200: 200 x 2.5 / 10 = 50, and 15
    // of 10 stops at 200. The label is not held back and shows the numbers as given. With a
    // maximum of 0 the bar must stay empty instead of dividing by zero.
    const struct
    {
        int max;
        float current;
        bool asFloat, flip;
        float width;
        const char* text;
    } cases[] = {
        {10, 5, false, false, 100, "5/10"},    {10, 5, false, true, 100, "10/5"},
        {10, 15, false, false, 200, "15/10"},  {10, -1, false, false, 0, "-1/10"},
        {10, 2.5f, true, false, 50, "2.5/10"}, {0, 0, false, false, 0, "0/0"},
    };
    for (const auto& c : cases)
    {
        // The maximum and the flip are set before the current value, because setting the value is
        // what refreshes the bar and the label that are checked below.
        bar.SetMax(c.max);
        bar.flipText = c.flip;
        // SetCurrent is overloaded for int and float, and the flag picks the one to test. The cast
        // matters: without it the whole numbers would go through the float version too.
        if (c.asFloat)
            bar.SetCurrent(c.current);
        else
            bar.SetCurrent(static_cast<int>(c.current));
        EXPECT_FLOAT_EQ(bar.progressRectTransform->GetRect().width, c.width) << c.text;
        EXPECT_EQ(bar.progressText->text, c.text);
    }
    // The last row left the width at 0. Had 1.5 been taken, or cut down to 1, the bar would be
    // filled and the second call, being ignored, would not empty it.
    bar.SetProgress(1.5f);
    bar.SetProgress(-0.1f);
    EXPECT_FLOAT_EQ(bar.progressRectTransform->GetRect().width, 0) << "fractions outside 0..1 change nothing";
}

TEST_F(Game_WidgetEffects, APressShrinksTheButtonFromItsRestingScaleAndTheReleaseRestoresIt)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Button");
    auto& button = go->AddComponent<engine::ui::Selectable>();
    auto& press = go->AddComponent<Common::ButtonScale>();
    // The resting scale differs from 1, so shrinking to a fixed 0.95 would show. The press
    // multiplies what it finds: 2 x 0.95 = 1.9 on x and 1 x 0.95 = 0.95 on z.
    go->GetTransform().SetLocalScale({2, 2, 1});
    engine.Step(1.0 / 60);
    engine::ui::PointerEventData data;
    press.OnPointerDown(data);
    // 8 frames are 0.133 s, enough for the change of scale to finish, so its end value can be
    // checked closely.
    engine.RunFrames(8, 1.0 / 60);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 1.9f, 1e-4f);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().z, 0.95f, 1e-4f);
    press.OnPointerUp(data);
    engine.RunFrames(8, 1.0 / 60);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
    // The scale is changed by hand after the first press to tell two cases apart: a refused press
    // leaves 3 as it is, and a release goes back to the remembered 2, not to the 3 it finds.
    go->GetTransform().SetLocalScale({3, 3, 1});
    button.SetInteractable(false);
    press.OnPointerDown(data);
    engine.RunFrames(8, 1.0 / 60);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 3.0f, 1e-4f) << "a disabled button does not shrink";
    // The release works even though the button is disabled. A button switched off while it is held
    // down would otherwise stay shrunken.
    press.OnPointerUp(data);
    engine.RunFrames(8, 1.0 / 60);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 2.0f, 1e-4f) << "the resting scale of the first press";
}

TEST_F(Game_WidgetEffects, GreyStatesShareOneMaterialAndTheGroupRestoresOutlines)
{
    engine::GameObject* panel = engine::ui::CreateUIObject("Panel");
    engine::GameObject* icon = engine::ui::CreateUIObject("Icon", &panel->GetTransform());
    engine::GameObject* hidden = engine::ui::CreateUIObject("Hidden", &panel->GetTransform());
    engine::GameObject* title = engine::ui::CreateUIObject("Title", &panel->GetTransform());
    auto& picture = icon->AddComponent<engine::ui::Image>();
    auto& off = hidden->AddComponent<engine::ui::Image>();
    hidden->SetActive(false);
    title->AddComponent<engine::ui::Text>();
    auto& outline = title->AddComponent<engine::ui::Outline8>();
    outline.SetEffectColor(engine::Color(1, 0, 0, 1));
    auto& gray = panel->AddComponent<UIGray>();
    auto& group = panel->AddComponent<UIGrayGroup>();
    // The group gathers the pictures and outlines below it at this moment, so it has to come after
    // the children are built.
    group.Collect();

    // The panel is not grey yet, so asking for that state again must return early and leave the
    // pictures' materials alone.
    gray.SetIsGray(false);
    EXPECT_EQ(picture.material, nullptr) << "the current state changes nothing";
    // The group passes the state on to the pictures and outlines. The picture gets the material
    // that GrayMaterial hands out, the same object on each call, so the check can compare
    // pointers.
    group.SetGray(true);
    EXPECT_EQ(picture.material, UIGray::GrayMaterial());
    EXPECT_TRUE(picture.DrawsGray());
    EXPECT_EQ(off.material, nullptr) << "an inactive picture is left alone";
    // The outline colour is stored as floats and compared after conversion to bytes, so small
    // rounding differences do not matter.
    EXPECT_EQ(engine::render::Color32::From(outline.GetEffectColor()),
              (engine::render::Color32{90, 90, 90, 255}));
    // The colour is changed while the group is grey. Restoring must bring back the remembered red
    // and not this green, which shows that the original was stored and not read again.
    outline.SetEffectColor(engine::Color(0, 1, 0, 1));
    group.SetGray(false);
    EXPECT_EQ(picture.material, nullptr);
    EXPECT_EQ(outline.GetEffectColor(), engine::Color(1, 0, 0, 1)) << "back to the colour it woke with";

    // A button greys itself while it cannot be pressed.
    engine::GameObject* b = engine::ui::CreateUIObject("Button");
    auto& art = b->AddComponent<engine::ui::Image>();
    auto& selectable = b->AddComponent<engine::ui::Selectable>();
    b->AddComponent<UIGray>();
    b->AddComponent<UIGrayGroup>();
    b->AddComponent<GrayWhenDisabled>();
    engine.Step(1.0 / 60);
    EXPECT_FALSE(art.DrawsGray());
    // The change takes effect with the next step and not within the call, so a frame runs before
    // each check. Both directions are tested, since a button that turned grey must also lose it
    // again.
    selectable.SetInteractable(false);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(art.DrawsGray());
    selectable.SetInteractable(true);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(art.DrawsGray());
}
