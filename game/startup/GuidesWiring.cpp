// The tutorials' joins.
#include "game/startup/GuidesWiring.h"

#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/world/GameManager.h"
#include "game/world/WorldMainForm.h"

namespace Quindle
{

void GuidesWiring::Join()
{
    NewUserGuideManager::Join();
    NewUserGuideManager::Wiring wiring;
    wiring.showCandyGameGuide = []
    {
        const GameManager* gm = GameManager::Instance();
        WorldMainForm* form = gm ? gm->mainform : nullptr;
        MainFormSlot* slot = form ? form->Slot(WorldMainForm::LevelButtonSlot) : nullptr;
        if (!slot) return;
        slot->Show(true);
        if (auto* button = slot->GetComponent<Pombrel::Game::Common::CandyGameButton>())
            button->ShowGuideHand();
    };
    NewUserGuideManager::Wire(std::move(wiring));
}

} // namespace Quindle
