// The game's blocker table.
#include "game/match3/blockers/BlockerRegistry.h"

#include <string>

#include "engine/core/Log.h"
#include "game/match3/blockers/BushKind.h"
#include "game/match3/blockers/CloudKind.h"
#include "game/match3/blockers/ColorBoxKind.h"
#include "game/match3/blockers/CottonKind.h"
#include "game/match3/blockers/CupboardKind.h"
#include "game/match3/blockers/CushionKind.h"
#include "game/match3/blockers/FloorKind.h"
#include "game/match3/blockers/GarlandKind.h"
#include "game/match3/blockers/GoalSenderKinds.h"
#include "game/match3/blockers/IceKind.h"
#include "game/match3/blockers/IcePillarKind.h"
#include "game/match3/blockers/JewelBoxKind.h"
#include "game/match3/blockers/JuiceKind.h"
#include "game/match3/blockers/LawnKind.h"
#include "game/match3/blockers/MonsterKind.h"
#include "game/match3/blockers/MovableSnowKind.h"
#include "game/match3/blockers/PearlKind.h"
#include "game/match3/blockers/PerfumeClosetKind.h"
#include "game/match3/blockers/PhonographKind.h"
#include "game/match3/blockers/SafeBoxKind.h"
#include "game/match3/blockers/ShoeBoxKind.h"
#include "game/match3/blockers/SnowKind.h"
#include "game/match3/blockers/StatueKind.h"
#include "game/match3/blockers/UnbreakableKind.h"
#include "game/match3/blockers/VaseKind.h"
#include "game/match3/blockers/VineKind.h"
#include "game/match3/blockers/WineCoolerKind.h"

