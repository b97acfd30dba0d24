// The testers' A/B panel of the debug dialog: a row per registered test with the group the player is in and
// one button per group; pressing a button forces that group (kept across starts), pressing it again stops
// forcing. Built only into debug builds: a normal build has no way to force a group.
#pragma once

#ifndef NDEBUG

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/ABTestManager.h"

namespace Quindle
{

class DebugABTestButton : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Debug/DebugABTestButton";
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::ui::Text> groupText;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Graphic> btnImage;
    int abtestIndex = 0;
    bool isSelected = false;

    // `call` hears the group and whether this button was selected before the click.
    void Init(int index, std::function<void(int, bool)> call);
    void SetSelected(bool selected);

private:
    std::function<void(int, bool)> m_call;
};

class DebugABTestGroup : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Debug/DebugABTestGroup";
    static void BuildTemplate(engine::GameObject& root);

    std::string debugABTestButtonTemplate = DebugABTestButton::TemplatePath;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::Transform> contentRoot;
    const ABTestManager::ABData* abData = nullptr;
    std::string key;
    std::vector<engine::Ref<DebugABTestButton>> debugABTestButtons;

    void Init(const std::string& diversion, const ABTestManager::ABData& data);
    void OnClickExp(int index, bool wasSelected);
};

class DebugABTestPanel : public engine::Component
{
public:
    std::string debugABTestGroupTemplate = DebugABTestGroup::TemplatePath;
    engine::Ref<engine::Transform> contentRoot;
    std::vector<engine::Ref<DebugABTestGroup>> debugABTestGroups;

    // Builds the rows anew (the debug dialog calls it on each opening), then hides the panel.
    void Init();
    // Registers the row and button templates.
    static void RegisterTemplates();
};

} // namespace Quindle

#endif
