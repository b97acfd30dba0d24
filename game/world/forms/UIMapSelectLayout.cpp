// The stage map's layout: a scrolled trail of round plaques from the first stage at the bottom upwards, each
// passed (green, ticked), current (gold, with the hand) or locked (grey, with a lock).
#include "game/ui/FormBuilder.h"
#include "game/ui/PanelFit.h"
#include "game/world/forms/UIMapSelect.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/ui/effects/ImageWithMaterial.h"
#include "game/ui/effects/UIGray.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

namespace
{
// The trail swings left and right as it climbs.
float TrailX(int i)
{
    // Sideways offsets repeat every seven stages: item 2 stands at 260, item 5 at -260 and item 7
    // is back at 0. The index must not be negative, as the remainder would then fall outside the
    // table.
    static constexpr float xs[] = {0, 200, 260, 120, -120, -260, -200};
    return xs[i % 7];
}

// Builds one of a stage's three looks as a child filling the item, with its plaque in the middle.
// FreshItem later shows one look and hides the other two, so each is complete in itself.
GameObject& Look(GameObject& item, const std::string& name, const char* sprite, Color flat,
                 engine::MaterialPtr material = nullptr)
{
    GameObject& look = B::Child(item, name);
    B::Fill(look);
    engine::ui::Graphic& plaque = B::Art(look, "Plaque", sprite, B::Centre, {0, 0}, {200, 200},
                                         [flat](Quindle::RoundedBox& b)
                                         {
                                             b.color = b.bottomColor = flat;
                                             // Half of the plaque's 200 side, which rounds the box
                                             // into a circle.
                                             b.radius = 100;
                                         });
    plaque.raycastTarget = false;
    // Only the locked look passes a material; the others keep the plaque as it is.
    if (material) plaque.GetGameObject().AddComponent<Quindle::ImageWithMaterial>(std::move(material));
    return look;
}
} // namespace

// Builds the parts that do not depend on the number of stages: mask, panel, ribbon, close button
// and an empty scrolled content. The stages are added by EnsureItems when the form opens. The
// viewport and content are stored in the dialog here because EnsureItems, ScrollFor and
// JumptoIndex work through those fields.
void UIMapSelect::BuildLayout(GameObject& root)
{
    root.SetName("UIMapSelect");
    auto& dialog = root.AddComponent<UIMapSelect>();
    dialog.maskBg = &B::DimMask(root);
    // As tall as the screen above the banner leaves room for, its ribbon and close button included; a shorter
    // screen draws it smaller.
    Quindle::RoundedBox& sheet = B::Box(root, "Panel", B::Centre, {0, 0}, {960, 1600},
                                        Color::FromBytes(150, 220, 255), Color::FromBytes(120, 200, 130), 48);
    sheet.borderWidth = 10;
    sheet.borderColor = Quindle::FormStyle::PanelEdge;
    dialog.panel = &sheet.GetTransform();
    GameObject& panel = sheet.GetGameObject();
    panel.AddComponent<Quindle::PanelFit>();
    engine::ui::Graphic& ribbon = B::Art(panel, "Header", "ribbon", {0.5f, 1}, {0, 56}, {720, 150},
                                         [](Quindle::RoundedBox& b)
                                         {
                                             b.color = Quindle::FormStyle::HeaderTop;
                                             b.bottomColor = Quindle::FormStyle::HeaderBottom;
                                         });
    B::FitOneLine(
        B::Title(ribbon.GetGameObject(), "Title", Quindle::TextId{59060}, 68, B::Centre, {0, 8}, {680, 150}));
    // Closing by the button goes through OnSkip, so it also runs the start action.
    Bind(B::CloseButton(panel, "SkipButton"), dialog, &UIMapSelect::OnSkip);

    GameObject& view = B::Child(panel, "Viewport");
    B::Fill(view, {30, 30, 30, 110});
    view.AddComponent<engine::ui::RectMask2D>();
    dialog.viewport = &engine::ui::RectOf(&view);
    GameObject& content = B::Child(view, "Content");
    auto& rect = engine::ui::RectOf(&content);
    // The content hangs from the viewport's top edge and stretches over its width. Both vertical
    // anchors are the same, so the size delta's y is the full height, which is how ScrollFor and
    // JumptoIndex read it. Raising the content's y brings lower stages into view.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    // No height yet; EnsureItems sets it from the number of stages.
    rect.SetSizeDelta({0, 0});
    dialog.SliderRectT = &rect;
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.content = &rect;
    scroll.viewport = dialog.viewport;
    scroll.horizontal = false;
}