namespace Pombrel::Game::Common
{

// Builds the table that turns a blocker type into the object holding its rules, and keeps it for
// the whole run. Each registration makes a kind, asks it for its type and stores it in the list of
// that type's family, at the slot numbered by the type's value. Lookups are then a plain index,
// and callers get the table as const, so it is filled only here.
const BlockerRegistry& BlockerRegistry::Instance()
{
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together. The lambda lets the table be filled while it is still mutable and then kept
    // const.
    static const BlockerRegistry registry = []
    {
        BlockerRegistry table;
        // Every kind the board knows, one line each; a kind's rules live in its own file.
        table.Register<IceKind>(ElementType::Ice);
        // Each stage needs its own line because Find matches the exact type and does not fall back
        // to a base stage. The same class serves several stages, told apart by the type passed to
        // its constructor.
        table.Register<IceKind>(ElementType::Ice2);
        table.Register<IceKind>(ElementType::Ice3);
        table.Register<LawnKind>(ElementType::Lawn);
        table.Register<LawnKind>(ElementType::Lawn2);
        // Kinds registered without arguments supply their type themselves; Register reads it back
        // through Type().
        table.Register<CottonKind>();
        table.Register<FloorKind>();
        table.Register<VineKind>(CoverType::Vine);
        table.Register<VineKind>(CoverType::Vine2);
        table.Register<MonsterKind>();
        // Fixed blockers, one line a stage.
        table.Register<SnowKind>(SpecialBlockType::Snow);
        table.Register<SnowKind>(SpecialBlockType::Snow2);
        table.Register<SnowKind>(SpecialBlockType::Snow3);
        // The class in angle brackets makes a separate kind class for each piece class, so this
        // line and the CloudCreater one below share a template but not a type.
        table.Register<CloudKind<Cloud>>(SpecialBlockType::Cloud);
        table.Register<UnbreakableKind>(SpecialBlockType::Unbreakable);
        table.Register<UnbreakableKind>(SpecialBlockType::UnbreakableHole);
        table.Register<ShoeBoxKind>(SpecialBlockType::ShoesBox1);
        table.Register<ShoeBoxKind>(SpecialBlockType::ShoesBox2);
        table.Register<ShoeBoxKind>(SpecialBlockType::ShoesBox3);
        table.Register<CloudKind<CloudCreater>>(SpecialBlockType::CloudCreater);
        table.Register<FixedKind<CameraBlock>>(SpecialBlockType::Camera);
        table.Register<PerfumeClosetKind>();
        table.Register<StatueKind>(SpecialBlockType::Statue);
        table.Register<StatueKind>(SpecialBlockType::Statue2);
        table.Register<StatueKind>(SpecialBlockType::Statue3);
        table.Register<FixedKind<BoneCansBlock>>(SpecialBlockType::BoneCans);
        // The second argument is only forwarded to the kind's constructor. The slot is still
        // chosen by the SpecialBlockType alone, so the MultiTileClass plays no part in lookups.
        table.Register<CupboardKind>(SpecialBlockType::Cupboard, MultiTileClass::Cupboard);
        table.Register<IcePillarKind>(SpecialBlockType::IcePillar, MultiTileClass::IcePillar);
        table.Register<ColorBoxKind<ColorBoxBlock>>(SpecialBlockType::ColorBox);
        table.Register<ColorBoxKind<ColorBox2Block>>(SpecialBlockType::ColorBox2);
        table.Register<ColorBoxKind<ColorBox3Block>>(SpecialBlockType::ColorBox3);
        table.Register<BushKind>(SpecialBlockType::Bush, MultiTileClass::Bush);
        table.Register<PhonographKind>();
        table.Register<SafeBoxKind>(SpecialBlockType::SafeBox, MultiTileClass::SafeBox);
        table.Register<GarlandKind>(SpecialBlockType::Garland, MultiTileClass::Garland);
        table.Register<FixedKind<ToteBagBlock>>(SpecialBlockType::ToteBag);
        table.Register<WineCoolerKind>(SpecialBlockType::WineCooler, MultiTileClass::WineCooler);
        // Falling blockers.
        table.Register<MovableSnowKind>();
        // Movable types have a list of their own, so a value equal to a special block's does not
        // collide with it. The order of lines does not matter either, since the type's value
        // decides the slot.
        table.Register<VaseKind>(MovableBlockType::Vase);
        table.Register<VaseKind>(MovableBlockType::Vase2);
        table.Register<PearlKind>(MovableBlockType::Pearl);
        table.Register<PearlKind>(MovableBlockType::Pearl2);
        table.Register<PearlKind>(MovableBlockType::Pearl3);
        table.Register<JewelBoxKind>(MovableBlockType::JewelBoxClose);
        table.Register<JewelBoxKind>(MovableBlockType::JewelBoxOpen);
        table.Register<MusicalNoteKind>();
        table.Register<CushionKind>(MovableBlockType::Cushion);
        table.Register<CushionKind>(MovableBlockType::Cushion2);
        table.Register<JuiceKind>(MovableBlockType::Juice1);
        table.Register<JuiceKind>(MovableBlockType::Juice2);
        return table;
    }();
    return registry;
}

// Takes ownership in every case: a refused kind is destroyed when this returns, and the one
// already in the table stays. The lines in Instance ignore the result, so a refusal there shows
// only in the log.
bool BlockerRegistry::Register(std::unique_ptr<BlockerKind> kind)
{
    if (!kind) return false;
    const BlockerType type = kind->Type();
    // Checked before the cast to an unsigned index, where a negative value would turn into a huge
    // slot number.
    if (type.type < 0)
    {
        engine::Log::Error("BlockerRegistry: a kind with the negative type " + std::to_string(type.type));
        return false;
    }
    auto& list = m_kinds[static_cast<std::size_t>(type.family)];
    const auto at = static_cast<std::size_t>(type.type);
    // The size test must come first, as the slot may not exist yet. An empty slot inside the list
    // is free to take.
    if (at < list.size() && list[at])
    {
        // Indexed by BlockerFamily, so it has to follow the order of that enumeration.
        static constexpr const char* families[] = {"element", "cover", "special block", "movable block"};
        engine::Log::Error(std::string("BlockerRegistry: ") +
                           families[static_cast<std::size_t>(type.family)] + " type " +
                           std::to_string(type.type) + " already has a kind; the second one is refused");
        return false;
    }
    // Grows just far enough for this slot. With two entries and type 5, the list becomes six long
    // and slots 2 to 4 hold null, which Find returns as no kind.
    if (at >= list.size()) list.resize(at + 1);
    list[at] = std::move(kind);
    return true;
}

// Counts filled slots rather than adding up list lengths, since lists have gaps for types without
// a kind.
std::size_t BlockerRegistry::Size() const
{
    std::size_t count = 0;
    for (const auto& list : m_kinds)
        for (const auto& kind : list)
            if (kind) ++count;
    return count;
}

} // namespace Pombrel::Game::Common
