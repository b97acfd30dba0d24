// The main screen's layout: the currency bar across the top, the level's progress under it, a column of round
// feature buttons on each side (the left one folds its extras into a "more" list), the offers that slide in
// from the right edge, the level button at the foot.
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/match3/levels/CandyGameButton.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/widgets/CurrencyCells.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/forms/WorldTexts.h"
#include "game/world/widgets/LevelProgressUI.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr float ButtonSize = 150;
constexpr float ColumnStep = 205;

// A round button with its icon and a short outlined name under it.
engine::ui::Button& SideButton(GameObject& column, const std::string& name, const char* icon, TextId textId,
                               float y, Color top, Color bottom, engine::ui::RectTransform** rect = nullptr)
{
    GameObject& holder = B::Child(column, name);
    engine::ui::RectTransform& r = B::Place(holder, B::Top, {0, y}, {ButtonSize + 40, ButtonSize + 50});
    RoundedBox& disc =
        B::Box(holder, "Disc", B::Top, {0, 0}, {ButtonSize, ButtonSize}, top, bottom, ButtonSize / 2);
    disc.borderWidth = 6;
    disc.borderColor = Color::FromBytes(255, 255, 255);
    disc.shadowOffset = {0, -8};
    disc.shadowColor = Color(0.2f, 0.1f, 0.05f, 0.35f);
    auto& button = disc.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &disc;
    B::Picture(disc.GetGameObject(), "Icon", icon, B::Centre, {0, 4},
               {ButtonSize * 0.62f, ButtonSize * 0.62f});
    engine::ui::Text& label = B::Title(holder, "Name", textId, 34, B::Bottom, {0, 0}, {ButtonSize + 40, 52});
    label.raycastTarget = false;
    if (rect) *rect = &r;
    return button;
}

// A currency pill of the top bar: its icon over the left end, the amount, and an optional plus button.
RoundedBox& Pill(GameObject& bar, const std::string& name, const char* icon, Vector2 position, float width,
                 bool plus, engine::ui::Text** amount, engine::ui::Button** add)
{
    RoundedBox& pill = B::Box(bar, name, {0, 0.5f}, position, {width, 86}, Color(0.16f, 0.1f, 0.16f, 0.72f),
                              Color(0.1f, 0.06f, 0.12f, 0.72f), 43);
    pill.borderWidth = 4;
    pill.borderColor = Color(1, 1, 1, 0.75f);
    B::Picture(pill.GetGameObject(), "Icon", icon, {0, 0.5f}, {-18, 2}, {104, 104});
    engine::ui::Text& text = B::Title(pill.GetGameObject(), "Amount", LabelText::None(), 46, {0, 0.5f},
                                      {plus ? 64.0f : 72.0f, 2}, {width - (plus ? 150.0f : 90.0f), 80});
    text.alignment = TextAnchor::MiddleCenter;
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
} // namespace

