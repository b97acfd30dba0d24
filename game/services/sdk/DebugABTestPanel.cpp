// The testers' A/B panel.
#include "game/services/sdk/DebugABTestPanel.h"

#ifndef NDEBUG

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/core/CUtilityMono.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

void DebugABTestButton::BuildTemplate(GameObject& root)
{
    auto& button = root.AddComponent<DebugABTestButton>();
    engine::ui::RectOf(root).SetSizeDelta({200, 80});
    RoundedBox& face = root.AddComponent<RoundedBox>();
    face.radius = 16;
    face.borderWidth = 3;
    face.borderColor = FormStyle::Ink;
    // The same box is the button's click target and the image that SetSelected recolours.
    button.btnImage = &face;
    button.btn = &root.AddComponent<engine::ui::Button>();
    button.btn->targetGraphic = &face;
    button.groupText = &B::Label(root, "Label", LabelText::None(), 30, FormStyle::Ink,
                                 TextAnchor::MiddleCenter, B::Centre, {0, 0}, {190, 80});
}

void DebugABTestButton::Init(int index, std::function<void(int, bool)> call)
{
    // Index 0 is the control group and gets its own label; index 2 gets the experiment label with
    // the number 2.
    abtestIndex = index;
    m_call = std::move(call);
    // The testers read these labels in the team's own language.
    if (groupText) groupText->text = index == 0 ? std::string("对照组") : engine::Format("实验组{0}", index);
    if (btn)
    {
        // Old listeners are dropped first, so calling Init again doesn't make one click report
        // twice.
        btn->onClick.RemoveAllListeners();
        const engine::Ref<DebugABTestButton> self(this);
        btn->onClick.AddListener(
            [self]
            {
                if (self && self->m_call) self->m_call(self->abtestIndex, self->isSelected);
            });
    }
    // A button starts unselected; the row marks the forced one after this call.
    SetSelected(false);
}

void DebugABTestButton::SetSelected(bool selected)
{
    isSelected = selected;
    if (btnImage) btnImage->color = selected ? engine::Color(1, 0.92f, 0.016f, 1) : engine::Color::white();
}

void DebugABTestGroup::BuildTemplate(GameObject& root)
{
    auto& group = root.AddComponent<DebugABTestGroup>();
    engine::ui::RectOf(root).SetSizeDelta({1000, 200});
    group.titleText = &B::Label(root, "Title", LabelText::None(), 34, FormStyle::Ink, TextAnchor::MiddleLeft,
                                B::Top, {0, -10}, {980, 60}, true);
    GameObject& content = B::Child(root, "Content");
    B::Place(content, B::Top, {0, -80}, {980, 100});
    auto& row = content.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 12;
    // The row's Init places its buttons under this child, where the layout group spaces them.
    group.contentRoot = &content.GetTransform();
}

void DebugABTestGroup::Init(const std::string& diversion, const ABTestManager::ABData& data)
{
    key = diversion;
    // The address is kept, not a copy, so the test data must outlive the row.
    abData = &data;
    if (titleText)
        titleText->text =
            engine::Format("{0}(实验命中：{1})", data.name, ABTestManager::GetValue(key, false));
    const int forced = ABTestManager::GetDebugABTEST(key);
    debugABTestButtons.clear();
    const engine::Ref<DebugABTestGroup> self(this);
    // The bound is inclusive because index 0 is the control group: an expGroupCount of 2 makes
    // three buttons, 0, 1 and 2.
    for (int index = 0; index <= data.expGroupCount; ++index)
    {
        engine::GameObject* go = engine::Instantiate(debugABTestButtonTemplate, contentRoot.Get());
        auto* button = go ? go->GetComponent<DebugABTestButton>() : nullptr;
        if (!button) continue;
        button->Init(index,
                     [self](int i, bool wasSelected)
                     {
                         if (self) self->OnClickExp(i, wasSelected);
                     });
        // Must follow the button's Init, which clears the selection. If the forced value matches
        // no index, no button is lit.
        button->SetSelected(index == forced);
        debugABTestButtons.emplace_back(button);
    }
}

void DebugABTestGroup::OnClickExp(int index, bool wasSelected)
{
    // Pressing unlit button 1 lights it, unlights the others and forces 1. Pressing it again finds
    // wasSelected true, so all go unlit and -1 is stored, which ends the forcing.
    int forced = -1;
    for (const auto& button : debugABTestButtons)
        if (button) button->SetSelected(!wasSelected && button->abtestIndex == index);
    if (!wasSelected) forced = index;
    ABTestManager::SetDebugABTEST(key, forced);
}

// Must run before the panel or a row is initialised, since both instantiate by these template
// paths.
void DebugABTestPanel::RegisterTemplates()
{
    engine::ui::RegisterUITemplate(DebugABTestGroup::TemplatePath,
                                   [](GameObject& root)
                                   {
                                       root.SetLayer(5);
                                       DebugABTestGroup::BuildTemplate(root);
                                   });
    engine::ui::RegisterUITemplate(DebugABTestButton::TemplatePath,
                                   [](GameObject& root)
                                   {
                                       root.SetLayer(5);
                                       DebugABTestButton::BuildTemplate(root);
                                   });
}

void DebugABTestPanel::Init()
{
    // Rows from an earlier opening are destroyed first, because the loop below appends a new row
    // per test.
    CUtility::Mono::DestoryCollectionMono(debugABTestGroups);
    for (const ABTestManager::ABData* data : ABTestManager::Tests())
    {
        engine::GameObject* go = engine::Instantiate(debugABTestGroupTemplate, contentRoot.Get());
        auto* row = go ? go->GetComponent<DebugABTestGroup>() : nullptr;
        // A template that can't be instantiated, or lacks the row component, costs its own row and
        // the rest are still built.
        if (!row) continue;
        // The row keeps a pointer to this entry, so the entries behind Tests() must stay in place
        // while the panel has rows.
        row->Init(data->diversion, *data);
        debugABTestGroups.emplace_back(row);
    }
    GetGameObject().SetActive(false);
}

} // namespace Quindle

#endif
