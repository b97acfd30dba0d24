// The infinite stack's notice and its form.
#include "game/meta/rewards/InfiniteStackDialog.h"

#include "engine/core/GameObject.h"
#include "game/localization/GameText.h"

namespace Quindle
{

// Fills the notice shared with the other boosts: the base sets up the form, then the duration is
// written over its text, while BuildLayout supplies the title, picture and colour.
void InfiniteStackDialog::OnInit(const framework::UserData& userData)
{
    PlatformBoxNotice::OnInit(userData);
    // The 1.5 is a literal here and is not read from the mode's timer.
    if (engine::ui::Text* t = text.Get()) t->SetText("1.5 " + GameText::Get(TextId{266}));
}

void InfiniteStackDialog::BuildLayout(engine::GameObject& root)
{
    BuildNotice(root, root.AddComponent<InfiniteStackDialog>(), "InfiniteStackDialog", TextId{58611},
                "infinite_stack", engine::Color::FromBytes(200, 150, 80));
}

} // namespace Quindle