void UIMainForm::BuildLayout(GameObject& root)
{
    root.SetName("UIMainForm");
    auto& form = root.AddComponent<UIMainForm>();

    // ---- The currency bar
    GameObject& bar = B::Child(root, "CoinGrid");
    B::Place(bar, B::Top, {0, -40}, {1040, 110});
    engine::ui::Text* cashText = nullptr;
    engine::ui::Button* none = nullptr;
    RoundedBox& cash = Pill(bar, "Cash", "coin", {40, 0}, 400, false, &cashText, &none);
    auto& cashCell = cash.GetGameObject().AddComponent<CurrencyCell>();
    cashCell.m_currenty = cashText;
    form.CashIcon = &engine::ui::RectOf(cash.GetGameObject().GetTransform().Find("Icon")->GetGameObject());
    // Rewards' icons fly into the counters' icons.
    form.CashIcon->GetGameObject().AddComponent<FlyTarget>().type = FlyType::Cash;
    engine::ui::Text* diamondText = nullptr;
    engine::ui::Button* diamondAdd = nullptr;
    RoundedBox& diamonds = Pill(bar, "Diamonds", "diamond", {500, 0}, 280, true, &diamondText, &diamondAdd);
    auto& diamondCell = diamonds.GetGameObject().AddComponent<DiamondCell>();
    diamondCell.m_currenty = diamondText;
    form.DiamondBg = &engine::ui::RectOf(diamonds.GetGameObject());
    form.DiamondIcon =
        &engine::ui::RectOf(diamonds.GetGameObject().GetTransform().Find("Icon")->GetGameObject());
    form.DiamondIcon->GetGameObject().AddComponent<FlyTarget>().type = FlyType::Daimond;
    Bind<&UIMainForm::diamondBtnClick>(*diamondAdd, form);
    engine::ui::Text* ticketText = nullptr;
    engine::ui::Button* ticketAdd = nullptr;
    RoundedBox& tickets = Pill(bar, "Tickets", "ticket", {820, 0}, 220, true, &ticketText, &ticketAdd);
    form.TicketBg = &engine::ui::RectOf(tickets.GetGameObject());
    tickets.GetGameObject().AddComponent<TicketCell>().m_count = ticketText;
    Bind<&UIMainForm::TicketBtnClick>(*ticketAdd, form);

    // ---- The level's progress
    GameObject& progress = B::Child(root, "LevelProgress");
    B::Place(progress, B::Top, {0, -170}, {560, 90});
    auto& levelBar = progress.AddComponent<LevelProgressUI>();
    levelBar.ProgresFg = &B::ProgressBar(progress, {20, 0}, {480, 60}, {466, 48}, "progress_fill");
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

    // ---- The left column: settings, the folding list, the treasure box, the gifts
    GameObject& leftColumn = B::Child(root, "Left");
    form.left = &B::Place(leftColumn, {0, 1}, {0, -260}, {230, 1200});
    engine::ui::RectOf(leftColumn).SetPivot({0, 1});
    GameObject& leftInner = B::Child(leftColumn, "Column");
    B::Place(leftInner, B::Top, {0, 0}, {230, 1200});
    Bind<&UIMainForm::showSetting>(SideButton(leftInner, "Settings", "gear", TextId{54013}, 0,
                                              Color::FromBytes(150, 170, 190),
                                              Color::FromBytes(90, 110, 136)),
                                   form);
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
    RoundedBox& dimBox = dim.AddComponent<RoundedBox>();
    dimBox.color = Color(0, 0, 0, 0.45f);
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
    engine::ui::RectTransform* rank = nullptr;
    Bind<&UIMainForm::RankBtnClick>(SideButton(all, "Rank", "crown", TextId{54017}, -ColumnStep,
                                               Color::FromBytes(255, 214, 90), Color::FromBytes(230, 160, 30),
                                               &rank),
                                    form);
    form.RankBtn = rank;
    GameObject& rankHand = B::Child(rank->GetGameObject(), "RankHand");
    B::Place(rankHand, B::Top, {12, -24}, {70, 70});
    B::Picture(rankHand, "Hand", "arrow_up", B::Centre, {0, 0}, {64, 64});
    rankHand.SetActive(false);
    form.RankBtnGuideHand = &engine::ui::RectOf(rankHand);
    engine::ui::RectTransform* home = nullptr;
    Bind<&UIMainForm::homelandBtnClick>(SideButton(all, "HomeLand", "heart", TextId{54018}, -ColumnStep * 2,
                                                   Color::FromBytes(255, 150, 190),
                                                   Color::FromBytes(230, 80, 140), &home),
                                        form);
    form.HomeLand = home;
    GameObject& homeNew = B::Child(home->GetGameObject(), "New");
    B::Place(homeNew, B::Top, {56, -6}, {36, 36});
    RoundedBox& newDot = homeNew.AddComponent<RoundedBox>();
    newDot.color = Color::FromBytes(236, 60, 60);
    newDot.radius = 18;
    newDot.raycastTarget = false;
    homeNew.SetActive(false);
    form.HomelandNew = &engine::ui::RectOf(homeNew);
    engine::ui::RectTransform* props = nullptr;
    SideButton(all, "Props", "star", TextId{54019}, -ColumnStep * 3, Color::FromBytes(170, 150, 255),
               Color::FromBytes(110, 80, 220), &props);
    form.propsButton = props;
    all.SetActive(false);
    engine::ui::RectTransform* box = nullptr;
    SideButton(leftInner, "TreasureBox", "chest", TextId{54026}, -ColumnStep * 2,
               Color::FromBytes(255, 190, 120), Color::FromBytes(220, 120, 50), &box);
    form.treasureBoxButton = box;
    engine::ui::RectTransform* freeCash = nullptr;
    SideButton(leftInner, "FreeCash", "coin", TextId{54026}, -ColumnStep * 3, Color::FromBytes(150, 230, 120),
               Color::FromBytes(60, 170, 70), &freeCash);
    form.FreeCashButton = freeCash;
    freeCash->GetGameObject().SetActive(false);

    // ---- The right column: the store, the line upgrade, and the offers that slide in
    GameObject& rightColumn = B::Child(root, "Right");
    form.right = &B::Place(rightColumn, {1, 1}, {0, -260}, {230, 1200});
    engine::ui::RectOf(rightColumn).SetPivot({1, 1});
    GameObject& rightInner = B::Child(rightColumn, "Column");
    B::Place(rightInner, B::Top, {0, 0}, {230, 1200});
    engine::ui::Button& store = SideButton(rightInner, "Store", "diamond", TextId{54012}, 0,
                                           Color::FromBytes(120, 200, 255), Color::FromBytes(40, 120, 230));
    form.btnIAPStore = &store;
    Bind<&UIMainForm::OnIAPStoreBtn>(store, form);
    engine::ui::RectTransform* belts = nullptr;
    engine::ui::Button& beltButton =
        SideButton(rightInner, "CBeltUpgrade", "arrow_up", TextId{54027}, -ColumnStep,
                   Color::FromBytes(140, 236, 110), Color::FromBytes(50, 170, 70), &belts);
    form.CBeltUpgradeBtn = belts;
    const Ref<UIMainForm> self(&form);
    beltButton.onClick.AddListener(
        [self]
        {
            if (self) self->OnClickBtnCBeltUpgrade(false);
        });
    DoubleRevenueButton& twice = DoubleRevenueButton::Build(rightInner, B::Top, {0, -ColumnStep * 2 - 10});
    form.m_doubleRevenue = &twice;
    form.doubleRevenueButton = twice.GetGameObject().GetComponent<engine::ui::RectTransform>();
    twice.GetGameObject().SetActive(false);
    engine::ui::RectTransform* countdown = nullptr;
    SideButton(rightInner, "AutoCollect", "coin", TextId{54015}, -ColumnStep * 3,
               Color::FromBytes(150, 230, 120), Color::FromBytes(60, 170, 70), &countdown);
    form.autoCollectCountDown = countdown;
    auto& timer = countdown->GetGameObject().AddComponent<AutoCollectCountDown>();
    if (engine::Transform* name = countdown->GetTransform().Find("Name"))
        timer.m_CountText = name->GetGameObject().GetComponent<engine::ui::Text>();
    form.m_autoCollectTimer = &timer;
    countdown->GetGameObject().SetActive(false);
    engine::ui::RectTransform* vip = nullptr;
    SideButton(rightInner, "Vip", "crown", TextId{54026}, -ColumnStep * 4, Color::FromBytes(255, 214, 90),
               Color::FromBytes(200, 120, 20), &vip);
    form.vipGuideBtn = vip;
    vip->GetGameObject().SetActive(false);
    form.NewUserGiftBtn = vip;

    // ---- The task panel and the level button at the foot
    GameObject& task = B::Child(root, "Task");
    form.uiTaskRectT = &B::Place(task, B::Top, {0, -270}, {600, 90});
    GameObject& guide = B::Child(task, "TaskGuide");
    form.TaskGuide = &B::Place(guide, B::Centre, {0, 0}, {600, 90});
    guide.SetActive(false);
    engine::ui::Text* playLabel = nullptr;
    engine::ui::Button& play = B::Button(root, "CandyGameButton", TextId{54014}, B::Bottom, {0, 130},
                                         {440, 150}, FormStyle::Green, &playLabel);
    form.candyGameButton = &play;
    Bind<&UIMainForm::ClickCandyGameButton>(play, form);
    // Shown from the world level on which the match-3 game opens; it hides itself until then.
    form.candyGame = &play.GetGameObject().AddComponent<Pombrel::Game::Common::CandyGameButton>();
    GameObject& sign = B::Child(root, "SignIn");
    form.mainSignBtn = &B::Place(sign, {1, 1}, {-20, -420}, {10, 10});
    sign.SetActive(false);
    engine::ui::Button& debug =
        B::Button(root, "Debug", LabelText::None(), {0, 0}, {20, 20}, {90, 90}, FormStyle::Red);
    B::Picture(debug.GetGameObject(), "Icon", "gear", B::Centre, {0, 0}, {60, 60});
    form.m_btnGM = &debug;
    debug.GetGameObject().SetActive(false);
}

} // namespace Quindle
