// The main screen's feature buttons as slots. A feature registers its slot at start-up: where its button
// stands, how it looks, what a tap does, the rule that shows it and the rule that lights its badge, and any
// parts of its own it adds to the button. The main form lays out whatever is registered and keeps no field
// for any feature; the world and the features reach a slot by its name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "framework/core/UserData.h"
#include "game/core/TextId.h"

namespace engine::ui
{
class Button;
class RectTransform;
} // namespace engine::ui

namespace Quindle
{

class MainFormSlot;

// Where a slot stands on the main screen. The side columns and the folding list stack round buttons by row;
// the other places hold one widget that the slot builds and places itself.
enum class MainFormPlace
{
    Left,     // the left column, under the settings
    MoreList, // the left column's folding list (opened by its "more" button)
    Right,    // the right column
    Top,      // the band under the level's progress (it slides up with the columns)
    Foot,     // the foot of the screen
    Screen,   // anywhere on the form, placed by the slot
};

const char* ToString(MainFormPlace place);

struct MainFormSlotDesc
{
    // The button's object name: the slot's key for every look-up, and what taps and reports name.
    std::string name;
    MainFormPlace place = MainFormPlace::Left;
    // Where the slot stands among all the others: the form lays them out and runs their hooks (the opening
    // of the form first of all) in this order, whatever order the features registered them in. Equal keys
    // keep the order they were added in.
    int order = 0;
    // The row in a column or list, from the top (row 0 of the left column is the settings, row 1 its "more"
    // button and row 0 of the list its fold button).
    int row = 0;
    // A round button's look: its icon sprite, its name under it, its colours from top to bottom.
    const char* icon = "";
    TextId label = TextId(0);
    engine::Color top = engine::Color::white();
    engine::Color bottom = engine::Color::white();
    // Builds the slot's widget instead of the round button (under the place's parent) and gives its rect; a
    // widget of a column sits at `ColumnRowY(row)` unless it places itself.
    std::function<engine::ui::RectTransform&(engine::GameObject& parent, MainFormSlotDesc const& desc)>
        widget;
    // Adds the feature's own parts to the built slot (a badge, a hand, a component with its state).
    std::function<void(MainFormSlot&)> build;
    // The form the slot opens on a tap when it has no click of its own; a form that is not in the game yet
    // says it is coming.
    int formId = 0;
    // A tap, or a press from the world with its source (the tap's source is 0).
    std::function<void(MainFormSlot&, int source)> onClick;
    // Whether the button shows; asked on each refresh. A slot without a rule shows and hides by its feature.
    std::function<bool()> shown;
    // Whether its badge is lit; asked on each refresh.
    std::function<bool()> badge;
    // The form's life: set up once, opened (each time the form opens), refreshed (the world changed: a level,
    // a purchase, a line), and the folding list opened or closed.
    std::function<void(MainFormSlot&)> onInit;
    std::function<void(MainFormSlot&)> onOpen;
    std::function<void(MainFormSlot&)> onRefresh;
    std::function<void(MainFormSlot&, bool listOpen)> onList;
    // The world entered another floor under the open form (a ride, a lift up) and shows its progress.
    std::function<void(MainFormSlot&)> onLevelEntered;
    bool startsHidden = false;
};

// The registry the start-up fills and the main form lays out, in the order of the slots' keys.
class MainFormSlots
{
public:
    // Refuses (and says why) a slot without a name, a second slot of a name, or a second button on a row.
    bool Add(MainFormSlotDesc desc, std::string* error = nullptr);
    const std::vector<MainFormSlotDesc>& All() const { return m_slots; }
    const MainFormSlotDesc* Find(std::string_view name) const;

private:
    std::vector<MainFormSlotDesc> m_slots;
};

// The slots the features put on the main screen, each from its own Register (the registry's part,
// `GameRegistry::Get<MainFormSlotList>()`); each description is made when the form's slots are gathered.
struct MainFormSlotList
{
    struct Entry
    {
        int order = 0;
        std::function<MainFormSlotDesc()> desc;
    };
    std::vector<Entry> entries;
    // The slot under its key among all the main screen's slots (`MainFormSlotDesc::order`).
    void Add(int order, std::function<MainFormSlotDesc()> desc)
    {
        entries.push_back({order, std::move(desc)});
    }
    // Every description made, each with its key, in the order they were added (the slots sort them).
    std::vector<MainFormSlotDesc> Make() const
    {
        std::vector<MainFormSlotDesc> out;
        for (const Entry& e : entries)
            if (e.desc)
            {
                out.push_back(e.desc());
                out.back().order = e.order;
            }
        return out;
    }
};

// What a slot reaches of the main form that holds it.
class MainFormHost
{
public:
    virtual ~MainFormHost() = default;
    // The built slot of a name, null when the form has none.
    virtual MainFormSlot* Slot(std::string_view name) = 0;
    // Every slot's rules again, or one slot's.
    virtual void RefreshSlots() = 0;
    void RefreshSlot(std::string_view name);
    void ShowSlot(std::string_view name, bool show);
    // Presses a slot as a tap would, with the source of the press.
    void PressSlot(std::string_view name, int source = 0);
    // A feature's part on its slot (the part names its slot: `Part::SlotName`).
    template <class Part> Part* SlotPart();
    // Folds the "more" list back; points the guide's hand at its "more" button.
    virtual void FoldList() = 0;
    virtual void PointAtList() = 0;
    // Opens a form, or says the feature is coming when the form is not in the game yet.
    virtual void OpenOrSoon(int formId, framework::UserData data = {}) = 0;
    // A timer that ends with the form's close.
    virtual engine::TimerHandle After(float seconds, std::function<void()> action, bool looped = false) = 0;
    // The form's own object: what floats over the whole form is put there.
    virtual engine::Transform& FormRoot() = 0;
    // A routine on the form (a slot's own object may be folded away while it waits).
    virtual engine::RoutineHandle Run(engine::Routine routine) = 0;
    // The guide's hand bobbing at a button for a while.
    static void PointHand(engine::ui::RectTransform& hand);
    // A short linear slide of a slot's rect from one anchored position to another.
    static void Slide(engine::ui::RectTransform& item, engine::Vector2 from, engine::Vector2 to,
                      float seconds, std::function<void()> done = {});
};

// A built slot, on the slot's own object.
class MainFormSlot : public engine::Component
{
public:
    static constexpr float ButtonSize = 150;
    static constexpr float ColumnStep = 205;
    // How far a slot that slides in from the screen's edge starts out of its place.
    static constexpr float SlideOffset = 65;
    static float ColumnRowY(int row) { return -ColumnStep * static_cast<float>(row); }
    // The round button with its icon and its outlined name under it, on a column at `y`; the desc's own
    // builder may use it too.
    static engine::ui::Button& RoundButton(engine::GameObject& column, const std::string& name,
                                           const char* icon, TextId label, float y, engine::Color top,
                                           engine::Color bottom);

