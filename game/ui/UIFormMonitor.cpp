// The form monitor's listeners.
#include "game/ui/UIFormMonitor.h"

#include "game/core/Constant.h"
#include "game/core/EventManager.h"

namespace Quindle
{

// Subscribes one empty handler to the open event and one to the close event; both ignore their
// arguments and do nothing when a form opens or closes.
void UIFormMonitor::Init()
{
    EventManager::Instance().AddEventListener(Constant::Event::UGUIFormOpen,
                                              EventManager::EventDelegate([](const EventArgList&) {}));
    EventManager::Instance().AddEventListener(Constant::Event::UGUIFormClose,
                                              EventManager::EventDelegate([](const EventArgList&) {}));
}

} // namespace Quindle
