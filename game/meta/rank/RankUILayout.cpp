// The rank ladder's layout: the titled panel, the row of titles, the scrolling list of rivals and the
// player's own row at the foot.
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/rank/RankTexts.h"
#include "game/meta/rank/RankUI.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Builds the dialog's objects in code and hands RankUI the references its refreshes work on.
// BuildLayout makes the panel, the title items, the masked scrolling area and the foot row, but no
// list rows; those come from BuildRow, which RankUI's refresh calls when it has too few. List rows
// and the foot row both go through Row, so their parts are alike, and the texts left empty there
// are filled by FreshItem. ContentTransf must be set before the first refresh, which otherwise
// ends without filling the list.
constexpr Vector2 PanelSize{1000, 1420};
constexpr float ListWidth = 900;
constexpr int TitleCount = 5;

RankUIItem& Row(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Color top,
                Color foot)
{
    // The box is 12 shorter than its slot, 116 against 128, which leaves the gap between
    // neighbouring rows.
    RoundedBox& box =
        B::Box(parent, name, anchor, position, {ListWidth, RankUI::RowHeight - 12}, top, foot, 30);
    box.gradient = true;
    box.borderWidth = 4;
    box.borderColor = Color::FromBytes(222, 180, 130);
    box.raycastTarget = false;
    GameObject& go = box.GetGameObject();
    auto& item = go.AddComponent<RankUIItem>();
    // The box's own colours are kept on the item so that Highlight(false) can bring them back.
    item.Back = &box;
    item.Top = top;
    item.Foot = foot;
    GameObject& medals = B::Child(go, "RankImgObjParent");
    B::Place(medals, {0, 0.5f}, {42, 0}, {96, 110});
    item.RankImgObjParent = &medals;
    // The medals lie on one another at the same spot and are added in rank order, since FreshItem
    // picks one by rank - 1.
    for (int place = 1; place <= 3; ++place)
    {
        const std::string sprite = "medal_" + std::to_string(place);
        engine::ui::Image& medal =
            B::Picture(medals, "Medal" + std::to_string(place), sprite.c_str(), B::Centre, {0, 0}, {92, 106});
        medal.raycastTarget = false;
        item.RankImgObjs.emplace_back(&medal.GetGameObject());
    }
    engine::ui::Text& rank = B::Title(go, "RankTxt", LabelText::None(), 44, {0, 0.5f}, {20, 0}, {140, 80});
    B::FitOneLine(rank);
    item.RankTxt = &rank;
    engine::ui::Text& who = B::Label(go, "NameTxt", LabelText::None(), 44, FormStyle::Ink,
                                     TextAnchor::MiddleLeft, {0, 0.5f}, {190, 0}, {310, 80}, true);
    B::FitOneLine(who);
    item.NameTxt = &who;
    engine::ui::Text& value = B::Label(go, "ValueTxt", LabelText::None(), 42, Color::FromBytes(40, 130, 50),
                                       TextAnchor::MiddleRight, {1, 0.5f}, {-125, 0}, {280, 80}, true);
    B::FitOneLine(value);
    item.ValueTxt = &value;
    B::Picture(go, "Cash", "cash", {1, 0.5f}, {-40, 0}, {70, 70}).raycastTarget = false;
    return item;
}
} // namespace

RankUIItem& RankUI::BuildRow(GameObject& content, int index)
{
    // Stripes follow the slot index, so they keep alternating whatever entry a row shows.
    const bool odd = index % 2 == 1;
    RankUIItem& row = Row(content, "Item" + std::to_string(index), B::Top, Place(index),
                          odd ? Color::FromBytes(255, 246, 228) : Color::FromBytes(255, 252, 244),
                          odd ? Color::FromBytes(246, 230, 200) : Color::FromBytes(250, 240, 220));
    // Placed by its middle, in the middle of its slot of the list: the slots start at the list's top.
    engine::ui::RectOf(row.GetGameObject()).SetPivot({0.5f, 0.5f});
    return row;
}