    const MainFormSlotDesc& Desc() const { return m_desc; }
    const std::string& Name() const { return m_desc.name; }
    MainFormHost* Host() const { return m_host; }
    engine::ui::RectTransform& Rect() const { return *m_rect; }
    // The round button (null for a widget without one).
    engine::ui::Button* Button() const { return m_button.Get(); }
    // Where the layout put the slot: features slide it out from and back to there.
    engine::Vector2 Home() const { return m_home; }

    void Show(bool show);
    bool IsShown() const;
    void Press(int source = 0);
    void Refresh();
    bool BadgeLit() const { return m_badgeLit; }

    // The form's hooks (the form calls them).
    void Bind(MainFormSlotDesc desc, MainFormHost& host, engine::ui::RectTransform& rect,
              engine::ui::Button* button);
    void Init();
    void Open();
    void ListChanged(bool open);
    void LevelEntered();

private:
    MainFormSlotDesc m_desc;
    MainFormHost* m_host = nullptr;
    engine::Ref<engine::ui::RectTransform> m_rect;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::GameObject> m_badge;
    engine::Vector2 m_home{};
    bool m_badgeLit = false;
};

template <class Part> Part* MainFormHost::SlotPart()
{
    MainFormSlot* slot = Slot(Part::SlotName);
    return slot ? slot->GetComponent<Part>() : nullptr;
}

} // namespace Quindle
