// The props' card.
#include "game/meta/props/forms/PropsCard.h"

#include <algorithm>

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/datatables/DRProps.h"
#include "game/localization/GameText.h"
#include "game/meta/props/PropsTexts.h"
#include "game/meta/props/forms/PropsIcon.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Builds a props' card as a tree of UI parts and fills it from a row and a held entry. Build makes
// the parts, keeps references to those that change and leaves the card empty and grey until it is
// filled. Init serves the grids and ReFresh the draws; both go through ShowRow for the picture,
// the rank and the grey cover, then switch the level, progress, arrow and worn mark themselves. A
// press on the frame's button ends in ClickAction, which the owner of the card sets.
PropsCard& PropsCard::Build(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                            float scale)
{
    GameObject& root = B::Child(parent, name);
    engine::ui::RectTransform& rect = B::Place(root, anchor, position, Size);
    rect.SetLocalScale({scale, scale, 1});
    auto& card = root.AddComponent<PropsCard>();
    RoundedBox& frame = B::Box(root, "Frame", B::Centre, {0, 0}, Size, Color::FromBytes(255, 255, 255),
                               Color::FromBytes(240, 232, 220), 28);
    frame.borderWidth = 5;
    frame.borderColor = Color::FromBytes(150, 110, 70);
    frame.shadowOffset = {0, -6};
    RoundedBox& bg = B::Box(root, "RankBg", B::Centre, {0, 22}, {Size.x - 24, Size.y - 80},
                            PropsIcon::RankTop(1), PropsIcon::RankBottom(1), 22);
    bg.gradient = true;
    // The frame is the button's target graphic, so the coloured panel on top of it must not catch
    // the taps.
    bg.raycastTarget = false;
    card.m_rankBg = &bg;
    card.m_icon = &PropsIcon::Build(root, "Icon", B::Centre, {0, 34}, 210);
    card.m_rank = &B::Label(root, "RankText", LabelText::None(), 30, Color::white(), TextAnchor::MiddleCenter,
                            B::Bottom, {0, 32}, {Size.x - 20, 44}, true);
    B::FitOneLine(*card.m_rank);
    card.m_rank->color = FormStyle::Ink;
    card.m_level = &B::Title(root, "LevelText", LabelText::None(), 34, {0, 1}, {18, -26}, {110, 48});
    GameObject& progress = B::Child(root, "Progress");
    B::Place(progress, B::Bottom, {0, 86}, {200, 34});
    card.m_progressRoot = &progress;
    card.m_progress = &B::ProgressBar(progress, {0, 0}, {200, 30}, {192, 22}, "progress_fill_blue");
    card.m_progressText =
        &B::Title(progress, "ProgressText", LabelText::None(), 26, B::Centre, {0, 0}, {200, 34});
    GameObject& up = B::Child(root, "UpIcon");
    B::Place(up, {1, 1}, {-36, -36}, {54, 54});
    B::Box(up, "Disc", B::Centre, {0, 0}, {54, 54}, Color::FromBytes(140, 240, 110),
           Color::FromBytes(40, 170, 60), 27)
        .gradient = true;
    B::Title(up, "Arrow", LabelText::Mark("↑"), 38, B::Centre, {0, 2}, {54, 54});
    card.m_upIcon = &up;
    GameObject& worn = B::Child(root, "Equipped");
    B::Place(worn, {1, 1}, {-36, -36}, {58, 58});
    B::Box(worn, "Disc", B::Centre, {0, 0}, {58, 58}, Color::FromBytes(255, 226, 120),
           Color::FromBytes(236, 150, 30), 29)
        .gradient = true;
    B::Title(worn, "Tick", LabelText::Mark("✓"), 40, B::Centre, {0, 2}, {58, 58});
    card.m_equipped = &worn;
    // Made after the other parts so that it covers them all. It takes no taps, so a props not held
    // can still be pressed.
    RoundedBox& gray = B::Box(root, "GrayBg", B::Centre, {0, 0}, Size, Color(0.25f, 0.25f, 0.3f, 0.55f),
                              Color(0.25f, 0.25f, 0.3f, 0.55f), 28);
    gray.raycastTarget = false;
    card.m_gray = &gray.GetGameObject();
    auto& button = root.AddComponent<engine::ui::Button>();
    button.targetGraphic = &frame;
    B::AnswerPress(button);
    Bind(button, card, &PropsCard::ClickCard);
    card.m_button = &button;
    card.ShowRow(nullptr, false);
    return card;
}

