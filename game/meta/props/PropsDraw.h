// The card draws of the treasure chests: a normal draw (50 diamonds) gives two cards, an advanced one (150)
// six. A card is a props of a rank rolled by the weights of the player's highest level (capped at 6) and the
// chest; the first two draws of a new player give the skin 1 and the vehicle 12 the guides then put on. The
// cards are credited and saved the moment the draw happens, before the form reveals them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

class DRGacha;

struct PropsDraw
{
    // Every draw ever begun (the free one of the guide too).
    static constexpr const char* StartTimesKey = "GMData_UIGachaStartTimes";
    static constexpr int TutorialSkin = 1;
    static constexpr int TutorialVehicle = 12;
    // The draws of a player whose highest level is at most this follow the fixed openings.
    static constexpr int TutorialMaxLevel = 2;
    static constexpr int HighestWeightLevel = 6;

    static int Cards(GachaType type) { return type == GachaType::Normal ? 2 : 6; }
    // The weights' row of the chest for a highest level (none: the table has none).
    static const DRGacha* WeightsRow(GachaType type, int maxLevel);
    // The rank (1-based) that a roll r in [0, total weight) gives: each rank takes as many rolls as its
    // weight, a rank of weight 0 none; 0 when the roll is outside.
    static int PickRank(const std::vector<int>& weights, int roll);
    // The chest's weights with those of ranks no props has set to 0, so a roll never lands on an empty
    // rank.
    static std::vector<int> DrawableWeights(GachaType type, int maxLevel);
    // Whether a card can be rolled for the chest now (a row of weights, some drawable).
    static bool CanRoll(GachaType type, int maxLevel);
    // One rolled card: a props id, none when nothing can be rolled.
    static std::optional<int> RollCard(GachaType type, int maxLevel);
    // The cards of the draw numbered `n` (from 1) of a player of this highest level; empty when a rolled
    // card cannot be rolled.
    static std::vector<int> RewardCards(GachaType type, int n, int maxLevel);

    struct Draw
    {
        GachaType type = GachaType::Normal;
        int number = 0;         // the count of draws begun, this one included
        std::vector<int> cards; // credited already
    };
    // Begins a draw: counts it, builds its cards, records them, credits them and writes the save at once.
    // None (nothing counted, nothing credited) when its cards cannot be built.
    static std::optional<Draw> Begin(GachaType type);

    // The store's and the props screen's treasure boxes: whether the draw they pay for can happen (its cards
    // can be built and its form is in the game). Only then do they take its diamonds.
    static bool CanBuy(GachaType type);
    // Pays for a draw and shows it: false (nothing spent) when it cannot happen or the player is short of
    // diamonds (the store then opens on its diamond packs). `closeAction` runs when its form closes.
    static bool Buy(GachaType type, std::function<void()> closeAction, bool toastWhenShort);
};

} // namespace Quindle
