// The scratch card's screen (form 10104), reached from the developer panel: a card over a picture, rubbed
// away with the finger, with the share scratched; a hand shows where to rub until the player starts; when it
// is done the rest of the covering goes and the prize is ringed. It pays
// nothing: no flow of the game offers a scratch card.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/meta/minigames/ScratchCard.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class ScratchCardUI : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<ScratchCard> card;
    engine::Ref<EraseProgress> progress;
    engine::Ref<engine::ui::Text> shareText;
    engine::Ref<ScratchCell> prizeCell;
    engine::Ref<ScratchGuideHand> guideHand;
    engine::Ref<engine::Transform> handStart;

    void OnClickClose();

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
};

} // namespace Quindle
