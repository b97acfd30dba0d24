// The sign-in's button.
#include "game/meta/signin/SignInSlot.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/meta/signin/SignInTexts.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
const Color Blue = Color::FromBytes(120, 200, 255), BlueFoot = Color::FromBytes(40, 120, 230);
const Color Red = Color::FromBytes(255, 126, 110), RedFoot = Color::FromBytes(220, 50, 50);
// Written at each opening of the main form and kept until the next one, so OpenedByItself gives
// the same answer for as long as the form stays open.
bool s_openedByItself = false;
} // namespace

bool SignInSlot::OpenedByItself()
{
    return s_openedByItself;
}

// The callbacks capture nothing: each finds the button again through the slot it is handed, so one
// description holds no pointer to a button that may be gone.
MainFormSlotDesc SignInSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    // Under the right column's five buttons.
    desc.place = MainFormPlace::Right;
    desc.row = 5;
    desc.icon = "signin_calendar";
    desc.label = SignInTexts::Button;
    desc.top = Blue;
    desc.bottom = BlueFoot;
    // The slot stays out of sight until RefreshState has seen that the program or a trial is
    // running.
    desc.startsHidden = true;
    desc.build = [](MainFormSlot& slot)
    {
        GameObject& holder = slot.GetGameObject();
        auto& button = holder.AddComponent<SignInSlot>();
        // The disc and its icon are found by name. If one is missing its reference stays empty,
        // and RefreshState skips that part of the painting.
        if (engine::Transform* disc = holder.GetTransform().Find("Disc"))
        {
            button.Bg = disc->GetGameObject().GetComponent<RoundedBox>();
            if (engine::Transform* icon = disc->Find("Icon"))
                button.Icon = icon->GetGameObject().GetComponent<engine::ui::Image>();
        }
        // The trial's countdown under the icon.
        RoundedBox& bar = B::Box(holder, "CountDownBar", B::Top, {0, -110}, {150, 46},
                                 Color::FromBytes(60, 30, 20, 220), Color::FromBytes(40, 20, 10, 220), 22);
        // The bar and its text take no touches, so they do not catch a tap meant for the button.
        bar.raycastTarget = false;
        engine::ui::Text& text = B::Title(bar.GetGameObject(), "CountDownText", LabelText::None(), 32,
                                          B::Centre, {0, 2}, {146, 44});
        text.raycastTarget = false;
        button.CountDownBar = &bar.GetGameObject();
        button.CountDownText = &text;
        bar.GetGameObject().SetActive(false);
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (SignInSlot* button = slot.GetComponent<SignInSlot>()) button->OnClick();
    };
    desc.onOpen = [](MainFormSlot& slot)
    {
        if (SignInSlot* button = slot.GetComponent<SignInSlot>()) button->RefreshState();
        s_openedByItself = SignInV2Manger::Instance()->CheckAutoShowSignDialog();
    };
    desc.onList = [](MainFormSlot& slot, bool open)
    {
        // A hidden button is left where it is; sliding is only for one that can be seen.
        if (!slot.IsShown()) return;
        // Aside is ListOffset to the right: with a home x of 0 the button slides from 0 to 60 as
        // the list opens, and from 60 back to 0 as it closes.
        const Vector2 home = slot.Home(), aside = home + Vector2{ListOffset, 0};
        MainFormHost::Slide(slot.Rect(), open ? home : aside, open ? aside : home, 0.2f);
    };
    return desc;
}

void SignInSlot::Start()
{
    if (!m_listening)
    {
        // The delegate is kept as a member because OnDestroy must hand the same one back to remove
        // it from both events.
        m_listener = EventManager::EventDelegate::Bind<&SignInSlot::RefreshState>(this);
        EventManager::Instance().AddEventListener(Constant::Event::EventSignIn, m_listener);
        EventManager::Instance().AddEventListener(Constant::Event::EventRefreshSignInEntrance, m_listener);
        m_listening = true;
    }
    RefreshState();
}

void SignInSlot::OnDestroy()
{
    if (m_listening)
    {
        EventManager::Instance().RemoveEventListener(Constant::Event::EventSignIn, m_listener);
        EventManager::Instance().RemoveEventListener(Constant::Event::EventRefreshSignInEntrance, m_listener);
        m_listening = false;
    }
    // The looped timer's callback holds a bare this, so it has to stop before the component is
    // gone.
    if (CountDownTimer) CountDownTimer->Cancel();
}

