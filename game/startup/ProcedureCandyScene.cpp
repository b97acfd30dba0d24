// Entering and leaving a match-3 level.
#include "game/startup/ProcedureCandyScene.h"

#include <utility>

#include "framework/event/EventManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/ui/UIFormEvents.h"
#include "game/core/GameEntry.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/SceneForms.h"

namespace Quindle
{

// Runs the stay in a match-3 level: entering closes the main form and listens for opened forms,
// and leaving stops listening. `m_subscribed` keeps the two calls paired, so either may be
// repeated. Clear only resets the fields and does not unsubscribe, so OnLeave or OnDestroy has to
// run before it.
void ProcedureCandyScene::Clear()
{
    ProcedureBase::Clear();
    m_StartGame = false;
    m_subscribed = false;
    m_firstEntry = true;
}

void ProcedureCandyScene::OnEnter(ProcedureOwner& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    Subscribe();
    SceneForms::Close(UIFormType::UIMainForm);
    // A start straight into a level never passes the idle world, which otherwise takes the splash away.
    if (std::exchange(m_firstEntry, false))
        if (framework::ProcedureManager* procedures = GameEntry::Procedure())
            if (const auto* world = procedures->GetProcedure<ProcedureSuccess>();
                world && world->IsFirstIntoHall())
                ProcedureSuccess::DestroyLaunchCanvas();
    // The banner advert is hidden here once the ads manager exists.
}

void ProcedureCandyScene::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown)
{
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    Unsubscribe();
}

void ProcedureCandyScene::OnDestroy(ProcedureOwner& procedureOwner)
{
    // Covers a procedure destroyed without being left; after a normal leave the flag makes this
    // call do nothing.
    Unsubscribe();
    ProcedureBase::OnDestroy(procedureOwner);
}

void ProcedureCandyScene::Subscribe()
{
    framework::EventManager* events = GameEntry::Event();
    // Without an event manager the flag stays false, so the next entry tries again.
    if (!events || m_subscribed) return;
    events->Subscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                      {this, &ProcedureCandyScene::OnOpenUIFormSuccess});
    m_subscribed = true;
}

void ProcedureCandyScene::Unsubscribe()
{
    framework::EventManager* events = GameEntry::Event();
    if (!events || !m_subscribed) return;
    // The handler is bound to this object, so it has to be taken off while the object is still in
    // use.
    events->Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                        {this, &ProcedureCandyScene::OnOpenUIFormSuccess});
    m_subscribed = false;
}

} // namespace Quindle