// A null row counts as rank 0, which gets the neutral colours. The name is set just for ranks 1 to
// 5, because Ranks has five entries and is indexed by rank - 1.
void PropsCard::ShowRow(const DRProps* row, bool held)
{
    const int rank = row ? row->Rank() : 0;
    if (RoundedBox* bg = m_rankBg.Get())
    {
        bg->color = PropsIcon::RankTop(rank);
        bg->bottomColor = PropsIcon::RankBottom(rank);
    }
    if (PropsIcon* icon = m_icon.Get()) icon->Show(row);
    if (engine::ui::Text* t = m_rank.Get())
        if (rank >= 1 && rank <= 5) t->SetText(GameText::Get(PropsTexts::Ranks[rank - 1]));
    if (engine::GameObject* g = m_gray.Get()) g->SetActive(!held);
}

// A count of 0 means the kind is not held: the card turns grey and loses its level, bar, arrow and
// worn mark, whatever the entry's other fields say.
void PropsCard::Init(const PropsInfo& info)
{
    m_id = info.props.PropsId;
    const int c = info.props.Count;
    ShowRow(info.row, c > 0);
    if (engine::GameObject* e = m_equipped.Get()) e->SetActive(info.props.Equipped && c > 0);
    if (engine::ui::Text* t = m_level.Get())
    {
        t->GetGameObject().SetActive(c > 0);
        t->SetText(GameText::Format(PropsTexts::Level, info.props.Level));
    }
    const int level = info.props.Level;
    const bool progress = level >= 1 && level <= 4 && c > 0;
    // Gives the same numbers as PropsProxy::GetMergeCount for levels 1 to 4, and the two must stay
    // in step. At level 2 a merge takes 4 copies: with 3 the card reads 3/4, the bar is at 0.75
    // and there is no arrow; the fourth copy brings the arrow.
    const int need = level + 2;
    if (engine::GameObject* p = m_progressRoot.Get()) p->SetActive(progress);
    const bool up = progress && c >= need;
    if (engine::GameObject* u = m_upIcon.Get())
    {
        // The pulse loops without end and Init can run again on the same card, so the old tween is
        // stopped and the scale put back before a new one may start.
        engine::DOKill(u->GetTransform());
        u->GetTransform().SetLocalScale({1, 1, 1});
        u->SetActive(up && !info.props.Equipped);
        if (up) engine::DOScale(u->GetTransform(), 1.25f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // The arrow and the worn mark sit in the same corner, so for a worn props that can be upgraded
    // the arrow takes the mark's place.
    if (up && info.props.Equipped)
        if (engine::GameObject* u = m_upIcon.Get()) u->SetActive(true), m_equipped.Get()->SetActive(false);
    if (progress)
    {
        if (engine::ui::Text* t = m_progressText.Get())
            t->SetText(std::to_string(c) + "/" + std::to_string(need));
        // Copies can pile up beyond one merge, as nothing merges by itself: 7 copies at level 1
        // read 7/3 while the bar stays full at 1.
        if (engine::ui::Image* bar = m_progress.Get())
            bar->fillAmount = std::min(static_cast<float>(c) / static_cast<float>(need), 1.0f);
    }
}

// Shows the picture and rank alone, ungreyed, since a drawn card stands for the props itself and
// not for the player's entry. The id is kept for PropsId(), by which the draw form finds the tab
// the card flies to.
void PropsCard::ReFresh(int propsId)
{
    m_id = propsId;
    ShowRow(PropsProxy::GetPropsConfig(propsId), true);
    if (engine::GameObject* e = m_equipped.Get()) e->SetActive(false);
    if (engine::GameObject* p = m_progressRoot.Get()) p->SetActive(false);
    if (engine::GameObject* u = m_upIcon.Get()) u->SetActive(false);
    if (engine::ui::Text* t = m_level.Get()) t->GetGameObject().SetActive(false);
}

engine::GameObject* PropsCard::Picture() const
{
    PropsIcon* icon = m_icon.Get();
    return icon ? &icon->GetGameObject() : nullptr;
}

// A card without an action ignores the press; calling an empty std::function would throw.
void PropsCard::ClickCard()
{
    if (ClickAction) ClickAction();
}

} // namespace Quindle
