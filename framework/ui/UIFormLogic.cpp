// The default steps of a form's life cycle.
#include "framework/ui/UIFormLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework
{

// Gives a form its default open, close, pause and resume steps, all through SetVisible, which acts
// only while the form is available and only on a real change.
void UIFormLogic::SetVisible(bool visible)
{
    if (!m_available)
    {
        engine::Log::Warning("UI form '" + m_assetName + "' is not available; its visibility stays.");
        return;
    }
    if (m_visible == visible) return;
    m_visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::OnOpen(const UserData&)
{
    m_available = true;
    // With the flag reset, SetVisible(true) sees a change and activates the object even if the
    // flag was left true.
    m_visible = false;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool, const UserData&)
{
    // Hide first: once m_available is false, SetVisible would only log a warning.
    SetVisible(false);
    m_available = false;
}

void UIFormLogic::OnPause()
{
    SetVisible(false);
}

void UIFormLogic::OnResume()
{
    SetVisible(true);
}

void UIFormLogic::OnDepthChanged(int, int depthInUIGroup)
{
    m_depthInUIGroup = depthInUIGroup;
}

void UIFormLogic::InternalSetVisible(bool visible)
{
    GetGameObject().SetActive(visible);
}

} // namespace framework
