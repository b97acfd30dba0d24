// The tutorial overlay over another form: its hole, arrow, tip and close, and the home land's six steps.
#include "game/guides/newuser/NewUserGuideUI.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/CommonTool.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/GuideType.h"
#include "game/localization/GameText.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/RevertMask.h"
#include "game/ui/widgets/MultiRect.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// BuildLayout gives the veil this opacity, and ResetMask fades back up to it from 0 on each
// opening, so both must use the one value.
constexpr float VeilAlpha = 0.7f;
// The tip's text shrinks to fit its box down to this size; Japanese may go smaller.
constexpr int TipMinFont = 24;
constexpr int JapaneseTipMinFont = 13;

// The home land's step `step` (1 to 6): its element to cut out and point at, and whether a tap anywhere
// closes it.
struct HomeStep
{
    const char* path;
    bool anyTap;
};
// The paths are the home land form's own names.
constexpr HomeStep HomeSteps[6] = {
    {"", true}, {"Panel/House/HomeLandRewardCell_House", false},
    {"", true}, {"Panel/BottomContain/HomeLandCell", false},
    {"", true}, {"Panel/ContinueButton", false},
};

// `step` must be 1 to 6, as nothing here checks it before the table is indexed. The saved status
// counts from 0, so step 4 reads HomeSteps[3], opens with status 3 and has the source
// "homeland_guide_4". The same path serves for the hole and for the arrow, so both land on one
// element.
void ShowHome(int step)
{
    const HomeStep& s = HomeSteps[step - 1];
    NewUserGuideUI::ShowGuide(step - 1, NewUserGuideUI::HomeLandFormId, s.path, s.path,
                              "homeland_guide_" + std::to_string(step), NewUserGuideUI::HomeLandDimen,
                              NewUserGuideUI::HomeLandNextDimen, s.anyTap);
    AnalyticsEvents::RecordMyHomeGuide(step);
}

// Gives null when the data is not an Args, when `i` is past its end, or when the item holds
// another type. The pointer form of any_cast does not throw and matches the exact type, so a bool
// does not pass for an int. ReadArgs uses the null as its type test, and InitGuide dereferences
// the result only after ReadArgs has accepted the data.
template <typename T> const T* Item(const framework::UserData& data, std::size_t i)
{
    const auto* args = std::any_cast<NewUserGuideUI::Args>(&data);
    return args && i < args->size() ? std::any_cast<T>(&(*args)[i]) : nullptr;
}
} // namespace

void NewUserGuideUI::BuildLayout(engine::GameObject& root)
{
    auto& form = root.AddComponent<NewUserGuideUI>();
    B::Fill(root);
    engine::GameObject& holes = B::Child(root, "MultiRect");
    B::Fill(holes);
    form.multiRect = &holes.AddComponent<MultiRect>();
    holes.AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    engine::GameObject& veil = B::Child(holes, "RevertMask");
    B::Fill(veil);
    form.revertMask = &veil.AddComponent<RevertMask>();
    // This opacity lasts only until the first opening, where ResetMask sets the alpha to 0 and
    // fades it in.
    form.revertMask->color = Color(0, 0, 0, VeilAlpha);
    // The arrow: the outer part stands at the target, the inner part bounces in it.
    engine::GameObject& outer = B::Child(root, "ArrowOuter");
    form.arrowOuter = &B::Place(outer, B::Centre, {0, 0}, {120, 120});
    engine::GameObject& inner = B::Child(outer, "ArrowInner");
    form.arrowInner = &B::Place(inner, B::Centre, {0, 0}, {120, 120});
    // The arrow points up, its tip at the place: it stands below what it points at.
    engine::ui::Image& arrow = B::Picture(inner, "Art", "arrow_up", B::Centre, {0, -70}, {140, 140});
    // The arrow can overlap the hole, so it must not take the tap meant for the element beneath
    // it. The tip box is set the same way.
    arrow.raycastTarget = false;
    outer.SetActive(false);
    // The tip box, low on the screen.
    RoundedBox& tip = B::Box(root, "GuideTips", {0.5f, 0}, {0, 420}, {900, 260}, FormStyle::PanelTop,
                             FormStyle::PanelBottom, 36);
    tip.borderWidth = 6;
    tip.borderColor = FormStyle::PanelEdge;
    tip.raycastTarget = false;
    form.guideTips = &tip.GetGameObject();
    form.guideTipsContent = &B::Label(tip.GetGameObject(), "Content", LabelText::None(), 44, FormStyle::Ink,
                                      TextAnchor::MiddleCenter, B::Centre, {0, 0}, {820, 220});
    // The size fits itself to the box, so a long translation shrinks instead of spilling over.
    // ResetMask sets the lower limit again on every opening, by language.
    form.guideTipsContent->resizeTextForBestFit = true;
    form.guideTipsContent->resizeTextMinSize = TipMinFont;
    tip.GetGameObject().SetActive(false);
    // A tap anywhere, for the steps closed that way: on top of all, so the veil cannot take the tap first.
    // For the other steps it is off, and the veil takes every tap but those in the hole.
    engine::GameObject& tap = B::Child(root, "CloseBtn");
    B::Fill(tap);
    auto& catcher = tap.AddComponent<engine::ui::Image>();
    // Fully transparent: the image is there to give the button an area that taps can hit, not to
    // be seen.
    catcher.color = Color(0, 0, 0, 0);
    form.closeBtn = &tap.AddComponent<engine::ui::Button>();
    Bind(*form.closeBtn, form, &NewUserGuideUI::OnClickClose);
}

