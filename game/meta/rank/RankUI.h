// The rank ladder (form 10040): the day's rivals listed by their cash with the player placed among them (the
// rows slide from where they stood at the last opening to their new places, and the list scrolls to the
// player), the player's own row at the foot, and the titles, each reached once the player's cash passes
// the rival of its slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rank/RankProxy.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class RoundedBox;

class RankUIItem : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> NameTxt, RankTxt, ValueTxt;
    std::vector<engine::Ref<engine::GameObject>> RankImgObjs; // the medals of places 1 to 3
    engine::Ref<engine::GameObject> RankImgObjParent;
    // The row's box and its own colours; the player's row shows in gold.
    engine::Ref<RoundedBox> Back;
    engine::Color Top = engine::Color::white(), Foot = engine::Color::white();

    void Highlight(bool player);

    void FreshItem(int rankNum, const std::string& name, std::int64_t valueNum);
    int Rank() const { return m_rank; }
    // "{0:N0}": the amount with thousands separators.
    static std::string Grouped(std::int64_t value);
    // "1st", "2nd", "3rd", then the number.
    static std::string RankText(int rank);

private:
    int m_rank = 0;
};

class RankTitleItem : public engine::Component
{
public:
    enum class TitleItemState
    {
        NotEnough = 0,
        CanGet = 1,
        HadGet = 2,
    };
    engine::Ref<engine::ui::Text> titleTxt;
    engine::Ref<engine::ui::Image> imgIcon;
    int indexId = 0;

    void FreshItem(TitleItemState state, const std::string& titleName, int index);
    TitleItemState State() const { return m_state; }

private:
    TitleItemState m_state = TitleItemState::NotEnough;
};

class RankUI : public BaseDialog
{
public:
    static constexpr float RowHeight = 128;
    // The list's view holds this many whole rows.
    static constexpr int ViewRows = 6;
    static constexpr float MoveSeconds = 1.2f, MoveDelay = 0.5f, ScrollSeconds = 0.7f;

    struct ItemMoveIndexInfo
    {
        int itemInListIndex = 0;
        int MoveIndex = 0;
        int StartIndex = 0;
        std::int64_t CoinNum = 0;
        std::string Name;
    };

    static void BuildLayout(engine::GameObject& root);
    // One list row under `content` (the layout's and the refresh's).
    static RankUIItem& BuildRow(engine::GameObject& content, int index);

    std::vector<engine::Ref<RankUIItem>> items;
    std::vector<engine::Ref<RankTitleItem>> titleItems;
    engine::Ref<RankUIItem> RankUIItemSelf;
    engine::Ref<engine::ui::RectTransform> ContentTransf;
    engine::Ref<engine::ui::RectTransform> Viewport;

    void FreshAllItems();
    void FreshRankItems();
    void FreshTitleItems();

    const std::vector<RankEntry>& DicSave() const { return m_dicSave; }
    const std::vector<ItemMoveIndexInfo>& ItemInfos() const { return m_infos; }
    // Where the list scrolls to for the player's row `index` of `rows`: as near the middle of the view as
    // whole rows allow, so that no row stands cut at the view's top or foot.
    static float ScrollTarget(int index, int rows, float viewHeight);

protected:
    void OnOpen(const framework::UserData& data) override;

private:
    static engine::Vector2 Place(int index);

    std::vector<RankEntry> m_dicSave;
    std::vector<ItemMoveIndexInfo> m_infos;
};

} // namespace Quindle
