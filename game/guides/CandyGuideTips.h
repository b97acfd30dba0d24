// The overlay of one tutorial step: a dark cover with holes over the tiles and goal icons to look at, a text
// box and a pointing finger; it waits for a tap on its buttons, for the time of the step, or for the swap.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match3/model/CandyLevel.h"
#include "game/match3/model/GuideData.h"

namespace Quindle
{
class MultiRect;
}

namespace Pombrel::Game::Common
{

// The pointing finger's gestures by trigger name: "Click" presses on the spot; "VerticalUp" drags one cell up
// from where the finger stands, "Vertical" drags onto it from the cell above, "HorizontalLeft" from the cell
// to its right and "HorizontalRight" from the cell to its left (the finger stands on the tip's target tile).
class GuideFinger : public engine::Component
{
public:
    void SetTrigger(const std::string& trigger, float cell);
    const std::string& Trigger() const { return m_trigger; }

protected:
    void OnDisable() override;

private:
    std::string m_trigger;
    engine::Sequence m_motion;
    engine::Vector3 m_home{};
    bool m_homeKept = false;
};

class CandyGuideTips : public engine::Component
{
public:
    static constexpr const char* DefaultTemplate = "CandyGame/GuideTips";
    static constexpr float RevealDelay = 0.5f;
    static constexpr float ContinueAfter = 5.0f;
    static constexpr float AutoCloseAfter = 3.0f;

    // Registers the built-in overlay templates (once).
    static void RegisterTemplates();
    // The overlay of `templateName` under `parent`, or null when there is no such template.
    static CandyGuideTips* Create(const std::string& templateName, engine::Transform& parent);

    // Shows the step: the blocker until the reveal, then the content. A booster guide (`booster` not
    // NotGuide) opens its hole over the booster button, whose tap runs `boosterPress`.
    void SetData(const GuideStepData& step, ItemGuideKind booster = ItemGuideKind::NotGuide,
                 std::function<void()> boosterPress = {});
    void ShowWait();
    void OnClickSkip();
    void OnClickContinue();
    void OnClickBooster();
    bool Revealed() const { return m_revealed; }

    // The overlay's own parts (set by the template).
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> empty4Raycast;
    engine::Ref<engine::GameObject> contentObj;
    engine::Ref<engine::ui::RectTransform> dialogTrans;
    engine::Ref<Quindle::MultiRect> multiRect;
    engine::Ref<engine::GameObject> skipBtnObj;
    engine::Ref<engine::GameObject> continueBtnObj;
    engine::Ref<engine::GameObject> continueTextObj;
    engine::Ref<engine::ui::Text> guideText;
    engine::Ref<GuideFinger> fingerAnimator;
    engine::Ref<engine::GameObject> boosterHole;

    GuideStepData stepData;
    float overlayWidth = 0;
    float overlayHeight = 0;

    // The text as the step shows it: the table's text of `guideTipsNum` (else `guideTips`) with "\n" as line
    // breaks and "{0}" the amount left of the step's goal (`goalLeft`, negative for none: "{0}" stays);
    // empty `guideTips` keeps the template's text.
    static std::string StepText(const GuideStepData& step, const std::string& templateText,
                                const std::function<std::string(const std::string& key)>& lookup,
                                const std::function<int(const GuideStepData&)>& goalLeft);
    // The place among the level's goals of each goal the step uncovers, in the Part's order (element, cover,
    // collectable, colour and special-block kinds, then the coin goal); goals the level lacks are left out.
    static std::vector<int> StepGoals(const GuideStepData& step, const CandyLevel& level);
    // The goal whose amount left fills "{0}": the last listed element kind, else collectable kind, else
    // colour, else special-block kind, else the coin goal; -1 when the level has none of them.
    static int CountedGoal(const GuideStepData& step, const CandyLevel& level);
    // Whether the step's booster is armed and the overlay points at the cell to aim at.
    bool Aiming() const { return m_aiming; }
    // The scale that keeps a text box inside a screen wider than the reference one.
    static float AspectScale(float screenAspect, float referenceAspect);

    // The rectangle of a guide anchor on the screen (a goal icon, a booster button); null when it is not
    // there, or with `shownOnly` when it is hidden (a goal cell the level does not use).
    static const engine::ui::RectTransform* AnchorRect(const std::string& name, bool shownOnly);

protected:
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine Reveal();
    engine::Routine AutoContinue();
    engine::Routine AutoClose();
    void BuildHoles();
    void PlaceFinger();
    void PlaceText();
    // The text box on the screen: beside the board on a wide screen when there is room, never off the screen.
    void FitDialog();
    // A board index's centre in the overlay's local space; false when the index has no tile position.
    bool TileLocal(int index, engine::Vector2& out) const;
    float CellSize() const;
    // Screen pixels of an element's rectangle in the overlay's local space.
    bool LocalBounds(const engine::ui::RectTransform& rect, engine::Vector2& centre,
                     engine::Vector2& half) const;

    ItemGuideKind m_booster = ItemGuideKind::NotGuide;
    std::function<void()> m_boosterPress;
    engine::RoutineHandle autoContinueRoutine;
    engine::RoutineHandle m_reveal;
    bool m_revealed = false;
    bool m_aiming = false;
    // The text is put aside while the level's settings page lies over it.
    bool m_textAside = false;
    engine::Vector2 m_dialogSize{};
    std::string m_templateText;
};

} // namespace Pombrel::Game::Common
