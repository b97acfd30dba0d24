// The story conversation's layout: the old shed behind the first stories, Jamie on the left and Kelly on the
// right at the foot of the screen, the speech bubble over them with its bobbing arrow, a tap anywhere for the
// next line and the skip button in the top corner.
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/stories/UIConversationStory.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr TextId SkipText{59000};
constexpr Vector2 PanelSize{400, 560};
// The two stand apart at the screen's sides, each this far from its edge.
constexpr float SideMargin = 40;
} // namespace

void UIConversationStory::BuildLayout(GameObject& root)
{
    root.SetName("UIConversationStory");
    auto& story = root.AddComponent<UIConversationStory>();

    // The whole screen is the next button, over a dimmed world.
    RoundedBox& mask = B::DimMask(root);
    auto& next = mask.GetGameObject().AddComponent<engine::ui::Button>();
    next.targetGraphic = &mask;
    Bind(next, story, &UIConversationStory::OnButtonNextClick);
    story.buttonNext = &next;

    engine::ui::Image& shed = B::Picture(root, "PoorObj", "story_shed", B::Centre, {0, 260}, {760, 620});
    story.PoorObj = &shed.GetGameObject();

    GameObject& left = B::Child(root, "Left");
    // Each panel turns on its inner edge, so that before its entrance it waits wholly off the screen.
    story.LeftRectT = &B::Place(left, {0, 0}, {SideMargin + PanelSize.x, 40}, PanelSize);
    story.LeftRectT->SetPivot({1, 0});
    story.ImgLeftCloth = &B::Picture(left, "Cloth", "jamie1", B::Centre, {0, 0}, PanelSize);
    story.ImgLeftEmo = &B::Picture(left, "Emotion", "jamie_happy", B::Centre, {0, 140}, {160, 160});

    GameObject& right = B::Child(root, "Right");
    story.RightRectT = &B::Place(right, {1, 0}, {-SideMargin - PanelSize.x, 40}, PanelSize);
    story.RightRectT->SetPivot({0, 0});
    story.ImgRightEmo = &B::Picture(right, "Emotion", "kelly_smile", B::Centre, {0, 0}, PanelSize);

    // The bubble stands over the two, its tail towards the speaker; its height follows the line.
    GameObject& bubble = B::Child(root, "Bubble");
    engine::ui::RectTransform& bubbleRect = B::Place(bubble, {0.5f, 0}, {0, 640}, {940, 220});
    bubbleRect.SetPivot({0.5f, 0});
    story.BubbleRect = &bubbleRect;
    story.TextCanvasGroup = &bubble.AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Image& back = B::Picture(bubble, "Back", "story_bubble_left", B::Centre, {0, 0}, {940, 220});
    B::Fill(back.GetGameObject());
    back.type = engine::ui::Image::Type::Sliced;
    back.preserveAspect = false;
    story.ConversationConImg = &back;
    engine::ui::Text& line = B::Label(bubble, "Conversation", LabelText::None(), 46, FormStyle::Ink,
                                      TextAnchor::MiddleLeft, B::Centre, {0, 0}, {840, 120}, true);
    B::Fill(line.GetGameObject(), {50, 50, 50, 40});
    line.horizontalOverflow = false;
    story.ConversationTxt = &line;
    engine::ui::Text& arrow =
        B::Label(bubble, "Arrow", LabelText::Mark("\u25BC"), 40, Color::FromBytes(240, 120, 40),
                 TextAnchor::MiddleCenter, {0.5f, 0}, ArrowPos, {60, 50}, true);
    story.ArrowRectT = &engine::ui::RectOf(arrow.GetGameObject());

    engine::ui::Button& skip =
        B::Button(root, "SkipButton", SkipText, {1, 1}, {-150, -150}, {220, 96}, FormStyle::Blue);
    Bind(skip, story, &UIConversationStory::OnButtonSkipClick);
}

} // namespace Quindle
