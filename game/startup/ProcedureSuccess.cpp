// Entering and leaving the idle world: its forms, and the entry scene's splash on the first entry.
#include "game/startup/ProcedureSuccess.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/startup/SceneForms.h"
#include "game/world/level/GameManager.h"

namespace Quindle
{

void ProcedureSuccess::Clear()
{
    ProcedureBase::Clear();
    m_StartGame = false;
    isFirstIntoHall = true;
    m_subscribed = false;
}

void ProcedureSuccess::OnEnter(ProcedureOwner& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    Subscribe();
    SceneForms::Open(UIFormType::UIMainForm, this);
    SceneForms::Open(UIFormType::UIFloat);
    SceneForms::Open(UIFormType::UINormalGuide);
    // The world's controller, its cameras for the coordinate helpers and its forms are handed over here
    // once the idle world has its scene controller.
    if (isFirstIntoHall)
    {
        isFirstIntoHall = false;
        DestroyLaunchCanvas();
    }
}

void ProcedureSuccess::DestroyLaunchCanvas()
{
    framework::UIManager* ui = GameEntry::UI();
    engine::GameObject* root = ui ? ui->InstanceRoot() : nullptr;
    if (!root) return;
    if (engine::Transform* canvas = root->GetTransform().Find(LaunchCanvasName))
        if (engine::Engine* e = engine::Engine::Current()) e->DestroyLater(&canvas->GetGameObject());
}

void ProcedureSuccess::Subscribe()
{
    framework::EventManager* events = GameEntry::Event();
    if (!events || m_subscribed) return;
    events->Subscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                      {this, &ProcedureSuccess::OnOpenUIFormSuccess});
    m_subscribed = true;
}

void ProcedureSuccess::Unsubscribe()
{
    framework::EventManager* events = GameEntry::Event();
    if (!events || !m_subscribed) return;
    events->Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                        {this, &ProcedureSuccess::OnOpenUIFormSuccess});
    m_subscribed = false;
}

void ProcedureSuccess::OnOpenUIFormSuccess(const void*, const framework::GameEventArgs&)
{
    // The main and floating forms are handed to the world's controller here once it exists.
}

void ProcedureSuccess::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown)
{
    // The guide overlay drops its pointers first, once the guides exist.
    SceneForms::Close(UIFormType::UIMainForm);
    SceneForms::Close(UIFormType::UIFloat);
    SceneForms::Close(UIFormType::UINormalGuide);
    if (GameManager* world = GameManager::Instance()) world->ClearRes();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    Unsubscribe();
}

void ProcedureSuccess::OnDestroy(ProcedureOwner& procedureOwner)
{
    Unsubscribe();
    ProcedureBase::OnDestroy(procedureOwner);
}

} // namespace Quindle
