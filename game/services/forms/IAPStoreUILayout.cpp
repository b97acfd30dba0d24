// The store's layout: a tall scroll of cards under the titled panel. From the top: the three one-off offers,
// the VIP entry, the free diamonds and the treasure boxes, then the ticket packs and, last, the diamond packs
// (the store opened for diamonds shows the end of the list).
#include "game/services/forms/IAPStoreUI.h"
#include "game/ui/FormBuilder.h"

#include "engine/text/Format.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/services/purchases/IAPStoreButtons.h"

namespace Quindle
{

using namespace ServiceLayout;

namespace
{
// The width of a section's title row. The cards below keep within it: three of 300 at x -320, 0
// and 320 reach from -470 to 470, which is 940.
constexpr float ContentWidth = 950;

// The price shown for a product, taken from the catalogue. An id the catalogue does not know gives
// 0, which an offer's tag would show as $0.00.
float CataloguePrice(const std::string& productId)
{
    const IAPManager::CatalogueEntry* entry = IAPManager::Find(productId);
    return entry ? entry->successPrice : 0.0f;
}

// The frame shared by offers, packs and boxes. It hangs from the top of its parent, so y counts
// downwards as a negative number: a card at -880 with a height of 380 ends at -1260.
RoundedBox& Card(GameObject& parent, const std::string& name, Vector2 position, Vector2 size)
{
    RoundedBox& card = B::Box(parent, name, B::Top, position, size, Color::FromBytes(255, 255, 255),
                              Color::FromBytes(255, 242, 222), 34);
    card.borderWidth = 5;
    card.borderColor = Color::FromBytes(236, 190, 130);
    card.shadowOffset = {0, -8};
    card.shadowColor = Color(0.55f, 0.35f, 0.15f, 0.35f);
    return card;
}

// A section's title across the content, with a line on either side.
void Section(GameObject& root, GameObject& content, const std::string& name, float y, int textId)
{
    GameObject& row = B::Child(content, name);
    B::Place(row, B::Top, {0, y}, {ContentWidth, 80});
    // Each line is 150 wide around x = 390, so it runs from 315 to 465. The title's 580 ends at
    // 290, which leaves 25 between them and keeps the lines inside the row.
    for (const float x : {-390.0f, 390.0f})
    {
        RoundedBox& line = B::Box(row, "Line", B::Centre, {x, 0}, {150, 8}, Color::FromBytes(236, 180, 110),
                                  Color::FromBytes(236, 180, 110), 4);
        line.raycastTarget = false;
    }
    // One line between the two rules in every language: a long title shrinks rather than wraps.
    B::FitOneLine(TextTitle(root, row, "Title", textId, 54, B::Centre, {0, 4}, {580, 80},
                            Color::FromBytes(160, 80, 20, 230)));
}

// A green price tag at the bottom of a card; its label is filled by the pack button or the layout.
engine::ui::Text& PriceTag(GameObject& card, Vector2 size, const std::string& text)
{
    // Radius and font size follow the tag's height: 84 gives a radius of 33.6 and a font of 42, 80
    // gives 32 and 40.
    RoundedBox& tag = B::Box(card, "Price", B::Bottom, {0, 22}, size, FormStyle::Green.top,
                             FormStyle::Green.bottom, size.y * 0.4f);
    tag.borderWidth = 4;
    tag.borderColor = FormStyle::Green.edge;
    // The tag and its label take no pointer input, so a press on the price counts as a press on
    // the card.
    tag.raycastTarget = false;
    engine::ui::Text& label =
        B::Title(tag.GetGameObject(), "Label", LabelText::Mark(text), static_cast<int>(size.y * 0.5f),
                 B::Centre, {0, 2}, {size.x - 16, size.y}, FormStyle::Green.outline);
    label.raycastTarget = false;
    return label;
}

// Makes the whole card a button by putting the component on the card's own object with the card as
// its graphic. No click action is attached here; the form or the pack component that receives the
// button has to do it.
engine::ui::Button& Clickable(RoundedBox& card)
{
    auto& button = card.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &card;
    FormBuilder::AnswerPress(button);
    return button;
}

// A one-off offer: its normal content (icon, name, what it gives, price) and its bought content.
void Offer(GameObject& root, GameObject& content, const std::string& name, float x, int titleId, int aboutId,
           const char* icon, const char* icon2, const char* productId,
           engine::Ref<engine::ui::CanvasGroup>& group, std::array<engine::Ref<GameObject>, 2>& parts)
{
    RoundedBox& card = Card(content, name, {x, -110}, {300, 440});
    // Stored straight into the form's member. The button has to be on this same object, because
    // IAPStoreUI::OnInit finds it through the group.
    group = &card.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    Clickable(card);
    GameObject& normal = B::Child(card.GetGameObject(), "Normal");
    B::Fill(normal);
    GameObject& bought = B::Child(card.GetGameObject(), "Bought");
    B::Fill(bought);
    // The order matters: ShowOwned treats element 0 as the normal half and element 1 as the bought
    // one.
    parts = {&normal, &bought};
    // Icon and name are built into both halves, since only one half is visible at a time once the
    // store has refreshed its view.
    for (GameObject* side : {&normal, &bought})
    {
        // Two icons share the card by overlapping: the first covers -107 to 23 and the second -17
        // to 101.
        if (icon2)
        {
            Icon(*side, "Icon", icon, B::Top, {-42, -30}, 130, FormStyle::Red.top);
            Icon(*side, "Icon2", icon2, B::Top, {42, -44}, 118, FormStyle::Blue.top);
        }
        else
        {
            Icon(*side, "Icon", icon, B::Top, {0, -26}, 150, FormStyle::Red.top);
        }
        TextLabel(root, *side, "Name", titleId, 40, FormStyle::Ink, TextAnchor::MiddleCenter, B::Top,
                  {0, -186}, {270, 70}, true);
    }
    TextLabel(root, normal, "About", aboutId, 30, Color::FromBytes(130, 90, 60), TextAnchor::MiddleCenter,
              B::Top, {0, -252}, {270, 78});
    // Only the normal half carries a price. The format keeps two decimals, so 4.5 reads $4.50. The
    // text is fixed when the layout is built.
    PriceTag(normal, {240, 84}, engine::Format("{0:$0.00}", CataloguePrice(productId)));
    Icon(bought, "Check", "checkmark", B::Bottom, {-70, 30}, 80, FormStyle::Green.top);
    TextLabel(root, bought, "Owned", ServiceTextIds::Owned, 40, Color::FromBytes(40, 140, 60),
              TextAnchor::MiddleLeft, B::Bottom, {40, 30}, {160, 80}, true);
}

// A pack for real money: icon, count and price, filled in by its button component.
template <typename Pack>
Pack& PackCard(GameObject& content, const std::string& name, Vector2 position, const char* icon, Color flat,
               const char* productId, int count)
{
    RoundedBox& card = Card(content, name, position, {290, 330});
    Icon(card.GetGameObject(), "Icon", icon, B::Top, {0, -14}, 132, flat);
    // Pack can be any component with productId, count, price, countText, priceText and btn; the
    // caller chooses it and so decides what the card sells.
    auto& pack = card.GetGameObject().AddComponent<Pack>();
    pack.productId = productId;
    pack.count = count;
    // The catalogue is searched by the store's product id, so the pack's own id is mapped first;
    // the component keeps the unmapped one.
    pack.price = CataloguePrice(IAPPackButton::StoreProductId(productId));
    pack.countText = &B::Title(card.GetGameObject(), "Count", LabelText::None(), 54, B::Top, {0, -146},
                               {270, 66}, Color::FromBytes(120, 60, 10, 230));
    pack.priceText = &PriceTag(card.GetGameObject(), {230, 80}, "");
    pack.btn = &Clickable(card);
    return pack;
}
} // namespace

// Places everything at fixed heights in one long content object and hands the form the references
// it later refreshes, pulses and scrolls. Since no section moves by itself, making one taller
// means shifting all those below it and raising the content's height.
void IAPStoreUI::BuildLayout(GameObject& root)
{
    root.SetName("IAPStoreUI");
    auto& store = root.AddComponent<IAPStoreUI>();
    // As tall as the screen above the banner leaves room for, its ribbon and close button included.
    GameObject& panel = TitledDialog(root, store, {1010, 1600}, ServiceTextIds::Shop);
    Bind(B::CloseButton(panel, "CloseButton"), static_cast<BaseDialog&>(store), &BaseDialog::Close);

    GameObject& viewport = B::Child(panel, "Viewport");
    engine::ui::RectTransform& viewRect = B::Fill(viewport, {30, 36, 30, 110});
    // Clips the long content to the viewport, so cards scrolled past its edges do not draw over
    // the panel.
    viewport.AddComponent<engine::ui::RectMask2D>();
    GameObject& content = B::Child(viewport, "Content");
    engine::ui::RectTransform& contentRect = engine::ui::RectOf(content);
    // Stretched across the viewport's width and pinned to its top, so the content grows downwards
    // from y = 0. MoveToDiamond relies on this when it scrolls by setting a positive y.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    // The height has to cover the last row: the lower diamond packs start at 2230 and are 330
    // tall, so they end at 2560, with 30 left as a margin. The zero width means exactly as wide as
    // the viewport.
    contentRect.SetSizeDelta({0, 2590});
    store.contentRectTransform = &contentRect;
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.viewport = &viewRect;
    scroll.content = &contentRect;
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;

    // The one-off offers.
    Section(root, content, "OffersTitle", -20, ServiceTextIds::SpecialOffers);
    // The group and the two halves are passed by reference, so each call fills the form's own
    // members for that offer.
    Offer(root, content, "NoAds", -320, ServiceTextIds::NoAds, ServiceTextIds::NoAdsAbout, "no_ads", nullptr,
          IAPManager::kProductIDNoADs, store.UIGroupBtnBuyNoAds, store.BuyNoAdsSucOrNorCon);
    Offer(root, content, "Overseer", 0, ServiceTextIds::MegaOverseer, ServiceTextIds::OverseerAbout, "gear",
          nullptr, IAPManager::kProductIDMegaOverseeer, store.UIGroupBtnOverseeer,
          store.OverseeerSucOrNorCon);
    Offer(root, content, "NoAdsOverseer", 320, ServiceTextIds::NoAdsAndOverseer, ServiceTextIds::BundleAbout,
          "no_ads", "gear", IAPManager::kProductIDNoAds_Overseeer, store.UIGroupBtnBuyNoAds_Overseer,
          store.BuyNoAds_OverseerSucOrNorCon);

    // The VIP entry.
    RoundedBox& vip = B::Box(content, "Vip", B::Top, {0, -580}, {940, 170}, Color::FromBytes(120, 70, 200),
                             Color::FromBytes(70, 30, 140), 40);
    vip.borderWidth = 6;
    vip.borderColor = Color::FromBytes(255, 200, 80);
    vip.shadowOffset = {0, -8};
    // The crown, the texts and the arrow side by side, the texts ending a gap short of the arrow.
    constexpr float CrownLeft = 50, CrownSize = 140, ArrowRight = 50, ArrowSize = 80, Gap = 30;
    // 50 + 140 + 30 = 220.
    constexpr float TextLeft = CrownLeft + CrownSize + Gap;
    // 940 - 50 - 80 - 30 - 220 = 560, so the texts end at 780 and the arrow begins at 810.
    constexpr float TextWidth = 940 - ArrowRight - ArrowSize - Gap - TextLeft;
    Icon(vip.GetGameObject(), "Crown", "crown", {0, 0.5f}, {CrownLeft, 4}, CrownSize, FormStyle::HeaderTop);
    TextTitle(root, vip.GetGameObject(), "Title", ServiceTextIds::Vip, 64, {0, 0.5f}, {TextLeft, 32},
              {TextWidth, 84}, Color::FromBytes(60, 20, 100, 235))
        .alignment = TextAnchor::MiddleLeft;
    TextLabel(root, vip.GetGameObject(), "About", ServiceTextIds::VipAbout, 34,
              Color::FromBytes(240, 225, 255), TextAnchor::MiddleLeft, {0, 0.5f}, {TextLeft, -34},
              {TextWidth, 64});
    Icon(vip.GetGameObject(), "Arrow", "arrow_right", {1, 0.5f}, {-ArrowRight, 0}, ArrowSize,
         FormStyle::HeaderTop);
    // IAPStoreUI::OnInit attaches the click, and FreshView hides this object for a full VIP.
    store.BtnBuyVip = &Clickable(vip);
    GameObject& repurchase = B::Child(content, "OverseerRepurchase");
    repurchase.SetActive(false);
    store.BtnOverseerRepurchase = &repurchase;
    GameObject& gift = B::Child(content, "NewUserGift");
    gift.SetActive(false);
    store.BtnNewUserGift = &gift;

    // Free diamonds and the two treasure boxes.
    Section(root, content, "DiamondsForFreeTitle", -800, ServiceTextIds::Extras);
    RoundedBox& free = Card(content, "FreeDiamonds", {-320, -880}, {300, 380});
    auto& freeButton = free.GetGameObject().AddComponent<IAPDiamondAdButton>();
    // The whole card is the button, whichever of the three states below is showing.
    freeButton.btn = &Clickable(free);
    Icon(free.GetGameObject(), "Icon", "diamond", B::Top, {0, -24}, 150, FormStyle::Blue.top);
    freeButton.diamondText = &B::Title(free.GetGameObject(), "Count", LabelText::None(), 56, B::Top,
                                       {0, -180}, {270, 70}, Color::FromBytes(20, 80, 150, 230));
    // The countdown takes the very place of the diamond count, so only one of them may be visible
    // at a time; the count is the one that starts visible.
    freeButton.countText = &B::Label(free.GetGameObject(), "Countdown", LabelText::None(), 44, FormStyle::Ink,
                                     TextAnchor::MiddleCenter, B::Top, {0, -180}, {270, 70}, true);
    freeButton.countText->GetGameObject().SetActive(false);
    GameObject& badge = B::Child(free.GetGameObject(), "Exclamation");
    // Anchored to the card's top right corner and pushed 10 beyond it both ways, so the badge
    // sticks out over the edge.
    B::Place(badge, {1, 1}, {10, 10}, {80, 80});
    Icon(badge, "Badge", "badge_red", B::Centre, {0, 0}, 80, FormStyle::Red.top);
    B::Title(badge, "Mark", LabelText::Mark("!"), 52, B::Centre, {0, 4}, {80, 80}, FormStyle::Red.outline);
    freeButton.exclamationMark = &badge;
    badge.SetActive(false);
    // Builds one of the card's three captions. All of them share the same spot at the bottom, so
    // at most one may be active. With an icon the label moves 30 to the right and narrows from 230
    // to 170 to make room.
    auto state = [&](const std::string& name, int textId, const char* icon) -> GameObject&
    {
        GameObject& go = B::Child(free.GetGameObject(), name);
        B::Place(go, B::Bottom, {0, 22}, {250, 84});
        RoundedBox& tag =
            B::Box(go, "Tag", B::Centre, {0, 0}, {250, 84}, FormStyle::Blue.top, FormStyle::Blue.bottom, 34);
        tag.borderWidth = 4;
        tag.borderColor = FormStyle::Blue.edge;
        tag.raycastTarget = false;
        const float x = icon ? 30.0f : 0.0f;
        if (icon) Icon(tag.GetGameObject(), "Icon", icon, {0, 0.5f}, {42, 0}, 64, FormStyle::Red.top);
        TextTitle(root, tag.GetGameObject(), "Label", textId, 40, B::Centre, {x, 2},
                  {icon ? 170.0f : 230.0f, 84}, FormStyle::Blue.outline);
        return go;
    };
    // Until the server's time has come it looks as while waiting, without the countdown.
    freeButton.freeText = &state("Free", ServiceTextIds::Free, nullptr);
    freeButton.freeText->SetActive(false);
    freeButton.ticketTrans = &state("Ticket", ServiceTextIds::UseTicket, "ticket");
    freeButton.ticketTrans->SetActive(false);
    // The only one of the three left active, so this is what the card shows at first.
    freeButton.adText = &state("Ad", ServiceTextIds::Watch, "video");
    // The boxes take the middle and right columns, beside the free diamonds in the left one.
    for (const auto& [x, name, textId, price] :
         {std::tuple{0.0f, "TreasureBox", ServiceTextIds::TreasureBox, GachaType::Normal},
          std::tuple{320.0f, "GrandTreasureBox", ServiceTextIds::GrandTreasureBox, GachaType::Advanced}})
    {
        RoundedBox& box = Card(content, name, {x, -880}, {300, 380});
        Icon(box.GetGameObject(), "Icon", "chest", B::Top, {0, -24}, 160, Color::FromBytes(200, 120, 60));
        if (price == GachaType::Advanced)
            Icon(box.GetGameObject(), "Star", "star", B::Top, {86, -34}, 70, FormStyle::HeaderTop);
        TextLabel(root, box.GetGameObject(), "Name", textId, 38, FormStyle::Ink, TextAnchor::MiddleCenter,
                  B::Top, {0, -196}, {270, 60}, true);
        RoundedBox& tag = B::Box(box.GetGameObject(), "Price", B::Bottom, {0, 22}, {220, 84},
                                 FormStyle::Blue.top, FormStyle::Blue.bottom, 34);
        tag.borderWidth = 4;
        tag.borderColor = FormStyle::Blue.edge;
        tag.raycastTarget = false;
        Icon(tag.GetGameObject(), "Diamond", "diamond", {0, 0.5f}, {44, 0}, 66, FormStyle::Blue.top);
        // The numeric value of the GachaType is itself the number of diamonds printed on the tag,
        // so changing the enum's values changes the price shown.
        B::Title(tag.GetGameObject(), "Label", LabelText::Mark(std::to_string(static_cast<int>(price))), 44,
                 B::Centre, {26, 2}, {140, 84}, FormStyle::Blue.outline);
        // Each box has its own handler because a bound method takes no argument; both end in
        // OnClickTreasureBox with their own type.
        Bind(Clickable(box), store,
             price == GachaType::Normal ? &IAPStoreUI::OnClickTreasureNormalBox
                                        : &IAPStoreUI::OnClickTreasureAdvancedBox);
    }

    // The packs: video tickets, then diamonds at the end.
    Section(root, content, "TicketsTitle", -1300, ServiceTextIds::VideoTickets);
    // Product id and the number of tickets that goes with it. The count is handed to the pack
    // component and also names the card, as in "Tickets10".
    const std::pair<const char*, int> tickets[] = {
        {"success.ad.ticket.10", 10}, {"success.ad.ticket.50", 50}, {"success.ad.ticket.100", 100}};
    for (int i = 0; i < 3; ++i)
    {
        const auto& [id, count] = tickets[i];
        // (i - 1) * 320 puts the three cards at -320, 0 and 320. They end at 1380 + 330 = 1710,
        // which leaves 80 before the next title.
        auto& pack = PackCard<IAPVideoTicketButton>(content, "Tickets" + std::to_string(count),
                                                    {static_cast<float>((i - 1) * 320), -1380}, "ticket",
                                                    FormStyle::HeaderTop, id, count);
        // Kept so that OnOpen can pulse these cards when the store is not opened for diamonds.
        store.ticketButtons.push_back(&pack.GetTransform());
    }
    Section(root, content, "DiamondsTitle", -1790, ServiceTextIds::Diamonds);
    const std::pair<const char*, int> diamonds[] = {{"success.gem.pack.a.2", 100},
                                                    {"success.gem.pack.b.2", 500},
                                                    {"success.gem.pack.c.2", 2000},
                                                    {"success.gem.pack.d.2", 5000},
                                                    {"success.gem.pack.f.2", 10000}};
    for (int i = 0; i < 5; ++i)
    {
        const auto& [id, count] = diamonds[i];
        // Three packs fill the first row and the other two are centred in the second. At -160 and
        // 160 with a width of 290 they cover -305 to -15 and 15 to 305, 30 apart. The rows are
        // also 30 apart: the first ends at 1870 + 330 = 2200 and the second starts at 2230.
        const Vector2 position = i < 3 ? Vector2{static_cast<float>((i - 1) * 320), -1870}
                                       : Vector2{static_cast<float>(i == 3 ? -160 : 160), -2230};
        auto& pack = PackCard<IAPDiamondButton>(content, "Diamonds" + std::to_string(count), position,
                                                "diamond", FormStyle::Blue.top, id, count);
        // The cards OnOpen pulses when the store is opened for diamonds.
        store.diamondButtons.push_back(&pack.GetTransform());
    }
}

} // namespace Quindle
