// Ordering, covering and pausing of the forms in a group.
#include "framework/ui/UIGroup.h"

#include <algorithm>

namespace framework
{

// Keeps the stack of open forms in one group and tells each form when its place, cover or pause
// state changes. Adding, removing and reordering touch only m_forms; Refresh then compares the new
// order with the state recorded in each Info and calls a form back only for differences, so it has
// to run after such a change. The callbacks may change the stack themselves, which is why Refresh
// and Update walk a snapshot of references.
UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase* helper)
    : m_name(std::move(name)), m_depth(depth), m_helper(helper)
{
    if (helper) helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth)
{
    if (depth == m_depth) return;
    m_depth = depth;
    if (UIGroupHelperBase* helper = m_helper.Get()) helper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause)
{
    if (pause == m_pause) return;
    m_pause = pause;
    Refresh();
}

UIFormLogic* UIGroup::CurrentUIForm() const
{
    for (const Info& info : m_forms)
        if (UIFormLogic* form = info.form.Get()) return form;
    return nullptr;
}

UIFormLogic* UIGroup::GetUIForm(int serialId) const
{
    for (const Info& info : m_forms)
        if (UIFormLogic* form = info.form.Get(); form && form->SerialId() == serialId) return form;
    return nullptr;
}

UIFormLogic* UIGroup::GetUIForm(const std::string& uiFormAssetName) const
{
    for (const Info& info : m_forms)
        if (UIFormLogic* form = info.form.Get(); form && form->UIFormAssetName() == uiFormAssetName)
            return form;
    return nullptr;
}

std::vector<UIFormLogic*> UIGroup::GetUIForms(const std::string& uiFormAssetName) const
{
    std::vector<UIFormLogic*> out;
    for (const Info& info : m_forms)
        if (UIFormLogic* form = info.form.Get(); form && form->UIFormAssetName() == uiFormAssetName)
            out.push_back(form);
    return out;
}

std::vector<UIFormLogic*> UIGroup::GetAllUIForms() const
{
    std::vector<UIFormLogic*> out;
    for (const Info& info : m_forms)
        if (UIFormLogic* form = info.form.Get()) out.push_back(form);
    return out;
}

UIGroup::Info* UIGroup::Find(const UIFormLogic& form)
{
    for (Info& info : m_forms)
        if (info.form.Get() == &form) return &info;
    return nullptr;
}

void UIGroup::AddUIForm(UIFormLogic& form)
{
    Info info;
    info.form = &form;
    // The new entry goes on top with depthInGroup 0; places start at 1, so the next Refresh is
    // sure to report one.
    m_forms.insert(m_forms.begin(), std::move(info));
}

void UIGroup::RemoveUIForm(UIFormLogic& form)
{
    std::erase_if(m_forms, [&](const Info& info) { return info.form.Get() == &form || !info.form; });
}

void UIGroup::RefocusUIForm(UIFormLogic& form)
{
    auto it = std::find_if(m_forms.begin(), m_forms.end(),
                           [&](const Info& info) { return info.form.Get() == &form; });
    if (it == m_forms.end()) return;
    // Moves one entry to the front and shifts those above it down: [A, B, C] with C refocused
    // becomes [C, A, B]. Its paused and covered flags move along, so Refresh can still resume and
    // reveal it.
    std::rotate(m_forms.begin(), it, it + 1);
}

void UIGroup::SendUIFormToBack(UIFormLogic& form)
{
    auto it = std::find_if(m_forms.begin(), m_forms.end(),
                           [&](const Info& info) { return info.form.Get() == &form; });
    if (it == m_forms.end()) return;
    // [A, B, C] with A sent back becomes [B, C, A].
    std::rotate(it, it + 1, m_forms.end());
}

void UIGroup::Refresh()
{
    // Forms whose objects were destroyed elsewhere hold no place.
    std::erase_if(m_forms, [](const Info& info) { return !info.form; });
    // A callback may open or close forms; walk a snapshot and look each form up again.
    std::vector<engine::Ref<UIFormLogic>> order;
    order.reserve(m_forms.size());
    for (const Info& info : m_forms)
        order.push_back(info.form);

    // Take [A, B, C] where only B pauses covered forms: A gets place 3 and is uncovered, B gets
    // place 2 and is covered, C gets place 1 and is both covered and paused. In a paused group the
    // walk starts with pause set, so even the top form is covered and paused.
    bool pause = m_pause;
    bool cover = false;
    int depth = static_cast<int>(order.size());
    for (const auto& ref : order)
    {
        UIFormLogic* form = ref.Get();
        const int place = depth--;
        Info* info = form ? Find(*form) : nullptr;
        if (!info) continue;
        if (info->groupDepth != m_depth || info->depthInGroup != place)
        {
            info->groupDepth = m_depth;
            info->depthInGroup = place;
            form->OnDepthChanged(m_depth, place);
            // The callback may have changed m_forms, which can move or drop the entry, so the old
            // pointer is not used again before a new Find.
            if (!(info = Find(*form))) continue;
        }
        if (pause)
        {
            if (!info->covered)
            {
                info->covered = true;
                form->OnCover();
                if (!(info = Find(*form))) continue;
            }
            if (!info->paused)
            {
                // The flag is set before the callback, so a Refresh run from inside it does not
                // pause the form twice.
                info->paused = true;
                form->OnPause();
            }
            continue;
        }
        if (info->paused)
        {
            info->paused = false;
            form->OnResume();
            if (!(info = Find(*form))) continue;
        }
        // Takes effect from the next form down; the form that asks for the pause is not paused by
        // it.
        if (form->PauseCoveredUIForm()) pause = true;
        if (cover)
        {
            if (!info->covered)
            {
                info->covered = true;
                form->OnCover();
            }
        }
        else
        {
            if (info->covered)
            {
                info->covered = false;
                form->OnReveal();
            }
            cover = true;
        }
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds)
{
    std::vector<engine::Ref<UIFormLogic>> order;
    order.reserve(m_forms.size());
    for (const Info& info : m_forms)
        if (!info.paused) order.push_back(info.form);
    // A form closed or destroyed by an earlier update in this pass is skipped.
    for (const auto& ref : order)
        if (UIFormLogic* form = ref.Get(); form && form->Available())
            form->OnUpdate(elapseSeconds, realElapseSeconds);
}

} // namespace framework
