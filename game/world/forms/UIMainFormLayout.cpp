// The main screen's layout: the currency bar across the top, the level's progress under it, a column on each
// side (the left one folds its extras into a "more" list) and a band under the progress, and on them the
// slots the start-up registered: round feature buttons by row, or a feature's own widget.
#include "engine/scene2d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIParticles.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/effects/LoopingEffects.h"
#include "game/ui/effects/SmallEffects.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/widgets/CurrencyCells.h"
#include "game/world/widgets/LevelProgressUI.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr float ColumnStep = MainFormSlot::ColumnStep;

// A round button of the form's own, with the rect of its holder.
engine::ui::Button& SideButton(GameObject& column, const std::string& name, const char* icon, TextId textId,
                               float y, Color top, Color bottom)
{
    return MainFormSlot::RoundButton(column, name, icon, textId, y, top, bottom);
}

// A currency pill of the top bar: its icon over the left end, the amount between the icon and the end (or the
// plus button), and an optional plus button. The icon hangs out past the pill's left end by IconOut and
// reaches AmountFrom into it; a long amount shrinks to its room rather than run under the icon or the button.
constexpr float IconOut = 30;
constexpr float IconSize = 104;
constexpr float AmountFrom = IconSize - IconOut + 4;
RoundedBox& Pill(GameObject& bar, const std::string& name, const char* icon, Vector2 position, float width,
                 bool plus, engine::ui::Text** amount, engine::ui::Button** add)
{
    RoundedBox& pill = B::Box(bar, name, {0, 0.5f}, position, {width, 86}, Color(0.16f, 0.1f, 0.16f, 0.72f),
                              Color(0.1f, 0.06f, 0.12f, 0.72f), 43);
    pill.borderWidth = 4;
    pill.borderColor = Color(1, 1, 1, 0.75f);
    B::Picture(pill.GetGameObject(), "Icon", icon, {0, 0.5f}, {-IconOut, 2}, {IconSize, IconSize});
    const float end = plus ? 82.0f : 18.0f;
    engine::ui::Text& text = B::Title(pill.GetGameObject(), "Amount", LabelText::None(), 46, {0, 0.5f},
                                      {AmountFrom, 2}, {width - AmountFrom - end, 80});
    text.alignment = TextAnchor::MiddleCenter;
    B::FitOneLine(text);
    *amount = &text;
    if (plus)
    {
        RoundedBox& p = B::Box(pill.GetGameObject(), "Add", {1, 0.5f}, {-8, 0}, {70, 70},
                               FormStyle::Green.top, FormStyle::Green.bottom, 35);
        p.borderWidth = 4;
        p.borderColor = Color::white();
        B::Title(p.GetGameObject(), "Plus", LabelText::Mark("+"), 56, B::Centre, {0, 4}, {70, 70});
        auto& button = p.GetGameObject().AddComponent<engine::ui::Button>();
        button.targetGraphic = &p;
        B::AnswerPress(button);
        *add = &button;
    }
    return pill;
}

template <void (UIMainForm::*Click)()> void Bind(engine::ui::Button& button, UIMainForm& form)
{
    const Ref<UIMainForm> self(&form);
    button.onClick.AddListener(
        [self]
        {
            if (self) (self.Get()->*Click)();
        });
}
// Lays one registered slot out under its place: a round button on its row, or the slot's own widget.
MainFormSlot* BuildSlot(UIMainForm& form, const MainFormSlotDesc& desc, GameObject& parent)
{
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Button* button = nullptr;
    if (desc.widget)
    {
        // A widget that is a button itself takes the slot's taps; one with buttons inside handles its own.
        rect = &desc.widget(parent, desc);
        button = rect->GetGameObject().GetComponent<engine::ui::Button>();
    }
    else
    {
        button = &MainFormSlot::RoundButton(parent, desc.name, desc.icon, desc.label,
                                            MainFormSlot::ColumnRowY(desc.row), desc.top, desc.bottom);
        rect = &engine::ui::RectOf(button->GetTransform().GetParent()->GetGameObject());
    }
    auto& slot = rect->GetGameObject().AddComponent<MainFormSlot>();
    slot.Bind(desc, form, *rect, button);
    return &slot;
}

} // namespace

