// The picture story's layout: a dark screen, the column of up to three pictures in its middle (laid out at
// half size and shown twice as large), each with its caption on the picture's foot, and the next button
// below it.
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/stories/UIStoryShow.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/widgets/FitInParent.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr TextId NextText{59021};
constexpr Vector2 ColumnSize{375, 812};
constexpr float ColumnScale = 2;
constexpr Vector2 ButtonSize{340, 116};
constexpr float Margin = 8, Gap = 24;
constexpr Vector2 FitSize{ColumnSize.x * ColumnScale + 2 * Margin,
                          ColumnSize.y* ColumnScale + Gap + ButtonSize.y + 2 * Margin};
} // namespace

void UIStoryShow::BuildLayout(GameObject& root)
{
    root.SetName("UIStoryShow");
    auto& story = root.AddComponent<UIStoryShow>();
    // The story covers the world whole, on a dark night blue.
    RoundedBox& backdrop = B::DimMask(root);
    backdrop.color = Color::FromBytes(24, 20, 40, 255);

    // The column of pictures and the next button under it, scaled down together where the screen is
    // shorter than they are (a landscape window).
    GameObject& fit = B::Child(root, "Fit");
    B::Place(fit, B::Centre, {0, 0}, FitSize);
    fit.AddComponent<FitInParent>().designSize = FitSize;
    GameObject& pages = B::Child(fit, "Pages");
    story.panel = &B::Fill(pages);
    GameObject& column = B::Child(pages, "StoryCon");
    engine::ui::RectTransform& rect = B::Place(column, B::Top, {0, -Margin}, ColumnSize);
    rect.SetLocalScale({ColumnScale, ColumnScale, 1});
    auto& grid = column.AddComponent<engine::ui::GridLayoutGroup>();
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.cellSize = CellSize(1);
    grid.spacing = {0, 11};
    grid.childAlignment = TextAnchor::MiddleCenter;
    story.storyConLayoutGroup = &grid;
    for (std::size_t i = 0; i < Slots; ++i)
    {
        const std::string n = std::to_string(i + 1);
        engine::ui::Image& slot = B::Picture(column, "StoryImg" + n, nullptr, B::Centre, {0, 0}, CellSize(3));
        slot.preserveAspect = false;
        slot.raycastTarget = false;
        story.storyImgs[i] = &slot;
        // The caption stands on the picture's foot, where each picture keeps a band for it.
        engine::ui::Text& caption =
            B::Label(slot.GetGameObject(), "Caption", LabelText::None(), 17, FormStyle::Ink,
                     TextAnchor::MiddleCenter, {0.5f, 0}, {0, 7}, {345, 44}, true);
        caption.raycastTarget = false;
        story.storyTexts[i] = &caption;
        slot.GetGameObject().SetActive(false);
    }

    engine::ui::Button& next =
        B::Button(pages, "NextButton", NextText, {0.5f, 0}, {0, Margin}, ButtonSize, FormStyle::Green);
    next.GetGameObject().SetActive(false);
    story.buttonNext = &next;
}

} // namespace Quindle
