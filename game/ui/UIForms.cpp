// The start-up chain's view of the forms.
#include "game/ui/UIForms.h"

#include "engine/app/RunReport.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIFormMonitor.h"
#include "game/ui/UIFormSetup.h"
#include "game/ui/UIFormsReport.h"
#include "game/ui/forms/LaunchPage.h"

namespace Quindle
{

namespace
{
// Forwards the start-up chain's form calls to UIComponentExtend, on whichever manager UIServices
// holds at the moment of the call. The only state kept here is the id of the report section. That
// section's callback holds a pointer to the manager, which is why Uninstall has to run before the
// manager goes. The launch page queries look the page up afresh through Get each time.
int g_reportSection = 0;

LaunchPage* Page()
{
    return dynamic_cast<LaunchPage*>(UIForms::Get(UIFormType::LaunchUI));
}
} // namespace

bool UIForms::Install(framework::UIManager& ui, engine::render::RenderBackend* renderer)
{
    // The result of the load is not checked, so an atlas that cannot be read does not stop the
    // install.
    if (renderer && !UIAtlasSprites::IsLoaded()) UIAtlasSprites::LoadBuiltIn(*renderer);
    if (!UIFormSetup::Install(ui)) return false;
    UIFormMonitor::Instance().Init();
    // Drops the section of an earlier install first; otherwise its id would be overwritten and the
    // section could no longer be removed.
    Uninstall();
    g_reportSection = UIFormsReport::Register(ui);
    return true;
}

void UIForms::Uninstall()
{
    // An id of 0 stands for no section held, so a repeated call does nothing.
    if (g_reportSection) engine::RunReport::RemoveSection(g_reportSection);
    g_reportSection = 0;
}

std::optional<int> UIForms::Open(UIFormType form, framework::UserData userData)
{
    framework::UIManager* ui = UIServices::UI();
    if (!ui) return std::nullopt;
    return UIComponentExtend::OpenUIForm(*ui, form, std::move(userData), true);
}

void UIForms::Close(UIFormType form)
{
    if (framework::UIManager* ui = UIServices::UI()) UIComponentExtend::CloseUIForm(*ui, form);
}

void UIForms::CloseAll()
{
    if (framework::UIManager* ui = UIServices::UI()) UIComponentExtend::CloseAllUIForms(*ui);
}

bool UIForms::IsOpen(UIFormType form)
{
    framework::UIManager* ui = UIServices::UI();
    return ui && UIComponentExtend::HasUIForm(*ui, form);
}

UGuiForm* UIForms::Get(UIFormType form)
{
    framework::UIManager* ui = UIServices::UI();
    return ui ? UIComponentExtend::GetUIForm(*ui, form) : nullptr;
}

float UIForms::LaunchProgress()
{
    const LaunchPage* page = Page();
    return page ? page->Progress() : 0.0f;
}

bool UIForms::LaunchFinished()
{
    const LaunchPage* page = Page();
    return page && page->IsFinished();
}

} // namespace Quindle