// ---- The static entry points

void NewUserGuideUI::ShowGuide(int status, int uiForm, const std::string& focusObjPath,
                               const std::string& arrowPointToObjPath, const std::string& source,
                               int currentDimen, int nextDimen, bool closeByClickAnyWhere)
{
    framework::UIManager* ui = UIServices::Get().ui;
    if (!ui) return;
    // The items are read back by position, so this order and these exact types must stay in step
    // with ReadArgs and InitGuide. The strings are stored as std::string, which is the type Item
    // asks for.
    Args args{status, uiForm,       focusObjPath, arrowPointToObjPath,
              source, currentDimen, nextDimen,    closeByClickAnyWhere};
    UIComponentExtend::OpenUIForm(*ui, FormId, framework::UserData(std::move(args)), true);
    s_showing = true;
}

// Ends the step only if the player's record agrees that this status is the current one; otherwise
// it returns false and leaves the overlay, the record and the listeners untouched.
// `closeByAnyWhere` does not affect whether the step closes, only the mode that listeners are
// told.
bool NewUserGuideUI::CloseGuide(int status, int currentDimen, int nextDimen, bool closeByAnyWhere)
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user || !user->CheckNewUserGuideStatus(status, currentDimen, nextDimen)) return false;
    user->CompleteNewUserGuide(status, currentDimen, nextDimen);
    UIComponentExtend::CloseIfOpen(FormId);
    // Cleared before the event goes out: a listener may answer by showing the next step, and
    // clearing the flag afterwards would wipe out the true that ShowGuide has just set.
    s_showing = false;
    EventManager::Instance().NotifyEvent(
        Constant::Event::NewUserGuideStatusChanged,
        {EventArg(closeByAnyWhere ? GuideCloseMode::CloseByAnyWhere : GuideCloseMode::CloseByTarget)});
    return true;
}

void NewUserGuideUI::ShowHomelandGuide1()
{
    ShowHome(1);
}
void NewUserGuideUI::ShowHomelandGuide2()
{
    ShowHome(2);
}
void NewUserGuideUI::ShowHomelandGuide3()
{
    ShowHome(3);
}
void NewUserGuideUI::ShowHomelandGuide4()
{
    ShowHome(4);
}
void NewUserGuideUI::ShowHomelandGuide5()
{
    ShowHome(5);
}
void NewUserGuideUI::ShowHomelandGuide6()
{
    ShowHome(6);
}

// ---- The form

