// The scratch card's screen and its layout.
#include "game/meta/minigames/ScratchCardUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/GameText.h"
#include "game/meta/debug/DebugTexts.h"
#include "game/world/boosts/forms/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void ScratchCardUI::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<ScratchCardUI> self(this);
    if (EraseProgress* p = progress.Get())
    {
        p->OnProgress.push_back(
            [self](float share)
            {
                if (ScratchCardUI* ui = self.Get(); ui && ui->shareText)
                    ui->shareText->SetText(std::to_string(static_cast<int>(std::floor(share * 100))) + "%");
            });
        p->OnFinished.push_back(
            [self](float)
            {
                ScratchCardUI* ui = self.Get();
                if (!ui) return;
                if (ScratchCard* c = ui->card.Get()) c->FillInstantly();
                if (ui->shareText) ui->shareText->SetText("100%");
            });
    }
}

void ScratchCardUI::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (ScratchCard* c = card.Get())
    {
        c->Reset();
        c->SetOperation(true);
    }
    if (EraseProgress* p = progress.Get()) p->ResetProgress();
    if (shareText) shareText->SetText("0%");
}

void ScratchCardUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (ScratchCard* c = card.Get()) c->SetOperation(false);
    BaseDialog::OnClose(isShutdown, userData);
}

void ScratchCardUI::OnClickClose()
{
    Close();
}

void ScratchCardUI::BuildLayout(GameObject& root)
{
    root.SetName("ScratchCardUI");
    auto& dialog = root.AddComponent<ScratchCardUI>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1000}, DebugTexts::ScratchCard);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &ScratchCardUI::OnClickClose);
    // The prize picture, and the covering over it.
    RoundedBox& frame = B::Box(panel, "Card", B::Centre, {0, 60}, {700, 500}, Color::FromBytes(255, 236, 190),
                               Color::FromBytes(250, 214, 150), 30);
    frame.raycastTarget = false;
    Glow(frame.GetGameObject(), {0, 0}, 380);
    Icon(frame.GetGameObject(), "Prize", "chest", B::Centre, {0, 0}, 300, Color::FromBytes(220, 140, 60));
    GameObject& cover = B::Child(frame.GetGameObject(), "Cover");
    B::Place(cover, B::Centre, {0, 0}, {660, 460});
    auto& surface = cover.AddComponent<ScratchSurface>();
    surface.raycastTarget = false;
    auto& card = cover.AddComponent<ScratchCard>();
    card.Surface = &surface;
    card.RenderTextureQuality = ScratchQuality::Medium;
    card.BrushSize = {90, 90};
    surface.card = &card;
    auto& progress = cover.AddComponent<EraseProgress>();
    progress.Card = &card;
    dialog.card = &card;
    dialog.progress = &progress;
    dialog.shareText = &B::Title(panel, "Share", LabelText::None(), 64, B::Bottom, {0, 120}, {400, 100});
}

} // namespace Quindle
