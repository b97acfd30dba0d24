// Base of every screen, popup and overlay of the game: a form opened by its form id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIFormLogic.h"
#include "game/core/EventManager.h"
#include "game/core/UIFormType.h"

namespace Quindle
{

class InnerForm;

// Every form has its own overriding canvas, ordered group depth x 10000 + place in the group x 100 + the
// order its template gave the canvas; a canvas group whose alpha fades the whole form; and a rect that
// covers its group. It announces its opening (300) and closing (301) with its form id, and owns the
// listeners it adds to the event bus: they go when it closes.
class UGuiForm : public framework::UIFormLogic
{
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;

    engine::ui::RectTransform* Rect() const { return m_rect.Get(); }
    // The form id: the number between the last "#" and the last "." of the asset path it was opened with.
    int UIType();
    int OriginalDepth() const { return m_OriginalDepth; }
    // The current sorting order of the form's canvas.
    int Depth() const;
    engine::ui::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.Get(); }
    const std::vector<engine::Ref<InnerForm>>& InnerForms() const { return m_InnerForm; }

    // Closes at once.
    virtual void Close() { Close(true); }
    // Stops the form's routines; closes at once, or fades the form out over 0.3 s and then closes it.
    void Close(bool ignoreFade);
    // Opens another form by id, queued behind a mutually exclusive form.
    void OpenUIForm(UIFormType formType);
    void PlayUISound(int uiSoundId);

    // The font of the game's texts; a font that cannot be found is ignored.
    static void SetMainFont(const std::string& mainFont);
    static const std::string& MainFont();

    // A listener of the event bus owned by this form, under a key of its own; a second one under the same
    // event id and key replaces the first.
    void AddEventListener(int eventId, EventManager::EventDelegate func, const std::string& key);
    void RemoveEventListener(int eventId, const std::string& key);

    // "…/UILaunchPage#10003.prefab" gives 10003; anything that does not parse gives 0.
    static int FormIdOfAssetName(std::string_view assetName);

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnRecycle() override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    struct Listener
    {
        int eventId;
        EventManager::EventDelegate func;
    };

    engine::Routine FadeClose();
    void RemoveAllEventListeners();

    int m_formType = 0;
    static std::string s_MainFont;
    engine::Ref<engine::ui::Canvas> m_CachedCanvas;
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
    std::vector<engine::ui::Canvas*> m_CachedCanvasContainer;
    std::vector<engine::Ref<InnerForm>> m_InnerForm;
    engine::Ref<engine::ui::RectTransform> m_rect;
    int m_OriginalDepth = 0;
    std::unique_ptr<std::map<std::string, Listener>> eventHash;
};

} // namespace Quindle
