// The form base: canvas and depth, fades, announcements, owned listeners, inner forms and the mutex queue.
#include "game/ui/UGuiForm.h"

#include <charconv>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/UIServices.h"
#include "game/ui/InnerForm.h"
#include "game/ui/InnerFormLoader.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIDepth.h"
#include "game/ui/UIEffectDepth.h"
#include "game/ui/UIExtension.h"
#include "game/ui/effects/RewardFlights.h"

namespace Quindle
{

// Runs a form through its life: OnInit caches the canvas, canvas group and inner forms, OnOpen
// makes it visible and announces it, and OnClose drops its listeners, announces the closing and
// may let a waiting form open. Inner forms get init, open, close and recycle calls from the form
// that holds them. Close either goes straight to the UI manager or runs a fade routine that ends
// there. Sorting orders are rebuilt in OnDepthChanged from the order saved in OnInit, so OnInit
// has to come first.
std::string UGuiForm::s_MainFont;

int UGuiForm::FormIdOfAssetName(std::string_view assetName)
{
    // In "UI/Shop#12.prefab" the digits lie between the hash and the dot, giving 12. A dot before
    // the hash, as in "v1.2/Shop#12", belongs to the path, so the digits then run to the end of
    // the name.
    const std::size_t hash = assetName.rfind('#');
    if (hash == std::string_view::npos) return 0;
    std::size_t dot = assetName.rfind('.');
    if (dot == std::string_view::npos || dot < hash) dot = assetName.size();
    const std::string_view digits = assetName.substr(hash + 1, dot - hash - 1);
    int id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The digits must be used up completely: "12a", an empty run and a number too large for an int
    // all give 0.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return id;
}

int UGuiForm::UIType()
{
    // 0 doubles as "not parsed yet", so a name without a valid id is parsed again on each call.
    if (m_formType == 0) m_formType = FormIdOfAssetName(UIFormAssetName());
    return m_formType;
}

int UGuiForm::Depth() const
{
    const engine::ui::Canvas* canvas = m_CachedCanvas.Get();
    return canvas ? canvas->sortingOrder : 0;
}

void UGuiForm::Close(bool ignoreFade)
{
    // Ends a fade already under way, so calling Close twice does not leave two routines closing
    // the same form.
    StopAllRoutines();
    if (ignoreFade)
    {
        if (framework::UIManager* ui = UIServices::UI()) UIComponentExtend::CloseUIForm(*ui, *this);
        return;
    }
    StartRoutine(FadeClose());
}

engine::Routine UGuiForm::FadeClose()
{
    // The form may be destroyed while the fade is awaited; this reference tells so before any
    // member is touched again.
    const engine::Ref<UGuiForm> self(this);
    // Bound first: g++ 12 destroys objects made inside a co_await operand twice.
    engine::Routine fade = UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
    co_await std::move(fade);
    if (!self) co_return;
    // At once, from here: a dialog's own animated Close must not run on top of the fade.
    if (framework::UIManager* ui = UIServices::UI()) UIComponentExtend::CloseUIForm(*ui, *this);
}

void UGuiForm::OpenUIForm(UIFormType formType)
{
    if (framework::UIManager* ui = UIServices::UI()) UIComponentExtend::OpenUIForm(*ui, formType, {}, true);
}

void UGuiForm::PlayUISound(int uiSoundId)
{
    if (const auto& play = UIServices::Get().playUISound) play(uiSoundId);
}

void UGuiForm::SetMainFont(const std::string& mainFont)
{
    if (mainFont.empty()) return;
    // The error code overload reports a file system failure as "not found" here instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::exists(engine::ui::FontLibrary::PathOf(mainFont), ec))
    {
        engine::Log::Warning("Main font '" + mainFont + "' is missing; the texts keep their fonts.");
        return;
    }
    s_MainFont = mainFont;
    // A text drawn with the font once loads it now rather than in the middle of a frame later.
    engine::GameObject* warm = engine::ui::CreateUIObject("Main Font");
    auto& text = warm->AddComponent<engine::ui::Text>();
    text.font = mainFont;
    engine::ui::FontLibrary::Get(mainFont, text.fontSize);
    engine::Destroy(warm);
}

const std::string& UGuiForm::MainFont()
{
    return s_MainFont;
}

void UGuiForm::AddEventListener(int eventId, EventManager::EventDelegate func, const std::string& key)
{
    if (!eventHash) eventHash = std::make_unique<std::map<std::string, Listener>>();
    const std::string name = std::to_string(eventId) + "_" + key;
    // The old listener must go before the map entry is overwritten, because the entry holds the
    // delegate needed to take it off the bus.
    RemoveEventListener(eventId, key);
    (*eventHash)[name] = Listener{eventId, func};
    EventManager::Instance().AddUIEventListener(engine::Ref<engine::Object>(this), eventId, std::move(func));
}

void UGuiForm::RemoveEventListener(int eventId, const std::string& key)
{
    if (!eventHash) return;
    const auto it = eventHash->find(std::to_string(eventId) + "_" + key);
    if (it == eventHash->end()) return;
    EventManager::Instance().RemoveUIEventListener(engine::Ref<engine::Object>(this), eventId,
                                                   it->second.func);
    // Erased last, since the call above still reads the delegate from this entry.
    eventHash->erase(it);
}

void UGuiForm::RemoveAllEventListeners()
{
    if (!eventHash) return;
    for (const auto& [name, listener] : *eventHash)
        EventManager::Instance().RemoveUIEventListener(engine::Ref<engine::Object>(this), listener.eventId,
                                                       listener.func);
    eventHash->clear();
}

void UGuiForm::OnInit(const framework::UserData& userData)
{
    framework::UIFormLogic::OnInit(userData);
    auto& canvas = GetGameObject().GetOrAddComponent<engine::ui::Canvas>();
    canvas.overrideSorting = true;
    m_CachedCanvas = &canvas;
    // The template's own order, read before OnDepthChanged overwrites it; it is added to each
    // later order.
    m_OriginalDepth = canvas.sortingOrder;
    m_CanvasGroup = &GetGameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&GetTransform()))
    {
        // Anchors at opposite corners with no offset and no size difference make the rect follow
        // its parent's size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
        m_rect = rect;
    }
    // Raycasts reach every canvas through the event system; a form needs no raycaster of its own.
    m_InnerForm.clear();
    for (InnerFormLoader* loader : GetGameObject().GetComponentsInChildren<InnerFormLoader>())
    {
        // A disabled loader is passed over, so its inner form gets none of the later calls from
        // this form either.
        if (!loader->IsEnabled()) continue;
        if (InnerForm* inner = loader->GetInnerForm())
        {
            inner->OnInit(userData);
            m_InnerForm.emplace_back(inner);
        }
    }
}

