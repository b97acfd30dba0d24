// Base of the behaviour of a UI form: the component on a form's root object that the UI manager drives.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/core/UserData.h"

namespace framework
{

class UIManager;
class UIGroup;

// The manager calls, in this order: OnInit once per instance (when it is first made from its template);
// on each opening OnOpen, then OnDepthChanged whenever the form's place changes; OnCover/OnReveal and
// OnPause/OnResume as forms above it come and go; OnRefocus when it is brought to the top again;
// OnUpdate every frame while it is open and not paused; OnClose on closing; OnRecycle when the closed
// instance goes back to the instance pool. Derived forms call the base step first.
class UIFormLogic : public engine::Component
{
public:
    int SerialId() const { return m_serialId; }
    const std::string& UIFormAssetName() const { return m_assetName; }
    // The group the form is open in; null while it is closed.
    UIGroup* GetUIGroup() const { return m_group; }
    int DepthInUIGroup() const { return m_depthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_pauseCoveredUIForm; }
    // Open: between OnOpen and OnClose.
    bool Available() const { return m_available; }
    bool Visible() const { return m_available && m_visible; }
    // Shows or hides an open form; ignored (with a warning) while it is closed.
    void SetVisible(bool visible);

protected:
    virtual void OnInit(const UserData& /*userData*/) {}
    virtual void OnRecycle() {}
    // The default makes the form available and visible.
    virtual void OnOpen(const UserData& userData);
    // The default hides the form and makes it unavailable.
    virtual void OnClose(bool isShutdown, const UserData& userData);
    // The default hides a paused form and shows it again when it resumes.
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const UserData& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // The default records the new place; `depthInUIGroup` counts from 1 at the bottom of the group.
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
    // What showing and hiding does: the default (de)activates the form's object.
    virtual void InternalSetVisible(bool visible);

private:
    friend class UIManager;
    friend class UIGroup;

    int m_serialId = 0;
    std::string m_assetName;
    UIGroup* m_group = nullptr;
    int m_depthInUIGroup = 0;
    bool m_pauseCoveredUIForm = false;
    bool m_available = false;
    bool m_visible = false;
};

} // namespace framework