bool NewUserGuideUI::ReadArgs(const framework::UserData& userData, std::string& fault)
{
    // `fault` is written only when the result is false, and it names the first thing found wrong.
    // InitGuide relies on this: a fault that is still empty tells it the arguments were good.
    const auto* args = std::any_cast<Args>(&userData);
    if (!args || args->size() < ArgCount)
    {
        fault = "it was opened without its eight arguments";
        return false;
    }
    const char* const names[ArgCount] = {"the step",           "the form",          "the focus path",
                                         "the arrow path",     "the source",        "the dimension",
                                         "the next dimension", "the close by a tap"};
    // Must keep the order of the names above, since one index picks from both. A wrong type at
    // index 5, for instance, is reported as "the dimension (argument 6)".
    const bool typed[ArgCount] = {
        Item<int>(userData, 0) != nullptr,         Item<int>(userData, 1) != nullptr,
        Item<std::string>(userData, 2) != nullptr, Item<std::string>(userData, 3) != nullptr,
        Item<std::string>(userData, 4) != nullptr, Item<int>(userData, 5) != nullptr,
        Item<int>(userData, 6) != nullptr,         Item<bool>(userData, 7) != nullptr};
    for (std::size_t i = 0; i < ArgCount; ++i)
        if (!typed[i])
        {
            fault = std::string(names[i]) + " (argument " + std::to_string(i + 1) + ") is not of its kind";
            return false;
        }
    const int step = *Item<int>(userData, 0), dimen = *Item<int>(userData, 5), next = *Item<int>(userData, 6);
    // A step is one digit between two places, so it can take next / dimen values, from 0 up. With
    // places 10 and 70, steps 0 to 6 pass and 7 is refused; 75 is refused because 10 does not
    // divide it. `dimen < 1` is tested first, which keeps the remainder and the division from ever
    // seeing zero.
    if (step < 0 || dimen < 1 || next <= dimen || next % dimen != 0 || step >= next / dimen)
    {
        fault = "its step " + std::to_string(step) + " does not fit the places " + std::to_string(dimen) +
                " to " + std::to_string(next);
        return false;
    }
    return true;
}

void NewUserGuideUI::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    // Comes before InitGuide, which may close the form at once. The fade-in has then already
    // begun, and ClearGuide can stop it; started afterwards, it would darken an overlay that is on
    // its way out.
    ResetMask();
    InitGuide(userData);
}

void NewUserGuideUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    ClearGuide();
}

void NewUserGuideUI::Close()
{
    // A held-back offline-earnings dialog opens by itself once no overlay holds the screen.
    UGuiForm::Close();
}

void NewUserGuideUI::ResetMask()
{
    const framework::LocalizationManager* localization = UIServices::Localization();
    // Set on every opening, both ways, so a change of language between two openings takes effect.
    // With no localization there, the ordinary limit is used.
    if (engine::ui::Text* text = guideTipsContent.Get())
        text->resizeTextMinSize = localization && localization->GetLanguage() == framework::Language::Japanese
                                      ? JapaneseTipMinFont
                                      : TipMinFont;
    // The fade-out of an earlier close may still be running and would pull the same alpha towards
    // 0 while the new fade raises it.
    m_fade.Kill();
    if (RevertMask* veil = revertMask.Get())
    {
        Color c = veil->color;
        c.a = 0;
        veil->color = c;
        m_fade = engine::DOFade(*veil, VeilAlpha, 0.2f);
    }
}

void NewUserGuideUI::ClearGuide()
{
    m_fade.Kill();
    if (RevertMask* veil = revertMask.Get()) m_fade = engine::DOFade(*veil, 0, 0.2f);
    // The bounce loops without end, so it runs until it is killed here or replaced by the next
    // step's.
    arrowSequence.Kill();
    if (MultiRect* shapes = multiRect.Get()) shapes->Clear();
    if (arrowOuter) arrowOuter->GetGameObject().SetActive(false);
    if (guideTips) guideTips->SetActive(false);
}