void UIMainForm::BuildLayout(GameObject& root, const MainFormSlots& slots)
{
    root.SetName("UIMainForm");
    auto& form = root.AddComponent<UIMainForm>();

    // ---- The currency bar
    GameObject& bar = B::Child(root, "CoinGrid");
    B::Place(bar, B::Top, {0, -40}, {1040, 110});
    engine::ui::Text* cashText = nullptr;
    engine::ui::Button* none = nullptr;
    // Each pill's icon stands in the gap before it.
    RoundedBox& cash = Pill(bar, "Cash", "coin", {40, 0}, 360, false, &cashText, &none);
    auto& cashCell = cash.GetGameObject().AddComponent<CurrencyCell>();
    cashCell.m_currenty = cashText;
    form.CashIcon = &engine::ui::RectOf(cash.GetGameObject().GetTransform().Find("Icon")->GetGameObject());
    // Rewards' icons fly into the counters' icons.
    form.CashIcon->GetGameObject().AddComponent<FlyTarget>().type = FlyType::Cash;
    engine::ui::Text* diamondText = nullptr;
    engine::ui::Button* diamondAdd = nullptr;
    RoundedBox& diamonds = Pill(bar, "Diamonds", "diamond", {450, 0}, 280, true, &diamondText, &diamondAdd);
    auto& diamondCell = diamonds.GetGameObject().AddComponent<DiamondCell>();
    diamondCell.m_currenty = diamondText;
    form.DiamondBg = &engine::ui::RectOf(diamonds.GetGameObject());
    form.DiamondIcon =
        &engine::ui::RectOf(diamonds.GetGameObject().GetTransform().Find("Icon")->GetGameObject());
    form.DiamondIcon->GetGameObject().AddComponent<FlyTarget>().type = FlyType::Daimond;
    Bind<&UIMainForm::diamondBtnClick>(*diamondAdd, form);
    engine::ui::Text* ticketText = nullptr;
    engine::ui::Button* ticketAdd = nullptr;
    RoundedBox& tickets = Pill(bar, "Tickets", "ticket", {780, 0}, 260, true, &ticketText, &ticketAdd);
    form.TicketBg = &engine::ui::RectOf(tickets.GetGameObject());
    auto& ticketCell = tickets.GetGameObject().AddComponent<TicketCell>();
    ticketCell.m_count = ticketText;
    // The burst of tickets a player is given: they rise from the counter's ticket and fade.
    GameObject& burst = B::Child(tickets.GetGameObject(), "TicketParticle");
    B::Place(burst, {0, 0.5f}, {IconSize / 2 - IconOut, 0}, {10, 10});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.sprite = UIAtlasSprites::Get("ticket");
    particles.duration = 0.2f;
    particles.playOnEnable = false;
    particles.shape = engine::ParticleShape::Cone;
    particles.coneAngle = 20;
    particles.startSpeed = {260, 340};
    particles.gravity = 420;
    particles.startLifetime = {0.8f, 1.0f};
    particles.startSize = {64, 76};
    particles.startRotation = {-20, 20};
    particles.endColor = engine::Color(1, 1, 1, 0);
    burst.AddComponent<engine::ui::UIParticles>();
    burst.AddComponent<UIParticleScale>();
    ticketCell.m_burst = &burst.AddComponent<TicketParticle>();
    // Put away once the last ticket has faded.
    const engine::Ref<engine::GameObject> burstObject(&burst);
    burst.AddComponent<ParticleAnimationHandle>().ParticlePlayCompletion = [burstObject]
    {
        if (burstObject) burstObject->SetActive(false);
    };
    Bind<&UIMainForm::TicketBtnClick>(*ticketAdd, form);

    // ---- The overseers at work, at the right of the level's progress
    engine::ui::Text* overseerText = nullptr;
    RoundedBox& overseers =
        Pill(root, "Overseers", "figure_overseer", {0, 0}, 190, false, &overseerText, &none);
    B::Place(overseers.GetGameObject(), B::Top, {420, -170}, {190, 86});
    overseers.GetGameObject().AddComponent<OverseerCell>().m_currenty = overseerText;

    // ---- The level's progress
    GameObject& progress = B::Child(root, "LevelProgress");
    B::Place(progress, B::Top, {0, -170}, {560, 90});
    auto& levelBar = progress.AddComponent<LevelProgressUI>();
    levelBar.ProgresFg = &B::LongBar(progress, {20, 0}, {480, 60}, {466, 48}, "progress_fill");
    levelBar.StarText = &B::Title(progress, "Steps", LabelText::None(), 40, B::Centre, {20, 2}, {460, 60});
    engine::ui::Image& star = B::Picture(progress, "Star", "star", {0, 0.5f}, {-4, 4}, {104, 104});
    levelBar.Star = &star.GetTransform();
    form.StarIcon = &engine::ui::RectOf(star.GetGameObject());
    star.GetGameObject().AddComponent<FlyTarget>().type = FlyType::Star;
    levelBar.StarParent = &B::Child(progress, "Steps").GetTransform();
    engine::ui::Image& flying = B::Picture(progress, "FlyStar", "star", {0, 0.5f}, {-4, 4}, {90, 90});
    levelBar.FlyStar = &flying.GetTransform();
    levelBar.StarAniObj = &flying.GetTransform();
    form.LevelProgress = &levelBar;

    // ---- The left column with its folding list: row 1 is the "more" button, the list opens over the rows
    // below it with its fold button on top.
    GameObject& leftColumn = B::Child(root, "Left");
    form.left = &B::Place(leftColumn, {0, 1}, {0, -260}, {230, 1200});
    engine::ui::RectOf(leftColumn).SetPivot({0, 1});
    GameObject& leftInner = B::Child(leftColumn, "Column");
    B::Place(leftInner, B::Top, {0, 0}, {230, 1200});
    GameObject& more = B::Child(leftInner, "MoreGroup");
    form.MoreGroup = &B::Place(more, B::Top, {0, -ColumnStep}, {230, ColumnStep});
    engine::ui::Button& moreButton =
        SideButton(more, "More", "arrow_down", TextId{54016}, 0, Color::FromBytes(255, 196, 90),
                   Color::FromBytes(236, 140, 40));
    form.MoreBtn = &moreButton;
    Bind<&UIMainForm::ClickAllBtn>(moreButton, form);
    GameObject& dot = B::Child(more, "RedImg");
    B::Place(dot, B::Top, {56, -6}, {36, 36});
    RoundedBox& red = dot.AddComponent<RoundedBox>();
    red.color = Color::FromBytes(236, 60, 60);
    red.radius = 18;
    red.raycastTarget = false;
    // The dot rocks while it shows, to be seen.
    dot.AddComponent<UIShake>();
    dot.SetActive(false);
    form.RedImg = &engine::ui::RectOf(dot);
    GameObject& moreHand = B::Child(more, "MoreHand");
    B::Place(moreHand, B::Top, {12, -24}, {70, 70});
    B::Picture(moreHand, "Hand", "arrow_up", B::Centre, {0, 0}, {64, 64});
    moreHand.SetActive(false);
    form.MoreBtnGuideHand = &engine::ui::RectOf(moreHand);
    // The expanded list: behind it the screen dims; a tap on the dim or the fold button folds it back.
    GameObject& dim = B::Child(root, "AllBack");
    B::Fill(dim);
    dim.AddComponent<CoverBannerStrip>();
    RoundedBox& dimBox = dim.AddComponent<RoundedBox>();
    dimBox.color = Color(0, 0, 0, UIMainForm::AllBackAlpha);
    dimBox.radius = 0;
    auto& dimButton = dim.AddComponent<engine::ui::Button>();
    dimButton.targetGraphic = &dimBox;
    Bind<&UIMainForm::inmoreBtnClick>(dimButton, form);
    dim.SetActive(false);
    form.AllBackImg = &dimBox;
    GameObject& all = B::Child(leftInner, "AllGroup");
    form.AllGroup = &B::Place(all, B::Top, {0, -ColumnStep}, {230, ColumnStep * 4});
    engine::ui::Button& fold = SideButton(all, "Fold", "arrow_up", TextId{54016}, 0,
                                          Color::FromBytes(255, 196, 90), Color::FromBytes(236, 140, 40));
    form.InMoreBtn = &fold;
    Bind<&UIMainForm::inmoreBtnClick>(fold, form);

    // ---- The right column
    GameObject& rightColumn = B::Child(root, "Right");
    form.right = &B::Place(rightColumn, {1, 1}, {0, -260}, {230, 1200});
    engine::ui::RectOf(rightColumn).SetPivot({1, 1});
    GameObject& rightInner = B::Child(rightColumn, "Column");
    B::Place(rightInner, B::Top, {0, 0}, {230, 1200});

    // ---- The band under the level's progress
    GameObject& task = B::Child(root, "Task");
    form.topBand = &B::Place(task, B::Top, {0, -270}, {600, 90});

    // The dim lies over the screen's other buttons and the left column with its list over the dim, so that
    // the open list is what a tap reaches. (Slots on the screen itself come later, above both.)
    dim.GetTransform().SetSiblingIndex(1 << 30);
    leftColumn.GetTransform().SetSiblingIndex(1 << 30);

    // ---- The slots, in the order the start-up registered them
    for (const MainFormSlotDesc& desc : slots.All())
    {
        GameObject* parent = &root;
        switch (desc.place)
        {
        case MainFormPlace::Left:
            parent = &leftInner;
            break;
        case MainFormPlace::MoreList:
            parent = &all;
            break;
        case MainFormPlace::Right:
            parent = &rightInner;
            break;
        case MainFormPlace::Top:
            parent = &task;
            break;
        case MainFormPlace::Foot:
        case MainFormPlace::Screen:
            break;
        }
        form.m_slots.emplace_back(BuildSlot(form, desc, *parent));
    }
    all.SetActive(false);
}

} // namespace Quindle
