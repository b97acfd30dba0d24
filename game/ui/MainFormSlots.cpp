// The main screen's slots: the registry, the built slot and its round button.
#include "game/ui/MainFormSlots.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Gives the words that end the refusals of `Add`, as in "both take row 2 of the right column". The
// "?" is reached only by a value outside the enum.
const char* ToString(MainFormPlace place)
{
    switch (place)
    {
    case MainFormPlace::Left:
        return "the left column";
    case MainFormPlace::MoreList:
        return "the folding list";
    case MainFormPlace::Right:
        return "the right column";
    case MainFormPlace::Top:
        return "the top band";
    case MainFormPlace::Foot:
        return "the foot";
    case MainFormPlace::Screen:
        return "the screen";
    }
    return "?";
}

namespace
{
// Only in these places does `Add` look at a slot's row. Slots at the top, at the foot or on the
// screen may share a row number, since nothing is stacked there.
bool Stacked(MainFormPlace place)
{
    return place == MainFormPlace::Left || place == MainFormPlace::MoreList || place == MainFormPlace::Right;
}

// The rows the form's own buttons hold: the left column's "more" button and the list's fold button.
bool FrameRow(MainFormPlace place, int row)
{
    return (place == MainFormPlace::Left && row == 1) || (place == MainFormPlace::MoreList && row == 0);
}
} // namespace

// The checks form one chain, so the first reason found is the one told, and a refused slot leaves
// the registry as it was. `error` is written only on a refusal; a caller that reads it must go by
// the returned value.
bool MainFormSlots::Add(MainFormSlotDesc desc, std::string* error)
{
    std::string why;
    if (desc.name.empty())
        why = "a main-form slot needs a name";
    else if (Find(desc.name))
        why = "the main-form slot \"" + desc.name + "\" is registered twice";
    else if (Stacked(desc.place) && FrameRow(desc.place, desc.row))
        why = "the main-form slot \"" + desc.name + "\" takes the row of the form's own button in " +
              ToString(desc.place);
    else if (Stacked(desc.place))
        for (const MainFormSlotDesc& other : m_slots)
            if (other.place == desc.place && other.row == desc.row)
            {
                why = "the main-form slots \"" + other.name + "\" and \"" + desc.name + "\" both take row " +
                      std::to_string(desc.row) + " of " + ToString(desc.place);
                break;
            }
    if (!why.empty())
    {
        engine::Log::Error(why);
        if (error) *error = why;
        return false;
    }
    // Searches for the first slot with a greater key, which keeps the list sorted and equal keys
    // in the order they came. With keys 10, 20, 20 a new 20 goes to the end and a new 15 between
    // 10 and 20. The insertion may move the other elements, so pointers from `Find` and references
    // into `All()` must not be kept across an `Add`.
    const auto at =
        std::upper_bound(m_slots.begin(), m_slots.end(), desc.order,
                         [](int order, const MainFormSlotDesc& other) { return order < other.order; });
    m_slots.insert(at, std::move(desc));
    return true;
}

const MainFormSlotDesc* MainFormSlots::Find(std::string_view name) const
{
    for (const MainFormSlotDesc& s : m_slots)
        if (s.name == name) return &s;
    return nullptr;
}

// ---- The host's shorthands

void MainFormHost::RefreshSlot(std::string_view name)
{
    if (MainFormSlot* slot = Slot(name)) slot->Refresh();
}

void MainFormHost::ShowSlot(std::string_view name, bool show)
{
    if (MainFormSlot* slot = Slot(name)) slot->Show(show);
}

void MainFormHost::PressSlot(std::string_view name, int source)
{
    if (MainFormSlot* slot = Slot(name)) slot->Press(source);
}

