// The pre-level board-booster toggle.
#include "game/match3/boosters/BoardBoosterBtn.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/core/GameEntry.h"
#include "game/core/UIServices.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

namespace
{
// Builds a booster toggle and keeps its look in step with BoosterInventory. Create lays out the
// parts and ends in RefreshUI, which sets the picture and calls RefreshStatus; that picks a status
// from the unlock, count and in-use state. SetStatus draws the status and writes the in-use flag
// back, so showing a status also changes the inventory. ClickBtn switches between chosen and not
// chosen, or opens the buy dialog. Update keeps the remaining time current and, once it runs out,
// leads back to RefreshStatus.
const char* BoosterSprite(CandyBoosterType type)
{
    switch (type)
    {
    case CandyBoosterType::BoardHorizontalBomb:
        return "CandyGame/Fx/RocketNew";
    case CandyBoosterType::BoardRoundBomb:
        return "CandyGame/RedWrappedNew";
    case CandyBoosterType::BoardColorBomb:
        return "CandyGame/ColorBombNew";
    default:
        // Null means the type has no picture here; callers test the name before asking the
        // library.
        return nullptr;
    }
}

engine::SpritePtr Atlas(const char* name)
{
    return Quindle::UIAtlasSprites::Get(name);
}

// Each state has a pair, color and bottomColor, which SetBackground changes together.
const Color BgDefault = Color::FromBytes(255, 244, 222);
const Color BgDefaultBottom = Color::FromBytes(246, 214, 166);
const Color BgSelect = Color::FromBytes(190, 246, 150);
const Color BgSelectBottom = Color::FromBytes(96, 206, 74);
} // namespace

BoardBoosterBtn& BoardBoosterBtn::Create(engine::GameObject& parent, CandyBoosterType type,
                                         engine::Vector2 position)
{
    GameObject& go = B::Child(parent, "BoardBooster" + std::to_string(static_cast<int>(type)));
    B::Place(go, B::Centre, position, {190, 190});
    auto& button = go.AddComponent<BoardBoosterBtn>();
    Quindle::RoundedBox& bg =
        B::Box(go, "IconBg", B::Centre, {0, 0}, {190, 190}, BgDefault, BgDefaultBottom, 44);
    bg.borderWidth = 7;
    bg.borderColor = Quindle::FormStyle::PanelEdge;
    bg.shadowOffset = {0, -8};
    button.IconBg = &bg;
    GameObject& iconGo = B::Child(go, "Icon");
    B::Place(iconGo, B::Centre, {0, 4}, {136, 136});
    button.Icon = &iconGo.AddComponent<engine::ui::Image>();
    button.Icon->preserveAspect = true;
    // The picture, the corner icon and the timer's back do not take presses, so they do not block
    // the button they lie over.
    button.Icon->raycastTarget = false;
    GameObject& right = B::Child(go, "IconRight");
    B::Place(right, {1, 0}, {-14, 14}, {76, 76});
    button.IconRight = &right.AddComponent<engine::ui::Image>();
    button.IconRight->raycastTarget = false;
    engine::ui::Text& count = B::Label(right, "Text", Quindle::LabelText::None(), 38, Color::white(),
                                       TextAnchor::MiddleCenter, B::Centre, {0, 2}, {76, 76}, true);
    button.Text = &count;
    GameObject& timer = B::Child(go, "AddTime");
    B::Place(timer, {0.5f, 0}, {0, -26}, {200, 56});
    Quindle::RoundedBox& timerBack =
        B::Box(timer, "Back", B::Centre, {0, 0}, {200, 56}, Color::FromBytes(70, 150, 240),
               Color::FromBytes(40, 90, 200), 26);
    timerBack.raycastTarget = false;
    button.leftTimeText = &B::Label(timer, "LeftTime", Quindle::LabelText::None(), 34, Color::white(),
                                    TextAnchor::MiddleCenter, B::Centre, {0, 0}, {200, 56}, true);
    button.addTimeObj = &timer;
    // Hidden until RefreshStatus finds time left.
    timer.SetActive(false);
    button.Btn = &go.AddComponent<engine::ui::Button>();
    Quindle::FormBuilder::AnswerPress(*button.Btn);
    Bind(*button.Btn, button, &BoardBoosterBtn::ClickBtn);
    // Comes last because it fills in the icon, count and timer set up above; SetStatus skips parts
    // that are still null.
    button.RefreshUI(type);
    return button;
}

void BoardBoosterBtn::RefreshUI(CandyBoosterType type)
{
    // Set before RefreshStatus, which asks the inventory about BoosterType and not about the
    // argument.
    BoosterType = type;
    if (Icon)
    {
        const char* name = BoosterSprite(type);
        Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current();
        Icon->sprite = name && lib ? lib->Get(name) : nullptr;
    }
    // Runs after the picture is set, as a locked button replaces it with the lock.
    RefreshStatus();
}

