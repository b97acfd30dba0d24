// The rank ladder's list, rows and titles.
#include "game/meta/rank/RankUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/datatables/DRRankTitleConfig.h"
#include "game/localization/GameText.h"
#include "game/meta/rank/RankTexts.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

// ---- A row

std::string RankUIItem::Grouped(std::int64_t value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also holds for the smallest 64-bit value, whose magnitude
    // does not fit in a signed one.
    const std::string digits =
        std::to_string(negative ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i)
    {
        out += digits[static_cast<std::size_t>(i)];
        // left counts the digits still to come: for 1234567 it is 6 after the 1 and 3 after the 4,
        // giving 1,234,567. The test for zero keeps a comma off the end.
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}

std::string RankUIItem::RankText(int rank)
{
    switch (rank)
    {
    case 1:
        return GameText::Get(RankTexts::First);
    case 2:
        return GameText::Get(RankTexts::Second);
    case 3:
        return GameText::Get(RankTexts::Third);
    default:
        return std::to_string(rank);
    }
}

void RankUIItem::FreshItem(int rankNum, const std::string& name, std::int64_t valueNum)
{
    m_rank = rankNum;
    if (engine::ui::Text* t = NameTxt.Get()) t->SetText(name);
    if (engine::ui::Text* t = ValueTxt.Get()) t->SetText(Grouped(valueNum));
    if (engine::ui::Text* t = RankTxt.Get()) t->SetText(RankText(rankNum));
    // Rows are reused for other ranks, so the medals are all hidden before the one for this rank
    // is shown.
    for (const auto& medal : RankImgObjs)
        if (medal) medal->SetActive(false);
    if (RankImgObjParent) RankImgObjParent->SetActive(false);
    // Ranks run from 1 while the medals are indexed from 0, so rank 2 lights RankImgObjs[1]; a
    // rank outside 1 to 3 leaves the parent hidden too.
    if (rankNum >= 1 && rankNum <= 3 && static_cast<int>(RankImgObjs.size()) >= rankNum)
    {
        if (RankImgObjParent) RankImgObjParent->SetActive(true);
        if (engine::GameObject* medal = RankImgObjs[static_cast<std::size_t>(rankNum - 1)].Get())
            medal->SetActive(true);
    }
}

// Passing false restores the colours kept in Top and Foot, which a reused row needs once the
// player has moved to another place.
void RankUIItem::Highlight(bool player)
{
    RoundedBox* box = Back.Get();
    if (!box) return;
    box->color = player ? engine::Color::FromBytes(255, 214, 90) : Top;
    box->bottomColor = player ? engine::Color::FromBytes(240, 160, 40) : Foot;
}

// ---- A title

void RankTitleItem::FreshItem(TitleItemState state, const std::string& titleName, int index)
{
    m_state = state;
    indexId = index;
    if (engine::ui::Text* t = titleTxt.Get())
    {
        t->SetText(titleName);
        t->color = engine::Color(1, 1, 1, state == TitleItemState::NotEnough ? 0.6f : 1);
    }
    if (engine::ui::Image* icon = imgIcon.Get())
        if (engine::SpritePtr s =
                UIAtlasSprites::Get(state == TitleItemState::NotEnough ? "star_empty" : "star"))
            icon->sprite = s;
}

// ---- The dialog

namespace
{
// A title's text: its row names the key of the text tables (the table's own rows, checked with the tables).
std::string TitleText(int key)
{
    framework::LocalizationManager* localization = GameEntry::Localization();
    const std::string k = std::to_string(key);
    return localization && localization->HasRawString(k) ? localization->GetString(k) : std::string();
}
} // namespace

// Gives the centre of a slot, measured down from the content's top edge: slot 0 lies at -64 and
// slot 2 at -320.
engine::Vector2 RankUI::Place(int index)
{
    return {0, -RowHeight * (static_cast<float>(index) + 0.5f)};
}

float RankUI::ScrollTarget(int index, int rows, float viewHeight)
{
    // The player's row in the middle of the view, the list held within its ends, at a whole number of rows
    // from the top (the rows above the player's start at the view's top edge).
    const float most = std::max(0.0f, RowHeight * static_cast<float>(rows) - viewHeight);
    // For index 10 of 31 rows in a view 768 high, middle is 1344 - 384 = 960, or 7.5 rows.
    // Rounding gives 8 rows, so the target is 1024 and two rows show above the player's.
    const float middle = RowHeight * (static_cast<float>(index) + 0.5f) - viewHeight / 2;
    const float wholeRows = std::floor(std::clamp(middle, 0.0f, most) / RowHeight + 0.5f) * RowHeight;
    return std::clamp(wholeRows, 0.0f, std::floor(most / RowHeight) * RowHeight);
}

void RankUI::OnOpen(const framework::UserData& data)
{
    BaseDialog::OnOpen(data);
    FreshRankItems();
    FreshTitleItems();
}

void RankUI::FreshAllItems()
{
    FreshRankItems();
    FreshTitleItems();
}

// Refills the pooled rows from a fresh list, then sets them sliding. Row objects belong to list
// positions, not to rivals: row i shows entry i, and is first moved back to the slot where that
// entry stood before.
void RankUI::FreshRankItems()
{
    RankProxy* proxy = RankProxy::Get();
    engine::ui::RectTransform* content = ContentTransf.Get();
    if (!proxy || !content) return;
    // Copied before m_dicSave is overwritten, since the start slots are looked up in it below.
    const std::vector<RankEntry> previous = m_dicSave;
    const std::vector<RankEntry> list = proxy->GetFreshRandomMoneyRangeAndName();
    m_dicSave = list;
    m_infos.clear();
    // Rows are added when the list grows and only hidden when it shrinks; the current size serves
    // as the new row's index.
    while (items.size() < list.size())
        items.emplace_back(&BuildRow(content->GetGameObject(), static_cast<int>(items.size())));
    for (std::size_t i = list.size(); i < items.size(); ++i)
        if (RankUIItem* row = items[i].Get()) row->GetGameObject().SetActive(false);
    const int rows = static_cast<int>(list.size());
    content->SetSizeDelta({content->GetSizeDelta().x, RowHeight * static_cast<float>(rows)});
    const int playerRank = proxy->GetPlayerCurrentRankNum();
    const std::string me = GameText::Get(RankTexts::Me);
    const float viewHeight = Viewport ? Viewport->GetSize().y : RowHeight * 5;
    for (int i = 0; i < rows; ++i)
    {
        RankUIItem* row = items[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        row->GetGameObject().SetActive(true);
        const RankEntry& entry = list[static_cast<std::size_t>(i)];
        // With the player in the first ten, the row at index 10 takes rank 11; the other rows ask
        // the proxy by slot.
        const int nowRank = playerRank < 11 && i == 10 ? 11 : proxy->SlotRank(i);
        row->FreshItem(proxy->GetOtherPlayerCurrentRank(nowRank, entry), entry.name, entry.amount);
        row->Highlight(entry.IsPlayer());
        // StartIndex stays 0 for a name that is not in the previous list, so such a row starts
        // from the top slot.
        m_infos.push_back({i, i, 0, entry.amount, entry.name});
        if (!entry.IsPlayer()) continue;
        if (RankUIItem* self = RankUIItemSelf.Get()) self->FreshItem(playerRank, me, entry.amount);
        row->FreshItem(playerRank, me, entry.amount);
        // As the last sibling the row is drawn over those it passes. The items vector keeps its
        // own order, so lookups by index still hold.
        row->GetTransform().SetAsLastSibling();
        engine::Tweens::Kill(*content);
        engine::DOAnchorPosY(*content, ScrollTarget(i, rows, viewHeight), ScrollSeconds).SetTarget(*content);
        // Sent on each refresh that finds the player in the list, so FreshAllItems reports again
        // too.
        AnalyticsEvents::RecordLeaderboardPageShow(playerRank);
    }
    // Entries are matched by name: one that stood at index 4 and is now at 2 gets StartIndex 4 and
    // slides from -576 to -320.
    for (std::size_t n = 0; n < previous.size(); ++n)
        for (ItemMoveIndexInfo& info : m_infos)
            if (info.Name == previous[n].name) info.StartIndex = static_cast<int>(n);
    for (const ItemMoveIndexInfo& info : m_infos)
    {
        if (info.StartIndex >= rows) break;
        RankUIItem* row = items[static_cast<std::size_t>(info.itemInListIndex)].Get();
        auto* rect = row ? row->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) continue;
        rect->SetAnchoredPosition(Place(info.StartIndex));
        engine::Tweens::Kill(*rect);
        // The pause applies only when there was an earlier list to show; on the first fill the
        // rows spread out from slot 0 at once.
        engine::DOAnchorPos(*rect, Place(info.MoveIndex), MoveSeconds)
            .SetDelay(previous.empty() ? 0 : MoveDelay)
            .SetEase(engine::Ease::OutCubic)
            .SetTarget(*rect);
    }
}

// Works out each title's state from the player's cash and hands newly reached titles to the proxy,
// so a refresh does more than redraw.
void RankUI::FreshTitleItems()
{
    RankProxy* proxy = RankProxy::Get();
    if (!proxy) return;
    const std::int64_t cash = RankProxy::PlayerCash();
    const std::vector<std::string>& drawn = proxy->Model().RandomCash;
    int reached = 0;
    const auto& titles = proxy->Titles();
    for (std::size_t i = 0; i < titles.size(); ++i)
    {
        const DRRankTitleConfig& row = *titles[i];
        using State = RankTitleItem::TitleItemState;
        State state = State::NotEnough;
        const int at = row.RankLinkValueId() - 1;
        // Asked first, so a title already held stays held even if the cash has since dropped.
        if (proxy->IsHadGetRankTitle(row.Id()))
            state = State::HadGet;
        else if (at >= 0 && at < static_cast<int>(drawn.size()) &&
                 cash >= (at < static_cast<int>(proxy->Rivals().size()) ? proxy->Rivals()[at].amount : 0))
        {
            proxy->AddGetTitle(row.Id());
            state = State::CanGet;
        }
        if (state != State::NotEnough) ++reached;
        // Titles beyond the built items are still awarded and counted, though no item shows them.
        if (i < titleItems.size())
            if (RankTitleItem* item = titleItems[i].Get())
                item->FreshItem(state, TitleText(row.RankTitleUiTextId()), row.Id());
    }
    AnalyticsEvents::RecordTitlePageShow(reached);
}

} // namespace Quindle
