// The tip over one element and the screen mask it opens.
#include "game/guides/tips/GuideTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/MaskView.h"

namespace Pombrel::Game::Common
{

engine::Vector2 GuideTip::ExtraSize(const std::string& type)
{
    // The match is exact, and a type not listed, the empty one included, adds nothing. Negative
    // numbers shrink the hole: "candy_play" makes it 60 narrower and 120 taller. "play" is not
    // here because Open never asks for its margins.
    if (type == "goal") return {10, 80};
    if (type == "goal_exp" || type == "bomb_exp") return {100, 0};
    if (type == "step_exp" || type == "withdraw_exp") return {20, -20};
    if (type == "candy_play") return {-60, 120};
    return {0, 0};
}

GuideTip& GuideTip::Create(engine::GameObject& parent, engine::ui::RectTransform& target,
                           const std::string& type)
{
    Quindle::MaskView* mask = nullptr;
    // Inactive objects are searched as well, since a mask made below starts hidden and would
    // otherwise be made again for the next tip. Only a direct child counts, so a mask deeper in
    // the tree is left alone.
    for (Quindle::MaskView* view : parent.GetComponentsInChildren<Quindle::MaskView>(true))
        if (&view->GetTransform().GetParent()->GetGameObject() == &parent)
        {
            mask = view;
            break;
        }
    if (!mask)
    {
        engine::GameObject* veil = engine::ui::CreateUIObject("MaskView", &parent.GetTransform());
        engine::ui::RectTransform& r = engine::ui::RectOf(veil);
        // Anchors at opposite corners with no size delta stretch the veil over the whole parent.
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({1, 1});
        r.SetSizeDelta({0, 0});
        auto& image = veil->AddComponent<Quindle::MaskViewImage>();
        mask = &veil->AddComponent<Quindle::MaskView>();
        mask->bgImg = &image;
        // Kept inactive so that it neither covers the parent nor stops taps before a tip opens it.
        veil->SetActive(false);
    }
    // The veil lies over everything the parent shows; the tip over the veil.
    mask->GetTransform().SetAsLastSibling();
    engine::GameObject* go = engine::ui::CreateUIObject("GuideTip", &parent.GetTransform());
    engine::GameObject* area = engine::ui::CreateUIObject("HighlightArea", &go->GetTransform());
    engine::ui::RectTransform& areaRect = engine::ui::RectOf(area);
    areaRect.SetSizeDelta({target.GetRect().width, target.GetRect().height});
    // The area takes the target's position, which is its pivot: with the same pivot the two boxes coincide.
    areaRect.SetPivot(target.GetPivot());
    // The fields are filled in after the component is added, so Open has to come later; it reads
    // all three.
    auto& tip = go->AddComponent<GuideTip>();
    tip.type = type;
    tip.highlightArea = &areaRect;
    tip.highlightTarget = &target;
    return tip;
}

void GuideTip::Start()
{
    Open();
}

void GuideTip::Open()
{
    if (m_opened) return;
    m_opened = true;
    engine::ui::RectTransform* area = highlightArea.Get();
    // The area is moved first, because both the mask's hole and the finger are placed from it.
    if (area && highlightTarget) area->SetPosition(highlightTarget->GetPosition());
    engine::Log::Info("Show Guide Tip " + GetGameObject().GetName());
    // A mask set by the caller is kept; otherwise the tip looks among its siblings, by the same
    // direct-child rule as Create.
    if (!maskView)
        if (engine::Transform* parent = GetTransform().GetParent())
            for (Quindle::MaskView* view :
                 parent->GetGameObject().GetComponentsInChildren<Quindle::MaskView>(true))
                if (view->GetTransform().GetParent() == parent)
                {
                    maskView = view;
                    break;
                }
    if (Quindle::MaskView* mask = maskView.Get(); mask && area)
    {
        if (type == "play")
            mask->ShowAreaForPlay(*area);
        else
        {
            const engine::Vector2 extra = ExtraSize(type);
            mask->ShowArea(*area, 0, extra.x, extra.y);
        }
    }
    engine::Transform* finger = fingerTrans.Get();
    if (finger && area && fingerOnHighlightCenter)
    {
        // At a scale of 0.5 the finger stands 80 below the area's position for "goal", 50 for most
        // types and 0 for "bomb_exp".
        const float drop = type == "bomb_exp" ? 0 : type == "goal" ? 1.6f * FingerDrop : FingerDrop;
        finger->SetPosition(area->GetPosition() - engine::Vector3{0, drop * area->GetLossyScale().y, 0});
    }
    // The 5 s must stay longer than the 0.5 s of AllowClose: a close that comes too early is
    // dropped, and AutoClose does not try again.
    if (isAutoClose) StartRoutine(AutoClose());
    if (!closeAllowed) StartRoutine(AllowClose());
    if (onOpen) onOpen();
    if (finger)
        m_fingerTween = engine::DOScale(*finger, engine::Vector3{1.05f, 1.2f, 1}, 0.4f)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetTarget(*finger);
}

engine::Routine GuideTip::AutoClose()
{
    co_await engine::WaitForSeconds(AutoCloseSeconds);
    CloseGuide();
}

engine::Routine GuideTip::AllowClose()
{
    co_await engine::WaitForSeconds(CloseAllowedAfter);
    closeAllowed = true;
}

void GuideTip::CloseGuide()
{
    // A refused call is not remembered; the caller has to ask again. The second flag keeps onClose
    // from running twice.
    if (!closeAllowed || m_closed) return;
    m_closed = true;
    engine::Log::Info("Close Guide Tip");
    if (Quindle::MaskView* mask = maskView.Get()) mask->Close(maskCloseSlow);
    engine::Destroy(GetGameObject());
    // The callback is read from this object after Destroy, so this relies on the object living on
    // until the call returns.
    if (onClose) onClose();
}

void GuideTip::OnDestroy()
{
    // The finger's pulse is its own; it stops with the tip rather than run on an orphaned finger.
    m_fingerTween.Kill();
}

} // namespace Pombrel::Game::Common