void UGuiForm::OnRecycle()
{
    framework::UIFormLogic::OnRecycle();
    for (auto& inner : m_InnerForm)
        if (inner) inner->OnRecycle();
}

void UGuiForm::OnOpen(const framework::UserData& userData)
{
    framework::UIFormLogic::OnOpen(userData);
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1;
    // A fade still running from an earlier Close would otherwise go on to close the form that has
    // just opened.
    StopAllRoutines();
    EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormOpen, {EventArg(UIType())});
    for (auto& inner : m_InnerForm)
        if (inner) inner->OnOpen(userData);
}

void UGuiForm::OnClose(bool isShutdown, const framework::UserData& userData)
{
    framework::UIFormLogic::OnClose(isShutdown, userData);
    // Done before the closing event goes out, so listeners this form owns are off the bus by then.
    RemoveAllEventListeners();
    EventManager::Instance().NotifyEvent(Constant::Event::UGUIFormClose, {EventArg(UIType())});
    // With no exclusive form left shown, the oldest waiting form opens, once the icons of a reward claimed
    // here have landed (they never fly over the next dialog). Nothing opens while the whole UI shuts down.
    framework::UIManager* ui = UIServices::UI();
    if (ui && !isShutdown && !ui->CacheUIInfo().Empty() && !UIComponentExtend::HasMutexUI(*ui))
        RewardFlights::WhenLanded(
            []
            {
                framework::UIManager* now = UIServices::UI();
                // Checked again because the landing may come later: by then another exclusive form
                // may be shown or the queue may be empty. The lambda captures nothing, so it does
                // not depend on the closed form still existing.
                if (!now || now->CacheUIInfo().Empty() || UIComponentExtend::HasMutexUI(*now)) return;
                if (auto next = now->CacheUIInfo().TakeFront())
                    UIComponentExtend::OpenUIForm(*now, next->uiType, std::move(next->userData), false);
            },
            true);
    // The inner forms close with the form whichever way the queue went.
    for (auto& inner : m_InnerForm)
        if (inner) inner->OnClose(userData);
}

void UGuiForm::OnResume()
{
    framework::UIFormLogic::OnResume();
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1;
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    engine::ui::Canvas* own = m_CachedCanvas.Get();
    // Read before the loop below, which also rewrites the form's own canvas; nested canvases are
    // measured against this value.
    const int oldOrder = own ? own->sortingOrder : 0;
    framework::UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Group depth 2, place 3 and original order 5 give 20305. A nested canvas that stood 2 above
    // the form's old order lands on 20307. The 10000 has to match the factor in UGuiGroupHelper,
    // or forms drift away from their group's canvas.
    const int target = uiGroupDepth * 10000 + depthInUIGroup * DepthFactor + m_OriginalDepth;
    m_CachedCanvasContainer = GetGameObject().GetComponentsInChildren<engine::ui::Canvas>(true);
    for (engine::ui::Canvas* canvas : m_CachedCanvasContainer)
        canvas->sortingOrder = target + (canvas->sortingOrder - oldOrder);
    for (UIDepth* depth : GetGameObject().GetComponentsInChildren<UIDepth>())
        if (depth->IsEnabled()) depth->Refresh();
    for (UIEffectDepth* depth : GetGameObject().GetComponentsInChildren<UIEffectDepth>())
        if (depth->IsEnabled()) depth->Refresh();
    // These are raw pointers, valid for this pass only, so none are kept.
    m_CachedCanvasContainer.clear();
}

} // namespace Quindle