void NewUserGuideUI::InitGuide(const framework::UserData& userData)
{
    std::string fault;
    framework::UIManager* ui = UIServices::Get().ui;
    UGuiForm* highlighted = nullptr;
    // ReadArgs runs first, so a fault that is still empty in the else branch can only mean that
    // there is no UI manager.
    if (ReadArgs(userData, fault) && ui)
    {
        highlighted = UIComponentExtend::GetUIForm(*ui, *Item<int>(userData, 1));
        if (!highlighted)
            fault = "the form " + std::to_string(*Item<int>(userData, 1)) + " it highlights is not open";
    }
    else if (fault.empty())
        fault = "no forms are there";
    if (!highlighted)
    {
        engine::Log::Warning("The tutorial overlay closes: " + fault);
        // This way out does not pass through CloseGuide, so the flag has to be cleared here. The
        // step is not completed and no event is sent.
        s_showing = false;
        Close();
        return;
    }
    // Kept in the form because OnClickClose needs the status and both places later, when the
    // opening arguments are no longer at hand.
    status = *Item<int>(userData, 0);
    currentDimen = *Item<int>(userData, 5);
    nextDimen = *Item<int>(userData, 6);
    source = *Item<std::string>(userData, 4);
    closeByClickAnyWhere = *Item<bool>(userData, 7);
    engine::Transform& formRoot = highlighted->GetGameObject().GetTransform();
    // Both paths are looked up under the highlighted form, not under the overlay. The result is
    // null when nothing is found and also when the object found has no RectTransform.
    const auto* focusRect = dynamic_cast<engine::ui::RectTransform*>(
        CommonTool::FindActiveChildByPath(formRoot, *Item<std::string>(userData, 2)));
    const auto* aim = dynamic_cast<engine::ui::RectTransform*>(
        CommonTool::FindActiveChildByPath(formRoot, *Item<std::string>(userData, 3)));
    // A step that only its target closes cannot be left without it: the overlay would hold the screen with
    // neither hole nor close. It goes, and the step stays due for the next time it is shown.
    if (!closeByClickAnyWhere && !focusRect)
    {
        engine::Log::Warning("The tutorial step " + source + " closes: '" + *Item<std::string>(userData, 2) +
                             "' is not on the form it highlights");
        s_showing = false;
        Close();
        return;
    }

    // The look of the step.
    std::optional<TextId> tip;
    // These defaults hold for any step the switch does not set: a round hole, no tip, no offset
    // and no turn. Home land status 5, the sixth step, is one of them.
    bool rectangle = false;
    float holeScale = 1;
    Vector2 arrowOffset{0, 0};
    bool turned = false;
    // BuildLayout makes the outer part 120 high, so the offsets below come to 18 - 120 = -102 for
    // status 1 and -120 for status 3.
    const float arrowHeight = arrowOuter ? arrowOuter->GetSizeDelta().y : 0;
    if (currentDimen == HomeLandDimen) switch (status)
        {
        case 0:
        case 2:
        case 4:
            tip = status == 0 ? TextId{200} : status == 2 ? TextId{201} : TextId{202};
            rectangle = true;
            holeScale = 2;
            arrowOffset = {0, 80};
            turned = true;
            break;
        case 1:
            rectangle = true;
            holeScale = 2.3f;
            arrowOffset = {-18, 18 - arrowHeight};
            turned = true;
            break;
        case 3:
            rectangle = true;
            holeScale = 2.3f;
            arrowOffset = {-15, -arrowHeight};
            turned = true;
            break;
        default:
            break;
        }

    if (arrowOuter) arrowOuter->GetGameObject().SetActive(false);
    MultiRect* shapes = multiRect.Get();
    if (shapes) shapes->Clear();
    const auto* own = Rect();
    if (focusRect && own && shapes)
    {
        // Corners 0 and 2 are opposite ones, the low and the high, so their differences give width
        // and height. The hole is worked out as fractions of the overlay's own rectangle, with the
        // low corner as origin.
        const auto o = own->GetWorldCorners();
        const auto f = focusRect->GetWorldCorners();
        const float W = o[2].x - o[0].x, H = o[2].y - o[0].y;
        const Vector2 c{(f[0].x + f[2].x) / 2 - o[0].x, (f[0].y + f[2].y) / 2 - o[0].y};
        // Half the element's size, not the whole, so a holeScale of 2 cuts a hole exactly as large
        // as the element and 2.3 leaves 15 percent more.
        const Vector2 e{(f[2].x - f[0].x) / 2, (f[2].y - f[0].y) / 2};
        // An overlay without a size yet would mean dividing by zero; the shapes then stay empty.
        if (W > 0 && H > 0)
        {
            // For an overlay 1000 wide and an element 200 wide centred at 500, e.x is 100: scale 2
            // gives w = 0.2 and x = 0.4, scale 2.3 gives w = 0.23 and x = 0.385. A circle takes
            // its radius from w alone, as a fraction of the overlay's width.
            const float w = holeScale * e.x / W, h = holeScale * e.y / H;
            const float x = c.x / W - w / 2, y = c.y / H - h / 2;
            if (rectangle)
                shapes->AddRect(x, y, w, h);
            else
                shapes->AddCircle({x + w / 2, y + h / 2}, w / 2);
        }
        shapes->Refresh();
    }
    if (aim && focusRect && arrowOuter && arrowInner)
    {
        arrowOuter->GetGameObject().SetActive(true);
        const auto a = aim->GetWorldCorners();
        // The world position has to be set first, at the middle of the element; the offset is then
        // added in the overlay's own units to the anchored position that results.
        arrowOuter->SetPosition({(a[0].x + a[2].x) / 2, (a[0].y + a[2].y) / 2, 0});
        arrowOuter->SetAnchoredPosition(arrowOuter->GetAnchoredPosition() + arrowOffset);
        // Half a turn about the vertical axis mirrors the arrow left to right, and it still points
        // up.
        arrowOuter->SetLocalEulerAngles({0, turned ? 180.0f : 0.0f, 0});
        arrowSequence.Kill();
        engine::ui::RectTransform& inner = *arrowInner;
        // A killed bounce can leave the inner part off centre, so it is put back before the new
        // one starts.
        inner.SetAnchoredPosition({0, 0});
        engine::Sequence bounce = engine::Tweens::Sequence();
        // Up 5, down 10 and up 5 again in 0.15, 0.3 and 0.15 seconds, so the speed is even
        // throughout. Each round of 0.6 seconds ends at the height where it began, and the restart
        // does not jump.
        bounce.Append(engine::DOAnchorPosY(inner, 5, 0.15f).SetEase(engine::Ease::Linear));
        bounce.Append(engine::DOAnchorPosY(inner, -5, 0.3f).SetEase(engine::Ease::Linear));
        bounce.Append(engine::DOAnchorPosY(inner, 0, 0.15f).SetEase(engine::Ease::Linear));
        bounce.SetLoops(-1, engine::LoopType::Restart);
        bounce.SetTarget(inner);
        arrowSequence = bounce;
    }
    // Steps without a text hide the box, so a tip from an earlier step cannot linger.
    if (guideTips) guideTips->SetActive(tip.has_value());
    if (tip && guideTipsContent) guideTipsContent->SetText(GameText::Get(*tip));

    if (engine::ui::Button* button = closeBtn.Get())
    {
        button->SetInteractable(closeByClickAnyWhere);
        // ClosesOnAnyTap reads this active state, so it must follow the step's own setting.
        button->GetGameObject().SetActive(closeByClickAnyWhere);
    }
}

void NewUserGuideUI::OnClickClose()
{
    // If the record no longer agrees with this step, CloseGuide returns false and the overlay
    // stays open.
    CloseGuide(status, currentDimen, nextDimen, true);
}

bool NewUserGuideUI::HasHole() const
{
    // Either kind of shape counts. There is none after ClearGuide, or when the focus element was
    // not found.
    const MultiRect* shapes = multiRect.Get();
    return shapes && (!shapes->Rects().empty() || !shapes->Circles().empty());
}

bool NewUserGuideUI::ArrowShown() const
{
    return arrowOuter && arrowOuter->GetGameObject().ActiveSelf();
}

bool NewUserGuideUI::TipShown() const
{
    return guideTips && guideTips->ActiveSelf();
}

bool NewUserGuideUI::ClosesOnAnyTap() const
{
    return closeBtn && closeBtn->GetGameObject().ActiveSelf();
}

} // namespace Quindle
