// What a store asks of the people who work and shop in it. The store makes them by kind and keeps them by
// these roles; the agents implement them, so the store includes no agent.
#pragma once

#include <vector>

#include "game/world/kernel/UnitRole.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class DRItem;
class GoodsStorage;
class ResourceItem;

// A hired hand of a store's slot: the shop's porter or the restaurant's waiter.
class StoreHand : public UnitRole
{
public:
    // Takes its post and the goods of its slot, then the slot and the hire level, and starts work.
    virtual void Hire(engine::Transform* post, const std::vector<int>& goods, int porterId,
                      int porterLevel) = 0;
    // A new hire level for a hand already at work.
    virtual void Promote(int porterLevel) = 0;
};

// A customer of the shop: it comes in at the door, shops, pays and leaves (the shop hears of its leaving).
class ShopCustomer : public UnitRole
{
public:
    // Comes in with its number and starts shopping.
    virtual void Arrive(int id) = 0;
};

// A diner of the restaurant: it comes in, wanders, queues, takes a seat, waits for its order to be served,
// pays and leaves.
class Diner : public UnitRole
{
public:
    // Comes in with its number and starts wandering.
    virtual void Arrive(int id) = 0;
    virtual int GuestId() const = 0;
    virtual bool Wandering() const = 0;
    // Seated with its order, waiting to be served.
    virtual bool WaitingForOrder() const = 0;
    // The goods of its order it still waits for, one entry per order line.
    virtual std::vector<const DRItem*> StillWanted() const = 0;
    virtual void ServeOrder(ResourceItem& item) = 0;
    // The storage its order's goods come from, or null.
    virtual GoodsStorage* FindTargetGoodsStorage() const = 0;
    // The hint that leads the player from that storage to the diner.
    virtual void StartDeliverGuide() = 0;
    virtual void StopDeliverGuide() = 0;
    // Its walk's pace while the store's opening moment follows it, and the usual pace again.
    virtual void SetWalkPace(float speed, float angularSpeed, float acceleration) = 0;
    virtual void ResetWalkPace() = 0;
};

// An agent counted by its state in the store's part of the run report.
class ReportedAgent
{
public:
    virtual ~ReportedAgent() = default;
    virtual const char* ReportedState() const = 0;
};

} // namespace Quindle
