// The scratch card's screen and its layout.
#include "game/meta/minigames/ScratchCardUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/GameText.h"
#include "game/meta/minigames/MiniGameTexts.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Runs one round of the scratch game each time the dialog opens, and builds its tree. BuildLayout
// creates the card, its measurement, the prize cell and the guide hand and stores them in the
// dialog. OnInit then hangs two handlers on the measurement: one turns the share into text and
// hides the hand, the other uncovers what is left and rings the prize. OnOpen starts a fresh round
// and OnClose switches the card off. The handlers hold a Ref instead of a bare pointer, so a
// report that arrives after the dialog is gone does nothing.
void ScratchCardUI::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<ScratchCardUI> self(this);
    if (EraseProgress* p = progress.Get())
    {
        p->OnProgress.push_back(
            [self](float share)
            {
                ScratchCardUI* ui = self.Get();
                if (!ui) return;
                if (ScratchGuideHand* hand = ui->guideHand.Get()) hand->Hide();
                // Rounded down, so a share of 0.968 reads 96% and the text does not run ahead of
                // the player.
                if (ui->shareText)
                    ui->shareText->SetText(std::to_string(static_cast<int>(std::floor(share * 100))) + "%");
            });
        p->OnFinished.push_back(
            [self](float)
            {
                ScratchCardUI* ui = self.Get();
                if (!ui) return;
                // The measurement calls a card done from a share of 0.97, so up to 3% of the
                // covering can still be there; it goes here, which makes the 100% below true.
                if (ScratchCard* c = ui->card.Get()) c->FillInstantly();
                if (ScratchCell* cell = ui->prizeCell.Get()) cell->FadeOut();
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
    // Lowers only the finished flag, so that this round can report its end again; the last
    // measured share stays in the measurement, which is why the text is set to 0% by hand.
    if (EraseProgress* p = progress.Get()) p->ResetProgress();
    if (shareText) shareText->SetText("0%");
    // The icon gets its own picture back: the call is there to mark this cell as the chosen one,
    // the one FadeOut highlights.
    if (ScratchCell* cell = prizeCell.Get())
        if (engine::ui::Image* icon = cell->icon.Get()) cell->SetInfo(icon->sprite, true);
    if (ScratchGuideHand* hand = guideHand.Get(); hand && handStart) hand->Show(*handStart);
}

void ScratchCardUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // Input goes off and the hand's endless walk ends before the base class closes the dialog.
    if (ScratchCard* c = card.Get()) c->SetOperation(false);
    if (ScratchGuideHand* hand = guideHand.Get()) hand->Hide();
    BaseDialog::OnClose(isShutdown, userData);
}

void ScratchCardUI::OnClickClose()
{
    Close();
}

// Order matters here: the prize cell is made before the cover so that the cover lies over it, and
// the manager's fields are filled before SetUp reads them.
void ScratchCardUI::BuildLayout(GameObject& root)
{
    root.SetName("ScratchCardUI");
    auto& dialog = root.AddComponent<ScratchCardUI>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1000}, MiniGameTexts::ScratchCard);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &ScratchCardUI::OnClickClose);
    // The prize picture, and the covering over it.
    RoundedBox& frame = B::Box(panel, "Card", B::Centre, {0, 60}, {700, 500}, Color::FromBytes(255, 236, 190),
                               Color::FromBytes(250, 214, 150), 30);
    frame.raycastTarget = false;
    Glow(frame.GetGameObject(), {0, 0}, 380);
    // The prize in its cell, ringed once the card is done.
    GameObject& cellObject = B::Child(frame.GetGameObject(), "PrizeCell");
    B::Place(cellObject, B::Centre, {0, 0}, {340, 340});
    RoundedBox& ring = B::Box(cellObject, "Selected", B::Centre, {0, 0}, {340, 340},
                              Color::FromBytes(255, 250, 200, 90), Color::FromBytes(255, 230, 150, 60), 170);
    ring.borderWidth = 14;
    ring.borderColor = Color::FromBytes(255, 190, 40);
    ring.raycastTarget = false;
    // Starts clear and inactive, so nothing of the ring shows until the cell's FadeOut.
    ring.color.a = 0;
    ring.GetGameObject().SetActive(false);
    engine::ui::Image& prize = B::Picture(cellObject, "Icon", "chest", B::Centre, {0, 0}, {300, 300});
    prize.raycastTarget = false;
    auto& cell = cellObject.AddComponent<ScratchCell>();
    cell.icon = &prize;
    cell.selected = &ring;
    dialog.prizeCell = &cell;
    GameObject& cover = B::Child(frame.GetGameObject(), "Cover");
    // 20 units smaller than the frame on each side, which leaves a border of the card visible
    // round the covering.
    B::Place(cover, B::Centre, {0, 0}, {660, 460});
    auto& surface = cover.AddComponent<ScratchSurface>();
    surface.raycastTarget = false;
    auto& card = cover.AddComponent<ScratchCard>();
    // Medium is 2 surface pixels per mask cell: the 660 x 460 cover gets a mask of 330 x 230
    // cells, and the 90 pixel brush spans 45 of them.
    card.RenderTextureQuality = ScratchQuality::Medium;
    card.BrushSize = {90, 90};
    auto& progress = cover.AddComponent<EraseProgress>();
    // The card is covered by its UI surface.
    auto& setUp = cover.AddComponent<ScratchCardManager>();
    setUp.RenderType = ScratchRenderType::UiImageSurface;
    setUp.ImageCard = &cover;
    setUp.Card = &card;
    setUp.Progress = &progress;
    // SetUp hands this scale on to the card, so the card's own value is passed through unchanged.
    setUp.EraseTextureScale = card.BrushScale;
    // The silver ticket with its notches cut out: those see-through notches are not counted as covering.
    // Without the atlas (tools, tests) the surface draws its plain foil.
    setUp.ScratchSurfaceSpriteHasAlpha =
        UIAtlasSprites::ReadPixels("scratch_cover", setUp.ScratchSurfacePicture);
    // Called by hand because the component was added before its fields were set; it has to come
    // after all of them.
    setUp.SetUp();
    dialog.card = &card;
    dialog.progress = &progress;
    // The guide's hand, walking to and fro across the card until the player starts rubbing.
    GameObject& way = B::Child(frame.GetGameObject(), "HandWay");
    B::Fill(way);
    // Zigzag from the upper left to the lower right, measured from the card's centre. The first
    // point becomes the start and the other three the path, so the hand does not walk to the place
    // where it already stands.
    const Vector2 points[] = {{-220, 120}, {220, 40}, {-200, -40}, {220, -120}};
    GameObject* start = nullptr;
    std::vector<engine::Ref<engine::Transform>> path;
    for (const Vector2& at : points)
    {
        GameObject& point = B::Child(way, "Point");
        B::Place(point, B::Centre, at, {10, 10});
        if (!start)
            start = &point;
        else
            path.emplace_back(&point.GetTransform());
    }
    engine::ui::Image& hand =
        B::Picture(frame.GetGameObject(), "GuideHand", "hand", B::Centre, points[0], {150, 150});
    hand.raycastTarget = false;
    auto& guide = hand.GetGameObject().AddComponent<ScratchGuideHand>();
    guide.paths = std::move(path);
    guide.handImage = &hand;
    hand.GetGameObject().SetActive(false);
    dialog.guideHand = &guide;
    dialog.handStart = &start->GetTransform();
    dialog.shareText = &B::Title(panel, "Share", LabelText::None(), 64, B::Bottom, {0, 120}, {400, 100});
}

} // namespace Quindle
