// The fixed material of an image, the set-up and the log line of the not-set-up marker, and the layout
// rebuilt at the end of the frame a panel shows in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/ImageWithMaterial.h"
#include "game/ui/effects/RebuildLayoutOnEnable.h"
#include "game/ui/effects/UIGray.h"

using namespace Quindle;

namespace
{
// Gives each test its own engine and an empty root canvas. The engine is a member, so it exists
// before SetUp creates the first object.
class Game_ImageMaterials : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Screen::SetSize(540, 960);
        canvas = engine::ui::CreateRootCanvas("Canvas");
    }
    // Takes and returns references so that calls can be nested, as in Child("Icon", Child("Panel",
    // *canvas)).
    engine::GameObject& Child(const char* name, engine::GameObject& parent)
    {
        return *engine::ui::CreateUIObject(name, &parent.GetTransform());
    }
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
};
} // namespace

TEST_F(Game_ImageMaterials, TheMaterialIsTheImagesFromItsWakeOnEvenWhenWokenLater)
{
    engine::GameObject& shown = Child("Shown", *canvas);
    auto& image = shown.AddComponent<engine::ui::Image>();
    // The object is active, so the component wakes while it is being added and the image is gray
    // with no frame run.
    shown.AddComponent<ImageWithMaterial>(UIGray::GrayMaterial());
    EXPECT_TRUE(image.DrawsGray());

    engine::GameObject& panel = Child("Panel", *canvas);
    // Components added under an inactive panel do not wake. This splits adding from waking, and
    // the material must arrive with the second.
    panel.SetActive(false);
    engine::GameObject& later = Child("Later", panel);
    auto& laterImage = later.AddComponent<engine::ui::Image>();
    auto& fixed = later.AddComponent<ImageWithMaterial>(UIGray::GrayMaterial());
    EXPECT_FALSE(laterImage.DrawsGray()) << "nothing before the object wakes";
    panel.SetActive(true);
    EXPECT_TRUE(laterImage.DrawsGray());
    EXPECT_EQ(fixed.mainImg.Get(), &laterImage);

    // An object without an image wakes with nothing to give it to.
    engine::GameObject& bare = Child("Bare", *canvas);
    // The component has to cope with a missing image on waking: mainImg stays null and nothing is
    // written through it.
    EXPECT_EQ(bare.AddComponent<ImageWithMaterial>(UIGray::GrayMaterial()).mainImg.Get(), nullptr);
}

TEST_F(Game_ImageMaterials, AnImageWithItsSpriteIsSetUpAndOneWithoutIsNamedInTheLog)
{
    // One row of input (sprite, border) and expected outcome (setUp, type). The label doubles as
    // the object's name and as the failure message.
    struct Case
    {
        const char* what;
        bool sprite;
        engine::Vector4 border;
        bool setUp;
        engine::ui::Image::Type type;
    };
    // Without a sprite the type stays at the Filled it was given. With one, the border decides:
    // all sides zero gives Simple, and a single side above zero, here 12, is enough for Sliced.
    const Case cases[] = {
        {"no sprite", false, {}, false, engine::ui::Image::Type::Filled},
        {"no border", true, {}, true, engine::ui::Image::Type::Simple},
        {"a top border alone", true, {0, 0, 0, 12}, true, engine::ui::Image::Type::Sliced},
    };
    for (const Case& c : cases)
    {
        engine::GameObject& go = Child(c.what, *canvas);
        auto& image = go.AddComponent<engine::ui::Image>();
        // Half-transparent red and Filled are results that no successful set-up leaves behind, so
        // both a change and the lack of one can be seen.
        image.color = {1, 0, 0, 0.5f};
        image.type = engine::ui::Image::Type::Filled;
        if (c.sprite)
        {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->border = c.border;
            image.sprite = sprite;
        }
        EXPECT_EQ(ImageColorReseter::SetUp(image), c.setUp) << c.what;
        EXPECT_EQ(image.type, c.type) << c.what;
        // Compares two truths: the colour must be white when the set-up succeeded and must not be
        // white when it was refused.
        EXPECT_EQ(image.color == engine::Color::white(), c.setUp) << c.what;
    }

    std::vector<std::string> errors;
    // The hook holds a reference to the local errors, so it is removed before the test ends. It
    // keeps errors only; other log levels would upset the count.
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel level, std::string_view message, std::string_view)
        {
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    // The extra Panel level shows that the message gives the whole path from the root and not just
    // the object's name.
    engine::GameObject& icon = Child("Icon", Child("Panel", *canvas));
    icon.AddComponent<engine::ui::Image>();
    icon.AddComponent<ImageColorReseter>();
    // Two frames rather than one, so that a marker reporting every frame would log twice and fail
    // the count.
    engine.RunFrames(2, 1.0 / 60);
    engine::Log::RemoveHook(hook);
    // An ASSERT, since errors[0] must not be read from an empty vector.
    ASSERT_EQ(errors.size(), 1u) << "once, when it starts";
    EXPECT_EQ(errors[0], std::string(ImageColorReseter::NotSetUpMessage) + ": Canvas/Panel/Icon");
}

TEST_F(Game_ImageMaterials, APanelShownHasItsFittedTextAtItsFinalSizeOnTheNextFrame)
{
    engine::GameObject& panel = Child("Panel", *canvas);
    panel.AddComponent<RebuildLayoutOnEnable>();
    engine::GameObject& label = Child("Label", panel);
    auto& text = label.AddComponent<engine::ui::Text>();
    text.fontSize = 30;
    text.text = "Go";
    label.AddComponent<engine::ui::ContentSizeFitter>().horizontalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    // Lets the label settle at the narrow width of "Go", so that a width left over from before
    // would fail the comparison below.
    engine.RunFrames(2, 1.0 / 60);
    panel.SetActive(false);
    // The text changes while the panel is hidden, so the new width has to be worked out in the one
    // frame after it shows.
    text.text = "Collect the cash and unlock the floor";
    panel.SetActive(true);
    // Read after the panel is shown and before the frame, so that the difference counts only the
    // rebuilds of that frame.
    const auto before = engine::ui::LayoutRebuilder::RebuildCount();
    engine.RunFrames(1, 1.0 / 60);
    EXPECT_NEAR(engine::ui::RectOf(&label).GetSize().x, text.PreferredWidth(), 1e-3);
    // Guards the check above: two widths that are both tiny would also be near each other.
    EXPECT_GT(text.PreferredWidth(), 200);
    // The label's fitter is rebuilt at the frame's end whether or not anything else laid it out.
    EXPECT_GE(engine::ui::LayoutRebuilder::RebuildCount(), before + 2) << "the frame's own and the panel's";
}