void RankUI::BuildLayout(GameObject& root)
{
    root.SetName("RankUI");
    auto& dialog = root.AddComponent<RankUI>();
    GameObject& panel = B::DialogBase(root, dialog, PanelSize, RankTexts::Title);
    Bind(B::CloseButton(panel, "CloseButton"), static_cast<BaseDialog&>(dialog), &BaseDialog::Close);

    // The titles: a band of five under the header.
    RoundedBox& band = B::Box(panel, "Titles", B::Top, {0, -120}, {ListWidth, 250},
                              Color::FromBytes(120, 70, 200), Color::FromBytes(80, 40, 150), 36);
    band.gradient = true;
    band.raycastTarget = false;
    B::Title(band.GetGameObject(), "Header", RankTexts::Titles, 38, B::Top, {0, -8}, {ListWidth - 40, 56});
    for (int i = 0; i < TitleCount; ++i)
    {
        GameObject& t = B::Child(band.GetGameObject(), "Title" + std::to_string(i));
        // Centres lie 176 apart around the middle: title 0 at -352, title 2 at 0 and title 4 at
        // 352. A width of 172 leaves 4 between neighbours.
        B::Place(t, B::Centre, {(static_cast<float>(i) - 2) * 176, -22}, {172, 180});
        auto& item = t.AddComponent<RankTitleItem>();
        engine::ui::Image& icon = B::Picture(t, "Icon", "star_empty", B::Top, {0, 0}, {96, 96});
        icon.raycastTarget = false;
        item.imgIcon = &icon;
        engine::ui::Text& text = B::Title(t, "Text", LabelText::None(), 28, B::Bottom, {0, 10}, {170, 72});
        text.resizeTextForBestFit = true;
        text.resizeTextMinSize = 16;
        text.resizeTextMaxSize = 28;
        item.titleTxt = &text;
        // The order counts: FreshTitleItems gives title i to titleItems[i].
        dialog.titleItems.emplace_back(&item);
    }
    B::Label(panel, "About", RankTexts::About, 32, FormStyle::Ink, TextAnchor::MiddleCenter, B::Top,
             {0, -390}, {ListWidth, 56}, true)
        .resizeTextForBestFit = true;

    // The list.
    GameObject& viewport = B::Child(panel, "Viewport");
    // Whole rows from just above the player's own row.
    constexpr float ViewFoot = 200;
    // The top inset is 1420 - 200 - 6 * 128 = 452, so the view is 768 high and holds six whole
    // rows; side insets of 50 leave the 900 of ListWidth.
    engine::ui::RectTransform& viewRect =
        B::Fill(viewport, {50, ViewFoot, 50, PanelSize.y - ViewFoot - RankUI::RowHeight * RankUI::ViewRows});
    viewport.AddComponent<engine::ui::RectMask2D>();
    // The rows' boxes and pictures refuse raycasts, so this faint box across the whole view is
    // there to catch a drag.
    RoundedBox& hit = viewport.AddComponent<RoundedBox>();
    hit.color = Color(0, 0, 0, 0.04f);
    hit.radius = 24;
    GameObject& content = B::Child(viewport, "Content");
    engine::ui::RectTransform& contentRect = engine::ui::RectOf(content);
    // Stretched across the view and hung from its top edge, so a change of height grows downward
    // and the anchored y is the distance scrolled, which is what ScrollTarget returns.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    // A first height of 31 rows, 3968; FreshRankItems sets it again from the real count.
    contentRect.SetSizeDelta({0, RowHeight * 31});
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.viewport = &viewRect;
    scroll.content = &contentRect;
    scroll.horizontal = false;
    // Dragging stops at the list's ends, the same range that ScrollTarget keeps to.
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    dialog.ContentTransf = &contentRect;
    dialog.Viewport = &viewRect;

    // The player's own row.
    dialog.RankUIItemSelf = &Row(panel, "RankUIItemSelf", B::Bottom, {0, 86}, Color::FromBytes(255, 214, 90),
                                 Color::FromBytes(240, 160, 40));
}

} // namespace Quindle
