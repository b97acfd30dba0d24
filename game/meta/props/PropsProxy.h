// The player's props: skins (the character's look) and vehicles, each kind a row of the props table. The
// player holds copies of a kind, merges copies into higher levels (1 to 5) and wears at most one kind in each
// slot; what is worn gives the buffs of its row at its level. Saved under the proxy's name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/BaseProxy.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

class DRProps;

enum class PropsSlot
{
    skin = 1,
    transpoter = 2,
};

struct UpgradedProps
{
    int PropsId = 0;
    int Level = 1;
    bool Equipped = false;
    // Copies held at the current level, the one in use included.
    int Count = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("PropsId", s.PropsId);
        visit("Level", s.Level);
        visit("Equipped", s.Equipped);
        visit("Count", s.Count);
    }
};

struct PropsModel
{
    // One entry per kind held, in the order they came.
    std::vector<UpgradedProps> AllProps;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("AllProps", s.AllProps);
    }
};

// A kind with its state: the entry held, or a made-up one for a kind not held (or the default skin).
struct PropsInfo
{
    const DRProps* row = nullptr;
    UpgradedProps props;

    PropsSlot Slot() const;
};

class PropsProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "PropsProxy";
    // Every player wears this skin when they wear no other.
    static constexpr int DefaultSkinId = 0;
    static constexpr int MaxLevel = 5;
    // Set when a kind comes in or has copies enough to merge; the props screen clears it.
    static constexpr const char* RedDotKey = "ShowPropsRedDot";

    // Loads the model stored under the proxy's name; with none stored, takes the looks and vehicles of the
    // player's older lists and saves.
    explicit PropsProxy(std::string proxyName = RegistryName);
    // The registered proxy, null before the registry made it.
    static PropsProxy* Get();
    // Writes every pending save now (a draw's cards with the diamonds that paid for them).
    static void CommitAll() { CommitNow(); }

    const PropsModel& Model() const { return m_model; }
    void OnRegister() override {}
    void Save() override;

    static const DRProps* GetPropsConfig(int propsId);
    const UpgradedProps* GetProps(int propsId) const;
    bool HasProps(int propsId) const { return GetProps(propsId) != nullptr; }
    // The row and the entry held; none when either is missing.
    std::optional<PropsInfo> FindProps(int propsId) const;

    // One more copy (a new kind comes in at level 1); never merges by itself.
    void AddProps(int propsId);
    // The copies one merge takes at a level: 3, 4, 5, 6 for levels 1 to 4, none above.
    static int GetMergeCount(int currentLevel);
    // Merges into the next level; the changed entry, or none when nothing was merged.
    std::optional<UpgradedProps> MergeProps(int propsId);
    // Wears the kind in its slot (a kind not held leaves the slot empty), or takes the slot's off.
    void EquipProps(PropsSlot slot, int propsId);
    void UnequipProps(PropsSlot slot);

    // One buff summed over everything worn, as the table holds it (a percentage or a count).
    int GetBuffValue(PropsBuffType buffType) const;
    // The kinds of a slot held (the default skin left out), in the order they came.
    std::vector<PropsInfo> GetAllProps(PropsSlot slot) const;
    // The kind worn in the slot; the default skin when no skin is worn; none when no vehicle is.
    std::optional<PropsInfo> GetEquippedProps(PropsSlot slot) const;
    // The kinds of a slot not held, in table order, each at level 1 with no copies.
    std::vector<PropsInfo> GetAllUnavailableProps(PropsSlot slot) const;

    // The buff a row gives at a level (0 for a kind outside the table's nine, or a level it has no value
    // for).
    static int RowBuff(const DRProps& row, PropsBuffType buffType, int level);

private:
    UpgradedProps* Find(int propsId);
    void InheritOldProps();
    // The world after a change of what is worn: the character again, every buff again.
    static void RefreshWorld();
    static void LightRedDot();

    PropsModel m_model;
};

} // namespace Quindle
