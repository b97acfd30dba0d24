// The more-moves goods lists and the pick of an offer.
#include "game/match3/model/MoreMovesOffers.h"

#include <algorithm>

namespace Pombrel::Game::Common
{

namespace
{
// Keeps the fixed offer tables and picks one offer from them. Each table is built on the first
// call of its function and shared by reference afterwards, its columns being moves, boosters,
// price, advert flag and an empty booster list. PickContinueStay chooses a table by group, holds
// the index inside it, copies the row and has DrawBoosters fill in the boosters. The random source
// comes from the caller.
MoreMovesOffers::Goods Rows(std::initializer_list<GetMoreStepGoodsModel> rows)
{
    return MoreMovesOffers::Goods(rows);
}
} // namespace

const MoreMovesOffers::Goods& MoreMovesOffers::GetMoreStepGoodList()
{
    static const Goods list = Rows({{5, 0, 900, true, {}}, {3, 1, 900, true, {}}, {5, 1, 900, true, {}}});
    return list;
}

const MoreMovesOffers::Goods& MoreMovesOffers::ContinueStayGoodList()
{
    static const Goods list = Rows({{5, 0, 100, true, {}}, {3, 1, 100, true, {}}, {5, 1, 100, true, {}}});
    return list;
}

const MoreMovesOffers::Goods& MoreMovesOffers::GoodListExpV5FirstDay()
{
    // The last two rows are equal: index 0 gives 5 moves with 1 booster, index 1 gives 3 with 2,
    // and from index 2 on it is 5 with 2.
    static const Goods list = Rows(
        {{5, 1, 100, false, {}}, {3, 2, 100, false, {}}, {5, 2, 100, false, {}}, {5, 2, 100, false, {}}});
    return list;
}

const MoreMovesOffers::Goods& MoreMovesOffers::GoodListExpV6FirstDay()
{
    return GoodListExpV5FirstDay();
}

const MoreMovesOffers::Goods& MoreMovesOffers::GoodListExpV3FirstDay2()
{
    static const Goods list = Rows({{15, 1, 100, false, {}}, {15, 2, 100, false, {}}});
    return list;
}

const MoreMovesOffers::Goods& MoreMovesOffers::ContinueStayListFor(int group)
{
    if (group == 5) return GoodListExpV5FirstDay();
    if (group == 6) return GoodListExpV6FirstDay();
    return GoodListExpV3FirstDay2();
}

std::vector<CandyBoosterType> MoreMovesOffers::DrawBoosters(int count, const std::function<int(int)>& random)
{
    static constexpr CandyBoosterType pool[] = {CandyBoosterType::Bomb, CandyBoosterType::ColorBomb,
                                                CandyBoosterType::Lollipop, CandyBoosterType::Switch,
                                                CandyBoosterType::MagicWand};
    std::vector<CandyBoosterType> out;
    // Only the first four can be drawn, so more than four can never be distinct.
    count = std::clamp(count, 0, 4);
    // A repeated type is dropped and drawn again, so the number of calls to random varies, and
    // random has to keep giving different values for the loop to end.
    while (static_cast<int>(out.size()) < count)
    {
        // The result indexes the pool directly, so random(4) must answer 0 to 3.
        const CandyBoosterType t = pool[random(4)];
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }
    return out;
}

GetMoreStepGoodsModel MoreMovesOffers::PickContinueStay(int group, int moreStepGoodIndex,
                                                        int moreStepUseDiamondGoodIndex,
                                                        const std::function<int(int)>& random)
{
    const Goods& list = ContinueStayListFor(group);
    // Group 5 with a diamond index of 1 gives the row of 3 moves and 2 boosters, whatever the
    // other index is. Group 2 with moreStepGoodIndex 7 is held at row 1 of its two-row list: 15
    // moves and 2 boosters. The list must not be empty, or the upper bound would fall below 0.
    const int index = std::clamp(group >= 3 ? moreStepUseDiamondGoodIndex : moreStepGoodIndex, 0,
                                 static_cast<int>(list.size()) - 1);
    // A copy, so the drawn boosters do not end up in the shared table.
    GetMoreStepGoodsModel offer = list[static_cast<std::size_t>(index)];
    offer.BoosterTypes = DrawBoosters(offer.BoosterCount, random);
    return offer;
}

} // namespace Pombrel::Game::Common