void MainFormHost::Slide(engine::ui::RectTransform& item, engine::Vector2 from, engine::Vector2 to,
                         float seconds, std::function<void()> done)
{
    engine::Tweens::Kill(item);
    item.SetAnchoredPosition(from);
    // The rect may be destroyed before the slide ends, so the callback holds a `Ref` and tests it.
    // `done` runs even then, so it must not count on the rect still being there.
    const engine::Ref<engine::ui::RectTransform> ref(&item);
    engine::DOAnchorPos(item, to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(item)
        .OnComplete(
            [ref, to, done]
            {
                if (engine::ui::RectTransform* x = ref.Get()) x->SetAnchoredPosition(to);
                if (done) done();
            });
}

void MainFormHost::PointHand(engine::ui::RectTransform& hand)
{
    hand.GetGameObject().SetActive(true);
    engine::Tweens::Kill(hand);
    hand.SetAnchoredPosition({12, -24});
    const engine::Ref<engine::ui::RectTransform> ref(&hand);
    engine::DOAnchorPos(hand, {8.2f, -13.5f}, 0.6f)
        .SetEase(engine::Ease::InSine)
        .SetLoops(20, engine::LoopType::Yoyo)
        .SetTarget(hand)
        .OnComplete(
            [ref]
            {
                if (engine::ui::RectTransform* h = ref.Get()) h->GetGameObject().SetActive(false);
            });
}

// ---- The built slot

engine::ui::Button& MainFormSlot::RoundButton(GameObject& column, const std::string& name, const char* icon,
                                              TextId label, float y, Color top, Color bottom)
{
    // The holder is 190 wide and 200 high, while `ColumnStep` is 205: buttons on neighbouring rows
    // stand 5 units apart. A larger button or name needs a larger step too.
    GameObject& holder = B::Child(column, name);
    B::Place(holder, B::Top, {0, y}, {ButtonSize + 40, ButtonSize + 50});
    RoundedBox& disc =
        B::Box(holder, "Disc", B::Top, {0, 0}, {ButtonSize, ButtonSize}, top, bottom, ButtonSize / 2);
    disc.borderWidth = 6;
    disc.borderColor = Color::FromBytes(255, 255, 255);
    disc.shadowOffset = {0, -8};
    disc.shadowColor = Color(0.2f, 0.1f, 0.05f, 0.35f);
    auto& button = disc.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &disc;
    B::AnswerPress(button);
    B::Picture(disc.GetGameObject(), "Icon", icon, B::Centre, {0, 4},
               {ButtonSize * 0.62f, ButtonSize * 0.62f});
    engine::ui::Text& text = B::Title(holder, "Name", label, 34, B::Bottom, {0, 0}, {ButtonSize + 40, 52});
    // Only the disc answers a tap; the name under it takes none.
    text.raycastTarget = false;
    return button;
}

// The order matters: the fields, the badge and the click are set before `build` runs, because
// `build` receives this slot and may ask for its host, rect, button or home. Hiding comes last, so
// `startsHidden` wins over a `Show(true)` made in `build`.
void MainFormSlot::Bind(MainFormSlotDesc desc, MainFormHost& host, engine::ui::RectTransform& rect,
                        engine::ui::Button* button)
{
    m_desc = std::move(desc);
    m_host = &host;
    m_rect = &rect;
    m_button = button;
    m_home = rect.GetAnchoredPosition();
    if (m_desc.badge)
    {
        // The red dot at the button's shoulder, lit by the slot's rule.
        GameObject& dot = B::Child(rect.GetGameObject(), "Badge");
        B::Place(dot, B::Top, {56, -6}, {36, 36});
        RoundedBox& red = dot.AddComponent<RoundedBox>();
        red.color = Color::FromBytes(236, 60, 60);
        red.radius = 18;
        red.raycastTarget = false;
        // Dark until the first `Refresh` asks the badge's rule.
        dot.SetActive(false);
        m_badge = &dot;
    }
    if (engine::ui::Button* b = m_button.Get())
    {
        const engine::Ref<MainFormSlot> self(this);
        b->onClick.AddListener(
            [self]
            {
                if (self) self->Press(0);
            });
    }
    if (m_desc.build) m_desc.build(*this);
    if (m_desc.startsHidden) GetGameObject().SetActive(false);
}

void MainFormSlot::Show(bool show)
{
    // Sets the slot's own flag only, whereas `IsShown` asks the whole hierarchy: a slot switched
    // on inside an inactive parent still counts as not shown.
    GetGameObject().SetActive(show);
}

bool MainFormSlot::IsShown() const
{
    return GetGameObject().ActiveInHierarchy();
}

// The slot's own click comes before its form: a slot with both runs only `onClick`, which must
// open the form itself if it wants it. `source` reaches only `onClick`; opening a form ignores it.
void MainFormSlot::Press(int source)
{
    if (m_desc.onClick)
        m_desc.onClick(*this, source);
    else if (m_desc.formId && m_host)
        m_host->OpenOrSoon(m_desc.formId);
    else if (m_host)
        m_host->OpenOrSoon(0); // a button with nothing behind it yet says so
}

// `onRefresh` runs after the `shown` rule and so may overrule it, and before the badge's rule,
// which therefore sees whatever the hook changed. Without a `shown` rule the visibility is left
// alone; without a badge rule `m_badgeLit` becomes false.
void MainFormSlot::Refresh()
{
    if (m_desc.shown) Show(m_desc.shown());
    if (m_desc.onRefresh) m_desc.onRefresh(*this);
    m_badgeLit = m_desc.badge && m_desc.badge();
    if (GameObject* dot = m_badge.Get()) dot->SetActive(m_badgeLit);
}

void MainFormSlot::Init()
{
    // Read again because the rect may have been moved since `Bind`; `onInit` then sees the home
    // that later slides start from and return to.
    m_home = m_rect ? m_rect->GetAnchoredPosition() : engine::Vector2{};
    if (m_desc.onInit) m_desc.onInit(*this);
}

// The hook goes first, so that the rules asked by `Refresh` already see the state it prepared.
void MainFormSlot::Open()
{
    if (m_desc.onOpen) m_desc.onOpen(*this);
    Refresh();
}

void MainFormSlot::ListChanged(bool open)
{
    if (m_desc.onList) m_desc.onList(*this, open);
}

void MainFormSlot::LevelEntered()
{
    if (m_desc.onLevelEntered) m_desc.onLevelEntered(*this);
}

} // namespace Quindle