void UIMapSelect::EnsureItems(int count)
{
    // The trail only grows: a count already reached leaves items and height as they are.
    if (!SliderRectT || static_cast<int>(UIMapSelectLevelItems.size()) >= count) return;
    GameObject& content = SliderRectT->GetGameObject();
    // A margin at both ends and one gap fewer than there are stages: 10 stages give 520 + 2700 =
    // 3220.
    const float height = TopMargin * 2 + ItemSpacing * static_cast<float>(std::max(count - 1, 0));
    SliderRectT->SetSizeDelta({0, height});
    // The first stage at the bottom: item i stands (count - 1 - i) steps below the top margin.
    for (int i = static_cast<int>(UIMapSelectLevelItems.size()); i < count; ++i)
    {
        GameObject& item = B::Child(content, "Stage" + std::to_string(i + 1));
        // The y of 0 is provisional; the loop after this one places every item.
        B::Place(item, {0.5f, 1}, {TrailX(i), 0}, {220, 220});
        auto& stage = item.AddComponent<UIMapSelectLevelItem>();
        GameObject& pass = Look(item, "PassObj", "stage_node_pass", Color::FromBytes(90, 200, 70));
        // Both number labels start without text, and FreshItem writes the stage number into them.
        // The locked look has no number.
        stage.LevelTxtPass =
            &B::Title(pass, "Number", Quindle::LabelText::None(), 72, B::Centre, {0, 6}, {200, 110});
        B::Art(pass, "Tick", "checkmark", {1, 0}, {-30, 30}, {90, 90}, nullptr).raycastTarget = false;
        stage.PassObj = &pass;
        GameObject& normal = Look(item, "NormalObj", "stage_node", Color::FromBytes(255, 200, 40));
        stage.LevelTxtNor =
            &B::Title(normal, "Number", Quindle::LabelText::None(), 80, B::Centre, {0, 6}, {200, 110});
        GameObject& hand = B::Child(normal, "Hand");
        // The same place from which the item's Start begins the hand's movement.
        B::Place(hand, B::Centre, {64, -65.3f}, {130, 130});
        B::Art(hand, "Finger", "hand", B::Centre, {0, 0}, {130, 130}, nullptr).raycastTarget = false;
        stage.guideHand = &hand;
        stage.NormalObj = &normal;
        // A locked stage is the stage's own plaque drawn in grey.
        GameObject& lock = Look(item, "LockObj", "stage_node", Color::FromBytes(170, 170, 170),
                                Quindle::UIGray::GrayMaterial());
        B::Art(lock, "Lock", "lock", B::Centre, {0, 0}, {110, 110}, nullptr).raycastTarget = false;
        stage.LockObj = &lock;
        auto& press = item.AddComponent<engine::ui::Button>();
        Quindle::FormBuilder::AnswerPress(press);
        // The listener looks up onTap at the moment of the press, so OnOpen can change the handler
        // without touching the button. An item without a handler ignores the press.
        const engine::Ref<UIMapSelectLevelItem> self(&stage);
        press.onClick.AddListener(
            [self]
            {
                if (self && self->onTap) self->onTap();
            });
        UIMapSelectLevelItems.push_back(&stage);
    }
    // Old items are placed again too, because their depth depends on the total: the first stage
    // stands at -2850 with 10 stages and at -3450 with 12. The 110 is half of the item's 220
    // height.
    for (int i = 0; i < static_cast<int>(UIMapSelectLevelItems.size()); ++i)
        if (UIMapSelectLevelItem* item = UIMapSelectLevelItems[static_cast<std::size_t>(i)].Get())
            engine::ui::RectOf(&item->GetGameObject())
                .SetAnchoredPosition(
                    {TrailX(i), -(TopMargin + ItemSpacing * static_cast<float>(count - 1 - i)) + 110});
    // Dots between the stages.
    for (int i = 0; i + 1 < count; ++i)
        for (int k = 1; k <= 3; ++k)
        {
            // Three dots split each gap into quarters. With 10 stages, the middle dot between the
            // first two has t = 0.5, x = 100 and y = -(260 + 300 * 8.5) = -2810.
            const float t = static_cast<float>(k) / 4;
            const float x = TrailX(i) + (TrailX(i + 1) - TrailX(i)) * t;
            const float y = -(TopMargin + ItemSpacing * (static_cast<float>(count - 1 - i) - t));
            Quindle::RoundedBox& dot = B::Box(content, "Dot", {0.5f, 1}, {x, y}, {34, 34},
                                              Color(1, 1, 1, 0.9f), Color(0.9f, 0.9f, 0.85f, 0.9f), 17);
            dot.raycastTarget = false;
            // Puts the dot ahead of the stages among the content's children, so that the trail
            // lies beneath the plaques.
            dot.GetTransform().SetSiblingIndex(0);
        }
}

} // namespace Pombrel::Game::Common