void BoardBoosterBtn::RefreshStatus()
{
    if (!BoosterInventory::IsBoardBoosterUnlocked())
    {
        SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusLock);
        // Zero also stops Update from rewriting the time of a locked button.
        leftSeconds = 0;
        if (addTimeObj) addTimeObj->SetActive(false);
        return;
    }
    // The count is tested before the in-use flag, so a booster with none left shows the plus even
    // if it was chosen, and SetStatus then clears the flag.
    if (BoosterInventory::GetBoosterCount(BoosterType) < 1)
        SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusNotEnough);
    else if (BoosterInventory::IsBoosterInUse(BoosterType))
        SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughSelected);
    else
        SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughDeselect);
    leftSeconds = BoosterInventory::GetBoosterLeftSeconds(BoosterType);
    if (leftSeconds == 0) BoosterInventory::SetBoosterTimeState(BoosterType, 0);
    if (addTimeObj) addTimeObj->SetActive(leftSeconds > 0);
    // FormatLeftTime reads the time again and calls RefreshStatus if it has just run out. That
    // inner pass finds no time left and does not come back here.
    if (leftSeconds > 0 && leftTimeText) leftTimeText->SetText(FormatLeftTime());
}

void BoardBoosterBtn::SetBackground(bool selected)
{
    // Does nothing when IconBg is not a RoundedBox, since other graphics have no second colour to
    // set.
    if (auto* box = dynamic_cast<Quindle::RoundedBox*>(IconBg.Get()))
    {
        box->color = selected ? BgSelect : BgDefault;
        box->bottomColor = selected ? BgSelectBottom : BgDefaultBottom;
    }
}

void BoardBoosterBtn::SetStatus(BoardBoosterBtnStatus status)
{
    // Starts from a common look, count hidden and corner icon shown; each case below changes only
    // what differs.
    if (Text) Text->GetGameObject().SetActive(false);
    if (IconRight) IconRight->GetGameObject().SetActive(true);
    // Only the selected case sets this, so each of the other three statuses takes the booster out
    // of use.
    bool inUse = false;
    switch (status)
    {
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusLock:
        if (Icon) Icon->sprite = Atlas("lock");
        SetBackground(false);
        if (IconRight) IconRight->GetGameObject().SetActive(false);
        break;
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusNotEnough:
        SetBackground(false);
        if (IconRight) IconRight->sprite = Atlas("plus");
        break;
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughDeselect:
        SetBackground(false);
        if (IconRight) IconRight->sprite = Atlas("badge_red");
        if (Text)
        {
            Text->GetGameObject().SetActive(true);
            Text->SetText(std::to_string(BoosterInventory::GetBoosterCount(BoosterType)));
        }
        break;
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughSelected:
        SetBackground(true);
        if (IconRight) IconRight->sprite = Atlas("checkmark");
        inUse = true;
        break;
    default:
        return;
    }
    // A locked button loses its booster picture for the lock; getting it back is RefreshUI's job.
    if (status != BoardBoosterBtnStatus::BoardBoosterBtnStatusLock && Icon && Icon->sprite == Atlas("lock"))
    {
        // Reached when a locked button takes another status without passing through RefreshUI; the
        // picture is chosen again from BoosterType.
        const char* name = BoosterSprite(BoosterType);
        Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current();
        Icon->sprite = name && lib ? lib->Get(name) : nullptr;
    }
    Status = status;
    // Must follow the switch, which settles inUse. RefreshStatus reads the same flag back, so a
    // choice made by a click survives the next refresh.
    BoosterInventory::SetBoosterInUse(BoosterType, inUse);
    if (Btn) Btn->SetInteractable(true);
}

void BoardBoosterBtn::ClickBtn()
{
    // A locked button matches no case and ignores the click.
    switch (Status)
    {
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughSelected:
        // A running timed booster stays chosen.
        if (BoosterInventory::GetBoosterLeftSeconds(BoosterType) < 1)
            SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughDeselect);
        break;
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughDeselect:
        SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughSelected);
        break;
    case BoardBoosterBtnStatus::BoardBoosterBtnStatusNotEnough:
    {
        BuyBoosterDialogData data;
        data.boosterType = BoosterType;
        data.OpenFrom = OpenBuyBoosterDialogSource::LevelGoal;
        data.flyTo = &GetTransform();
        // The dialog may succeed after this button is gone, so the action holds a Ref and tests it
        // before use.
        engine::Ref<BoardBoosterBtn> self(this);
        data.successAction = [self]
        {
            // Chooses the booster straight after buying, without a second click. SetStatus does
            // not check the count here.
            if (self) self->SetStatus(BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughSelected);
        };
        // data is moved into the form and must not be read afterwards; without a UI manager the
        // click has no effect.
        if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
            Quindle::UIComponentExtend::OpenUIForm(*ui, Quindle::UIFormType::BuyBoosterDialog,
                                                   framework::UserData(std::move(data)));
        break;
    }
    default:
        break;
    }
}

std::string BoardBoosterBtn::FormatLeftTime()
{
    const int s = BoosterInventory::GetBoosterLeftSeconds(BoosterType);
    // Stored before the test so that Update sees the same value as the text.
    leftSeconds = s;
    if (s < 1)
    {
        // Time has run out: the refresh hides the timer and settles the status, and the caller
        // gets an empty text. So this call can change the button as well as format.
        RefreshStatus();
        return {};
    }
    // 3725 seconds gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05. Hours are
    // not wrapped into days, so 100 hours shows as 100:00:00.
    return engine::Format("{0:00}:{1:00}:{2:00}", s / 3600, (s / 60) % 60, s % 60);
}

void BoardBoosterBtn::Update()
{
    // leftSeconds is the switch: at zero the inventory is no longer asked each frame, and only a
    // RefreshStatus that finds time left starts it again.
    if (leftSeconds > 0 && leftTimeText) leftTimeText->SetText(FormatLeftTime());
}

} // namespace Pombrel::Game::Common