// Works everything out anew from the manager and the trial, so it can be called at any time and
// any number of times: from Start, from the form's opening, from both events and from Tick when a
// trial ends.
void SignInSlot::RefreshState(const EventArgList&)
{
    SignInV2Manger* manager = SignInV2Manger::Instance();
    // With seven program days the button still shows at six signed and goes at seven.
    const bool running =
        manager->TodaySignInData() && manager->SignInDayCount() < SignInV2Manger::ProgramDays;
    GameObject& go = GetGameObject();
    go.SetActive(running);
    const auto paint = [this](Color top, Color foot)
    {
        if (RoundedBox* bg = Bg.Get())
        {
            bg->color = top;
            bg->bottomColor = foot;
        }
    };
    // Blue is painted first in every case, so a button left red by a trial turns back without a
    // branch of its own.
    paint(Blue, BlueFoot);
    FreeTryTimeCounter* trial = FreeTryTimeManager::Instance()->OverSeeFreeTryTimerCounter();
    // Tick looks at this flag to tell a trial that has just run out from one that never ran.
    m_showsTrial = trial && trial->RemainingTime() > 0;
    if (m_showsTrial)
    {
        if (engine::ui::Image* icon = Icon.Get())
            if (engine::SpritePtr s = UIAtlasSprites::Get("figure_overseer")) icon->sprite = s;
        paint(Red, RedFoot);
        if (GameObject* bar = CountDownBar.Get()) bar->SetActive(true);
        // Each refresh during a trial registers a new timer, so the old one is cancelled or two
        // would tick side by side.
        if (CountDownTimer) CountDownTimer->Cancel();
        if (!isMainSign) go.SetActive(false);
        // Fills in the time at once instead of after the first half second. It also switches the
        // object on, so a trial keeps the main button in view after the last day is signed.
        Tick();
        if (engine::Engine* engine = engine::Engine::Current())
        {
            engine::TimerService::Options options;
            options.looped = true;
            options.realTime = true;
            options.owner = this;
            CountDownTimer = engine->Timers().Register(
                TickSeconds, [this] { Tick(); }, options);
        }
    }
    else
    {
        if (engine::ui::Image* icon = Icon.Get())
            if (engine::SpritePtr s = UIAtlasSprites::Get("signin_calendar")) icon->sprite = s;
        if (GameObject* bar = CountDownBar.Get()) bar->SetActive(false);
    }
    // Stands last because Tick above switches the object on while time is left.
    if (!isMainSign) go.SetActive(false);
}

void SignInSlot::Tick()
{
    FreeTryTimeCounter* trial = FreeTryTimeManager::Instance()->OverSeeFreeTryTimerCounter();
    const float left = trial ? trial->RemainingTime() : 0;
    if (left > 0)
    {
        // Part seconds are dropped and minutes do not roll into hours: 125.7 shows as 02:05, and
        // 3700 as 61:40.
        const int whole = static_cast<int>(left);
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
        if (engine::ui::Text* t = CountDownText.Get()) t->SetText(text);
        GetGameObject().SetActive(true);
        return;
    }
    // No time left, or no trial at all: the countdown ends and its handle is let go.
    if (CountDownTimer) CountDownTimer->Cancel();
    CountDownTimer.reset();
    if (!isMainSign) GetGameObject().SetActive(false);
    if (m_showsTrial)
    {
        // Cleared before the refresh, which finds no time left, takes the calendar branch and so
        // does not come back into Tick.
        m_showsTrial = false;
        RefreshState();
    }
}

void SignInSlot::OnClick()
{
    SignInV2Dialog::Data data;
    data.Source = SignInV2Dialog::SourceHome;
    // The list is folded only once the dialog has opened; otherwise the screen stays as it was.
    if (!UIComponentExtend::OpenIfBuilt(SignInV2Manger::DialogForm, framework::UserData(data))) return;
    if (MainFormSlot* slot = GetComponent<MainFormSlot>())
        if (MainFormHost* host = slot->Host()) host->FoldList();
}

} // namespace Quindle
