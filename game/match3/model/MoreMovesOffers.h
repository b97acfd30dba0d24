// The offers of more moves when a level runs out: how many moves, how many free boosters come with them, the
// price in diamonds, and which offer the level gives next.
#pragma once

#include <functional>
#include <vector>

#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{

struct GetMoreStepGoodsModel
{
    int StepCount = 0;
    int BoosterCount = 0;
    int DiamondCount = 900;
    bool WatchAd = false;
    std::vector<CandyBoosterType> BoosterTypes;
};

class MoreMovesOffers
{
public:
    using Goods = std::vector<GetMoreStepGoodsModel>;

    // The lists, row by row: moves / boosters / price / advert allowed.
    static const Goods& GetMoreStepGoodList();
    static const Goods& ContinueStayGoodList();
    static const Goods& GoodListExpV5FirstDay();
    static const Goods& GoodListExpV6FirstDay();
    static const Goods& GoodListExpV3FirstDay2();

    // The list the continue dialog offers from for a more-moves group (5 in force, 6, anything else).
    static const Goods& ContinueStayListFor(int group);
    // The continue dialog's offer: by the count of offers bought with diamonds (group 3 and above) or of all
    // offers taken, held at the last row; the boosters drawn afresh.
    static GetMoreStepGoodsModel PickContinueStay(int group, int moreStepGoodIndex,
                                                  int moreStepUseDiamondGoodIndex,
                                                  const std::function<int(int maxExclusive)>& random);
    // `count` distinct boosters drawn from the four single-cell ones (never the wand).
    static std::vector<CandyBoosterType> DrawBoosters(int count,
                                                      const std::function<int(int maxExclusive)>& random);
};

} // namespace Pombrel::Game::Common
