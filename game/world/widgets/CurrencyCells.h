// The counters of the screens that show how much cash or how many diamonds the player holds, kept up to date
// from the event bus: plain counters with a bump on every change, counters with an add button that re-lay out
// their rows, the inner form of a screen's currency area, and the order of the continue dialog's buttons.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/InnerForm.h"
#include "game/ui/effects/LoopingEffects.h"

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui

namespace Quindle
{

// What the counters show: cash with one decimal below 1000 and k/m/b above; diamonds plain below 1000.
struct CurrencyText
{
    static std::string Cash();
    static std::string Diamonds();
    static std::string DiamondsPlain();
};

// Plays the bump: the animator's "Full" trigger when there is one, else a short punch of the cell's scale.
void BumpCell(engine::Component& cell, engine::Animator* animator);

// A plain counter: shows its amount as it starts and again, with a bump, on every change event of its kind.
class BumpingCountCell : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> m_currenty;
    engine::Ref<engine::Animator> animator;
    int Bumps() const { return m_bumps; }
    void OnCurrencyChange(const EventArgList& args);

protected:
    BumpingCountCell(int changeEvent, std::string (*amount)(), int flyKind)
        : m_changeEvent(changeEvent), m_amount(amount), m_flyKind(flyKind)
    {
    }
    void Start() override;
    void OnDestroy() override;
    void Bump();

private:
    int m_changeEvent;
    std::string (*m_amount)();
    int m_flyKind; // the kind of flying icon that lands in this counter; -1: none
    int m_landingListener = 0;
    bool m_listening = false;
    int m_bumps = 0;
};

class CurrencyCell : public BumpingCountCell
{
public:
    CurrencyCell();
};

class DiamondCell : public BumpingCountCell
{
public:
    DiamondCell();
};

// The count of overseers at work: the mega overseers bought and the overseers out on patrol, bumped twice
// (0.4 s apart) whenever it changes.
class OverseerCell : public BumpingCountCell
{
public:
    static constexpr float SecondBumpSeconds = 0.4f;
    OverseerCell();
    static std::string Count();
    // The cell shows while the count is offered to the player.
    static bool Shown();
    void OnOverseerChange(const EventArgList& args);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BumpAgain();
    bool m_listening = false;
};

// The video-ticket counter of the main screen's bar.
class TicketCell : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> m_count;
    engine::Ref<engine::Animator> animator;
    // Tickets the player is given burst from the counter, one for each.
    engine::Ref<TicketParticle> m_burst;
    void OnTicketChange(const EventArgList& args);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
    int m_shown = -1;
};

// Starts one routine per refresh that rebuilds the size fitters from the text upwards, one a frame.
engine::Routine RebuildLayoutsRoutine(engine::Ref<engine::ui::Text> text);

class CoinCurrentCell : public engine::Component
{
public:
    static constexpr int RankFormId = 10040;
    engine::Ref<engine::ui::Text> TextLab;
    engine::Ref<engine::ui::Image> AddBtn;
    engine::Ref<engine::ui::Button> AddBtnObj;

    void RefreshCash(const EventArgList& args = {});
    void ClickAddCoinBtn();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class DiamondCurrentCell : public engine::Component
{
public:
    static constexpr int StoreFormId = 10015;
    engine::Ref<engine::ui::Text> TextLab;

    void RefreshDiamonds(const EventArgList& args = {});
    void OnClickAddDiamond();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A screen's currency area: an inner form with nothing of its own.
class CurrencyGroup : public InnerForm
{
};

// The watch-an-ad and pay-diamonds buttons of the continue dialog: their size and which comes first.
class DiamondAndBuyBtnContain : public engine::Component
{
public:
    engine::Ref<engine::ui::RectTransform> ADButton;
    engine::Ref<engine::ui::RectTransform> BuyButton;
    void UpdateBtnState();
};

} // namespace Quindle
