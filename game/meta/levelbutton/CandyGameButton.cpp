// The level button and the road from it into a level.
#include "game/meta/levelbutton/CandyGameButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/services/ABTestManager.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/SceneTransition.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/level/LevelEnvironment.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/player/Boss.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

// Builds the candy-shaped level button and runs it: its visibility follows CheckShow, its label
// follows the current level, and a tap goes through ClickCandyGameButton to OpenCurrentLevel,
// which opens the goal dialog. The dialog carries a play action that notes the character's place
// and switches scene. Level changes and item unlocks both arrive at RefreshButton, which renews
// visibility and label together.
CandyGameButton& CandyGameButton::Create(engine::GameObject& parent, engine::Vector2 anchor,
                                         engine::Vector2 position)
{
    GameObject& go = B::Child(parent, "CandyGameButton");
    B::Place(go, anchor, position, {230, 250});
    auto& button = go.AddComponent<CandyGameButton>();
    // The corner radius of 105 is half of the 210 wide box, so the plaque is round.
    Quindle::RoundedBox& plaque =
        B::Box(go, "Plaque", {0.5f, 1}, {0, 0}, {210, 210}, Color::FromBytes(255, 150, 200),
               Color::FromBytes(214, 60, 150), 105);
    plaque.borderWidth = 9;
    plaque.borderColor = Color::white();
    plaque.shadowOffset = {0, -10};
    GameObject& candy = B::Child(plaque.GetGameObject(), "Candy");
    B::Place(candy, B::Centre, {0, 6}, {150, 150});
    auto& image = candy.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    // The sprite library may not be there yet; the image is then left without a sprite and the
    // rest of the button is still built.
    if (Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current())
        image.sprite = lib->Get("CandyGame/RedNew");
    Quindle::RoundedBox& pill = B::Box(go, "LevelPill", {0.5f, 0}, {0, 6}, {190, 70},
                                       Color::FromBytes(120, 40, 160), Color::FromBytes(80, 20, 120), 35);
    pill.raycastTarget = false;
    button.LevelText =
        &B::Label(pill.GetGameObject(), "LevelText", Quindle::LabelText::None(), 46, Color::white(),
                  TextAnchor::MiddleCenter, B::Centre, {0, 0}, {190, 70}, true);
    GameObject& hand = B::Child(go, "GuideHand");
    B::Place(hand, {1, 0}, {23, -23}, {130, 130});
    B::Art(hand, "Hand", "hand", B::Centre, {0, 0}, {130, 130},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(255, 226, 200); })
        .raycastTarget = false;
    button.GuideHand = &hand;
    auto& press = go.AddComponent<engine::ui::Button>();
    // The listener holds a Ref and tests it before the call, so a press that arrives after the
    // component is destroyed does nothing.
    const engine::Ref<CandyGameButton> self(&button);
    press.onClick.AddListener(
        [self]
        {
            if (self) self->ClickCandyGameButton(MainFormSourceType);
        });
    return button;
}

// The listeners live from Awake to OnDestroy, not from enable to disable. RefreshButton switches
// this very object off, and a hidden button must still hear the events, as they are what brings it
// back.
void CandyGameButton::Awake()
{
    Quindle::EventManager& events = Quindle::EventManager::Instance();
    events.AddEventListener(
        Quindle::Constant::Event::LevelChange,
        Quindle::EventManager::EventDelegate::Bind<&CandyGameButton::RefreshButton>(this));
    events.AddEventListener(
        Quindle::Constant::Event::OnUnlockAnItem,
        Quindle::EventManager::EventDelegate::Bind<&CandyGameButton::RefreshButton>(this));
}

void CandyGameButton::OnDestroy()
{
    // At shutdown the event manager can go before the button, and then there is nothing to
    // unsubscribe from.
    if (!Quindle::EventManager::HasInstance()) return;
    Quindle::EventManager& events = Quindle::EventManager::Instance();
    events.RemoveEventListener(
        Quindle::Constant::Event::LevelChange,
        Quindle::EventManager::EventDelegate::Bind<&CandyGameButton::RefreshButton>(this));
    events.RemoveEventListener(
        Quindle::Constant::Event::OnUnlockAnItem,
        Quindle::EventManager::EventDelegate::Bind<&CandyGameButton::RefreshButton>(this));
}

void CandyGameButton::Start()
{
    if (GuideHand) GuideHand->SetActive(false);
    GetGameObject().SetActive(CheckShow());
}

