// A named layer of forms at one depth: the forms open in it, topmost first, and who covers or pauses whom.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/UserData.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroupHelperBase.h"

namespace framework
{

class UIGroup
{
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase* helper);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;

    const std::string& Name() const { return m_name; }
    int Depth() const { return m_depth; }
    // Tells the helper and gives every form its new place.
    void SetDepth(int depth);
    // A paused group pauses every form in it.
    bool Pause() const { return m_pause; }
    void SetPause(bool pause);
    UIGroupHelperBase* Helper() const { return m_helper.Get(); }

    int UIFormCount() const { return static_cast<int>(m_forms.size()); }
    // The topmost form, or null.
    UIFormLogic* CurrentUIForm() const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIFormLogic* GetUIForm(int serialId) const;
    // The topmost form made from the asset, or null.
    UIFormLogic* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<UIFormLogic*> GetUIForms(const std::string& uiFormAssetName) const;
    // Topmost first.
    std::vector<UIFormLogic*> GetAllUIForms() const;

private:
    friend class UIManager;

    struct Info
    {
        engine::Ref<UIFormLogic> form;
        bool paused = false;
        bool covered = false;
        int groupDepth = 0;
        int depthInGroup = 0; // 0: not placed yet
    };

    void AddUIForm(UIFormLogic& form);
    void RemoveUIForm(UIFormLogic& form);
    void RefocusUIForm(UIFormLogic& form);
    void SendUIFormToBack(UIFormLogic& form);
    // Gives each form its place, covers and pauses the ones below a form that pauses covered forms, and
    // reveals and resumes the others.
    void Refresh();
    void Update(float elapseSeconds, float realElapseSeconds);
    Info* Find(const UIFormLogic& form);

    std::string m_name;
    int m_depth;
    bool m_pause = false;
    engine::Ref<UIGroupHelperBase> m_helper;
    std::vector<Info> m_forms; // index 0 is the topmost form
};

} // namespace framework
