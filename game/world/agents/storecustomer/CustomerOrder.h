// What a customer wants: lines of goods rows with how many are wanted and how many were received. Orders
// drawn here have one line: one kind of goods, one to five of it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Quindle
{

class DRItem;
class World;

class CustomerOrder
{
public:
    std::vector<const DRItem*> Goods;
    std::vector<int> DemandNum;
    std::vector<int> DeliveredNum;

    // One line drawn among the kinds the world's shelves take (the shop).
    // From the shelves of the world the customer shops in.
    void SetRandomGoodsFromShelves(const World* world);
    // One line drawn among the kinds the world's workers make (the restaurant).
    void SetRandomGoodsFromWorkers(const World* world);
    // One line drawn among `candidates` (each once, first seen first); none when the list is empty.
    void SetRandomGoods(const std::vector<const DRItem*>& candidates);
    std::vector<std::string> GetGoodsNameList() const;
    bool IsComplete() const;
    bool Empty() const { return Goods.empty(); }
    void Clear();

    // The draws of every order and of the stores' agents; tests seed it.
    static std::mt19937& Random();
    // The name of its stream under the run's seed.
    static constexpr std::uint32_t StreamName = 0x53544f52;
};

} // namespace Quindle