void CandyGameButton::OnEnable()
{
    // Runs on each activation, so a button that was hidden while the level moved on comes back
    // with the right number.
    ShowLevel();
}

void CandyGameButton::ShowLevel()
{
    // The level the goal dialog opens ("Level 7"): a number alone under the button read as the levels passed.
    if (LevelText)
        LevelText->SetText(
            Quindle::GameText::Format(LevelTextId, std::to_string(PuzzleMatchManager::CurrentLevel())));
}

// Above world level 2 the button shows, below it does not, and a missing user counts as level 0.
// Level 2 is the border case: with one conveyor belt and no flag it stays hidden, and a second
// belt or the flag set by ShowGuideHand brings it out. The experiment switch comes first and
// overrules all of this.
bool CandyGameButton::CheckShow() const
{
    if (!Quindle::ABTestManager::EnableThreeMatch()) return false;
    const Quindle::UserProxy* user = Quindle::ProxyManager::Get<Quindle::UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 0;
    if (maxLevel > 2) return true;
    if (maxLevel == 2)
    {
        // Without a world the belts cannot be counted, and the flag alone decides.
        const Quindle::World* gm = Quindle::WorldOf(*this);
        return (gm && gm->Registry().Count<Quindle::ConveyorBelt>() > 1) ||
               Core::Match3Settings::GetInt("DisplayThreeMatchEntrance", 0) > 0;
    }
    return false;
}

void CandyGameButton::RefreshButton(const Quindle::EventArgList&)
{
    GetGameObject().SetActive(CheckShow());
    // Called as well as SetActive, because OnEnable does not run when the button was already
    // active and its label would keep the old number.
    ShowLevel();
}

void CandyGameButton::ShowGuideHand()
{
    if (!Quindle::ABTestManager::EnableThreeMatch()) return;
    // The flag outlasts this call: without it, the next RefreshButton at world level 2 with a
    // single belt would hide the button again.
    Core::Match3Settings::SetInt("DisplayThreeMatchEntrance", 1);
    GetGameObject().SetActive(true);
    if (!GuideHand) return;
    GuideHand->SetActive(true);
    // A second call would otherwise leave two endless tweens moving the same hand.
    m_handTween.Kill();
    auto& rect = engine::ui::RectOf(GuideHand.Get());
    // Put back to the start, since a killed tween can leave the hand anywhere on its path. From
    // here it slides 14 units on each axis to (9, -9) in half a second, then back, without end.
    rect.SetAnchoredPosition({23, -23});
    m_handTween = engine::DOAnchorPos(rect, {9, -9}, 0.5f)
                      .SetEase(engine::Ease::InSine)
                      .SetLoops(-1, engine::LoopType::Yoyo);
    m_handTween.SetTarget(rect);
}

void CandyGameButton::ClickCandyGameButton(int sourceType)
{
    if (GuideHand) GuideHand->SetActive(false);
    OpenCurrentLevel(sourceType);
}

void CandyGameButton::OpenCurrentLevel(int sourceType)
{
    LevelGoalDialogData data;
    // Read once, so the dialog and the manager's lastSelectedLevel are given the same level.
    data.levelNum = PuzzleMatchManager::CurrentLevel();
    data.sourceType = sourceType;
    data.source = "next";
    // Captures nothing and looks up the world only when Play is pressed, so it holds no pointer
    // from the moment the dialog opened. Without a world or a character the saved place is left
    // alone and the scene still changes.
    data.playAction = []
    {
        // The character is back where it stood when the player returns.
        if (const Quindle::World* gm = Quindle::WorldSeat::Standing())
            if (const Quindle::Boss* boss = gm->boss())
            {
                Quindle::LevelEnvironment::initBossPos = boss->GetTransform().GetPosition();
                Quindle::LevelEnvironment::initBossAngle = boss->GetTransform().GetEulerAngles();
            }
        Quindle::SceneTransition::Instance()->PerformTransition("Scene.CandyGameScene", 0.1f);
    };
    // Set before the dialog opens and before data is moved into it.
    if (PuzzleMatchManager* manager = PuzzleMatchManager::Instance())
        manager->lastSelectedLevel = data.levelNum;
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::OpenUIForm(*ui, Core::ThreeMatchLevelHelper::GoalDialogFor(data.levelNum),
                                               framework::UserData(std::move(data)), true);
}

} // namespace Pombrel::Game::Common
