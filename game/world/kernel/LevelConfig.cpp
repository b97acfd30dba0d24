// The layout file's JSON form, checked field by field, and its summary for the proxies.
#include "game/world/kernel/LevelConfig.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/JsonParse.h"

#include "game/core/ObjectExtensions.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevel.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/ResourceExtension.h"

namespace Quindle
{

namespace
{
using nlohmann::json;

// Turns a layout's JSON text into a LevelConfig and shares it by asset id. Load fetches the text
// and passes it to FromJson, which reads each part with the small typed readers below, collects
// the ids of buildings and price floors, and then checks that references between the parts meet. A
// reader that meets a bad value throws a Fault holding the path and the reason; FromJson catches
// it and returns null with a message, so callers get a complete layout or none. ToStageLayout then
// copies out the part the economy needs.
struct Fault
{
    std::string where, what;
};

// Being noreturn, it lets the readers go straight on after a failed check: whatever follows may
// rely on the condition having held.
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw Fault{where, what};
}

// Fetches a required member. The result refers into the parsed document, so it must not outlive
// it. The object test comes first, so a list entry that is a bare number is reported at its own
// path rather than as a missing key.
const json& Need(const json& j, const char* key, const std::string& where)
{
    if (!j.is_object()) Fail(where, "an object is needed");
    const auto it = j.find(key);
    if (it == j.end()) Fail(where.empty() ? key : where + "." + key, "is missing");
    return *it;
}

// Builds the path shown in messages: "allPriceConfig[2]" and "Price" give
// "allPriceConfig[2].Price", while a top-level key, with an empty where, stands alone without a
// leading dot.
std::string At(const std::string& where, const char* key)
{
    return where.empty() ? key : where + "." + key;
}

std::int64_t Whole(const json& j, const std::string& where)
{
    // The JSON type decides, not the value: 3 passes, but 3.0 is stored as a floating-point number
    // and is refused.
    if (!j.is_number_integer()) Fail(where, "a whole number is needed");
    return j.get<std::int64_t>();
}

int Int(const json& j, const std::string& where)
{
    // Read at 64 bits first so that the range test sees the real value: 3000000000 is refused
    // here, where a direct 32-bit read would have changed it silently.
    const std::int64_t v = Whole(j, where);
    if (v < INT32_MIN || v > INT32_MAX) Fail(where, "the number does not fit 32 bits");
    return static_cast<int>(v);
}

float Number(const json& j, const std::string& where)
{
    if (!j.is_number()) Fail(where, "a number is needed");
    const double v = j.get<double>();
    // Tested as a double before the cast, because converting a value beyond float's range is
    // undefined: 1e39 is a fine double but fails here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        Fail(where, "the number is out of range");
    return static_cast<float>(v);
}

// Exactly three numbers are accepted, and each gets its own index in the path, so a bad middle
// value is reported as "LocalPos[1]" rather than as the whole vector.
engine::Vector3 Vec3(const json& j, const std::string& where)
{
    if (!j.is_array() || j.size() != 3) Fail(where, "[x, y, z] is needed");
    return {Number(j[0], where + "[0]"), Number(j[1], where + "[1]"), Number(j[2], where + "[2]")};
}

engine::Vector2 Vec2(const json& j, const std::string& where)
{
    if (!j.is_array() || j.size() != 2) Fail(where, "[x, z] is needed");
    return {Number(j[0], where + "[0]"), Number(j[1], where + "[1]")};
}

std::vector<int> Ints(const json& j, const std::string& where)
{
    if (!j.is_array()) Fail(where, "a list is needed");
    std::vector<int> out;
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(Int(j[i], where + "[" + std::to_string(i) + "]"));
    return out;
}

// Reads a member that may be left out. Only an absent key gives the fallback; a key that is there
// with the wrong type, null included, is a fault, so a typing slip cannot pass as a default. T
// picks the reader at compile time, and any type not named in the chain falls to Vec3, so a new
// type needs its own branch.
template <typename T> T Optional(const json& j, const char* key, const std::string& where, T fallback)
{
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, int>)
        return Int(*it, At(where, key));
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return Whole(*it, At(where, key));
    else if constexpr (std::is_same_v<T, float>)
        return Number(*it, At(where, key));
    else if constexpr (std::is_same_v<T, bool>)
    {
        // JSON 0 and 1 are numbers, not booleans, and are refused.
        if (!it->is_boolean()) Fail(At(where, key), "true or false is needed");
        return it->get<bool>();
    }
    else if constexpr (std::is_same_v<T, std::vector<int>>)
        return Ints(*it, At(where, key));
    else
        return Vec3(*it, At(where, key));
}

// Fills the fields that plain pool objects, buildings, price floors and the treasure box share.
// Index, AssetId and LocalPos are required. As Need refuses anything but an object, the callers'
// later Optional reads on the same entry can rely on it being one.
void ReadPlacement(const json& j, const std::string& where, PoolTransform& out)
{
    out.Index = Int(Need(j, "Index", where), At(where, "Index"));
    out.AssetId = Int(Need(j, "AssetId", where), At(where, "AssetId"));
    out.LocalPos = Vec3(Need(j, "LocalPos", where), At(where, "LocalPos"));
    // Rotations are written as Euler angles in degrees.
    out.LocalRotation = engine::Quaternion::Euler(Optional<engine::Vector3>(j, "LocalRotation", where, {}));
    // A missing scale must mean 1 on each axis; a zero vector would shrink the object to nothing.
    out.LocalScale = Optional<engine::Vector3>(j, "LocalScale", where, {1, 1, 1});
}
} // namespace

// A linear search giving a pointer into this config's own list, or null for an unknown index. The
// pointer lives only as long as the config, so a caller must keep its shared pointer while using
// it.
const BuildingPoolTransform* LevelConfig::FindBuilding(int index) const
{
    for (const auto& b : allBuildingConfig)
        if (b.Index == index) return &b;
    return nullptr;
}

// The same search over price floors. Their ids are a separate set from the buildings', so one
// number may name a building and a price floor at once.
const PriceFloorPoolTransform* LevelConfig::FindPriceFloor(int index) const
{
    for (const auto& p : allPriceConfig)
        if (p.Index == index) return &p;
    return nullptr;
}

std::shared_ptr<const LevelConfig> LevelConfig::FromJson(const std::string& text, std::string& error)
{
    engine::JsonFailure failure;
    std::optional<json> parsed = engine::ParseJson(text, failure);
    if (!parsed)
    {
        error = "not JSON: " + engine::Describe(failure);
        return nullptr;
    }
    const json& root = *parsed;
    try
    {
        // Filled while still mutable and handed out as a pointer to const. When a check throws,
        // this half-filled object is released as the stack unwinds.
        auto c = std::make_shared<LevelConfig>();
        // Needed before the optional reads: looking up a key in a list simply finds nothing, so
        // the text "[]" would otherwise pass as a layout made of defaults.
        if (!root.is_object()) Fail("layout", "an object is needed");
        c->InitCoin = Optional<std::int64_t>(root, "InitCoin", "", 0);
        c->InitDiamond = Optional<int>(root, "InitDiamond", "", 0);
        c->SuccessItemCount = Optional<std::int64_t>(root, "SuccessItemCount", "", 0);
        c->ThreeMatchLevel = Optional<int>(root, "ThreeMatchLevel", "", 0);
        c->PlayerInitPosition = Optional<engine::Vector3>(root, "PlayerInitPosition", "", {});
        c->InitBuildings = Optional<std::vector<int>>(root, "InitBuildings", "", {});
        c->InitUnlockFloors = Optional<std::vector<int>>(root, "InitUnlockFloors", "", {});
        c->LiftUnlockCondition = Optional<std::vector<int>>(root, "LiftUnlockCondition", "", {});
        c->InitCoinPlaceId = Optional<int>(root, "InitCoinPlaceId", "", 0);
        if (c->InitCoin < 0) Fail("InitCoin", "must not be below 0");
        if (c->SuccessItemCount < 0) Fail("SuccessItemCount", "must not be below 0");
        // Read by hand rather than through Optional, so an absent key leaves the default ground
        // size that the struct declares.
        if (const auto it = root.find("GroundSize"); it != root.end())
            c->GroundSize = Vec2(*it, "GroundSize");
        if (const auto it = root.find("allPoolConfig"); it != root.end())
        {
            if (!it->is_array()) Fail("allPoolConfig", "a list is needed");
            for (std::size_t i = 0; i < it->size(); ++i)
            {
                PoolTransform p;
                ReadPlacement((*it)[i], "allPoolConfig[" + std::to_string(i) + "]", p);
                c->allPoolConfig.push_back(p);
            }
        }
        // Stays an empty optional when the key is absent, which is how a level without the box is
        // told from one whose box stands at the origin.
        if (const auto it = root.find("GuideTreasureBox"); it != root.end())
        {
            PoolTransform box;
            ReadPlacement(*it, "GuideTreasureBox", box);
            c->GuideTreasureBox = box;
        }
        // Filled while the lists are read and used twice: at once to refuse duplicates, and after
        // all parts are read to check references. This is why the reference checks stand at the
        // end.
        std::set<int> buildingIds, floorIds;
        if (const auto it = root.find("allBuildingConfig"); it != root.end())
        {
            if (!it->is_array()) Fail("allBuildingConfig", "a list is needed");
            for (std::size_t i = 0; i < it->size(); ++i)
            {
                const std::string where = "allBuildingConfig[" + std::to_string(i) + "]";
                BuildingPoolTransform b;
                ReadPlacement((*it)[i], where, b);
                b.RelativeBuildings = Optional<std::vector<int>>((*it)[i], "RelativeBuildings", where, {});
                // insert reports false in second when the id was already there. Ids must be unique
                // because FindBuilding stops at the first match and would never reach a later
                // twin.
                if (!buildingIds.insert(b.Index).second)
                    Fail(At(where, "Index"), "building " + std::to_string(b.Index) + " is there twice");
                // Moved last, since the checks above still read b; the index list goes over
                // without a copy.
                c->allBuildingConfig.push_back(std::move(b));
            }
        }
        if (const auto it = root.find("allPriceConfig"); it != root.end())
        {
            if (!it->is_array()) Fail("allPriceConfig", "a list is needed");
            for (std::size_t i = 0; i < it->size(); ++i)
            {
                const std::string where = "allPriceConfig[" + std::to_string(i) + "]";
                PriceFloorPoolTransform p;
                ReadPlacement((*it)[i], where, p);
                // Price is the one field a price floor needs beyond its placement. It is read with
                // Whole, not Int, to keep amounts above 2147483647.
                p.Price = Whole(Need((*it)[i], "Price", where), At(where, "Price"));
                if (p.Price < 0) Fail(At(where, "Price"), "must not be below 0");
                p.UnlockItems = Optional<std::vector<int>>((*it)[i], "UnlockItems", where, {});
                p.UnlockDependence = Optional<std::vector<int>>((*it)[i], "UnlockDependence", where, {});
                p.ThreeMatchLevel = Optional<int>((*it)[i], "ThreeMatchLevel", where, 0);
                // The fallback is -1 and not 0, so that step 0 remains usable as a guide step.
                p.GuideIndex = Optional<int>((*it)[i], "GuideIndex", where, -1);
                p.GuideKind =
                    Optional<int>((*it)[i], "GuideKind", where, PriceFloorPoolTransform::GuideOnPaid);
                // Checked even when GuideIndex is -1, so an unknown kind is refused on a floor
                // that completes no step too.
                if (p.GuideKind != PriceFloorPoolTransform::GuideOnPaid &&
                    p.GuideKind != PriceFloorPoolTransform::GuideOnBubble)
                    Fail(At(where, "GuideKind"), "must be 1 (when paid) or 2 (when its bubble shows)");
                if (!floorIds.insert(p.Index).second)
                    Fail(At(where, "Index"), "price floor " + std::to_string(p.Index) + " is there twice");
                c->allPriceConfig.push_back(std::move(p));
            }
        }
        if (const auto it = root.find("Walls"); it != root.end())
        {
            if (!it->is_array()) Fail("Walls", "a list is needed");
            for (std::size_t i = 0; i < it->size(); ++i)
            {
                const std::string where = "Walls[" + std::to_string(i) + "]";
                WallSegment w;
                w.from = Vec2(Need((*it)[i], "from", where), At(where, "from"));
                w.to = Vec2(Need((*it)[i], "to", where), At(where, "to"));
                // Only the two end points are required. The fallbacks here repeat the defaults of
                // WallSegment, so a change to one must be made to the other.
                w.height = Optional<float>((*it)[i], "height", where, 3.0f);
                w.windows = Optional<bool>((*it)[i], "windows", where, false);
                c->Walls.push_back(w);
            }
        }
        if (const auto it = root.find("Theme"); it != root.end())
        {
            if (!it->is_object()) Fail("Theme", "an object of part names and #RRGGBB colours is needed");
            for (const auto& [part, value] : it->items())
            {
                const std::string where = "Theme." + part;
                if (!value.is_string()) Fail(where, "a #RRGGBB colour is needed");
                const std::string hex = value.get<std::string>();
                // The length is tested first, so hex[0] exists when it is read. "#12ab3F" passes;
                // "#FFF" fails on length, and "#12345G" on its last character, as the search for a
                // non-hex digit starts after the '#'.
                if (hex.size() != 7 || hex[0] != '#' ||
                    hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
                    Fail(where, "'" + hex + "' is not a #RRGGBB colour");
                // The '#' is cut off, so the converter gets the six digits alone. Part names are
                // not checked against a list; ThemeColor gives white for a part that was not set.
                c->Theme[part] = ObjectExtensions::HexToColor(hex.substr(1));
            }
        }
        // The references between the parts must meet: a broken layout is refused here, not half-built later.
        for (std::size_t i = 0; i < c->InitBuildings.size(); ++i)
            if (c->InitBuildings[i] != -1 && !buildingIds.count(c->InitBuildings[i]))
                Fail("InitBuildings[" + std::to_string(i) + "]",
                     "no building " + std::to_string(c->InitBuildings[i]));
        // Unlike InitBuildings, where an entry of -1 is let through without a look-up, each entry
        // here must name a price floor that was read.
        for (std::size_t i = 0; i < c->InitUnlockFloors.size(); ++i)
            if (!floorIds.count(c->InitUnlockFloors[i]))
                Fail("InitUnlockFloors[" + std::to_string(i) + "]",
                     "no price floor " + std::to_string(c->InitUnlockFloors[i]));
        for (std::size_t i = 0; i < c->LiftUnlockCondition.size(); ++i)
            if (!floorIds.count(c->LiftUnlockCondition[i]))
                Fail("LiftUnlockCondition[" + std::to_string(i) + "]",
                     "no price floor " + std::to_string(c->LiftUnlockCondition[i]));
        // With the id sets complete, a floor may refer to one further down the list: entry 0 may
        // depend on the floor of entry 5. UnlockItems are looked up among the buildings,
        // UnlockDependence among the price floors.
        for (std::size_t i = 0; i < c->allPriceConfig.size(); ++i)
        {
            const auto& p = c->allPriceConfig[i];
            const std::string where = "allPriceConfig[" + std::to_string(i) + "]";
            for (std::size_t k = 0; k < p.UnlockItems.size(); ++k)
                if (!buildingIds.count(p.UnlockItems[k]))
                    Fail(where + ".UnlockItems[" + std::to_string(k) + "]",
                         "no building " + std::to_string(p.UnlockItems[k]));
            for (std::size_t k = 0; k < p.UnlockDependence.size(); ++k)
                if (!floorIds.count(p.UnlockDependence[k]))
                    Fail(where + ".UnlockDependence[" + std::to_string(k) + "]",
                         "no price floor " + std::to_string(p.UnlockDependence[k]));
        }
        // 0 is the value an absent key gives, so it skips the look-up; any other id must be a
        // building of this layout.
        if (c->InitCoinPlaceId != 0 && !buildingIds.count(c->InitCoinPlaceId))
            Fail("InitCoinPlaceId", "no building " + std::to_string(c->InitCoinPlaceId));
        return c;
    }
    catch (const Fault& f)
    {
        // Fault does not derive from std::exception, so it needs this handler of its own. Path and
        // reason are joined here, giving for example "InitCoin: must not be below 0".
        error = f.where + ": " + f.what;
        return nullptr;
    }
    catch (const std::exception& e)
    {
        // A check above missed a case: the library's own complaint, never an abort.
        error = std::string("layout: ") + e.what();
        return nullptr;
    }
}

// Makes an independent copy with the ids, prices and unlock rules. Positions, walls and colours
// stay behind. The braced entries are matched to the fields of StageLayout by position, so the
// order of the values here must follow that struct.
StageLayout LevelConfig::ToStageLayout() const
{
    StageLayout s;
    const auto name = [](int assetId)
    {
        // An asset id unknown to the table gives an empty name rather than stopping the copy.
        const auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
        return info ? info->Name() : std::string();
    };
    for (const auto& p : allPriceConfig)
        s.allPriceConfig.push_back({p.Index, p.AssetId, name(p.AssetId), p.Price, p.UnlockItems,
                                    p.UnlockDependence, p.ThreeMatchLevel});
    for (const auto& b : allBuildingConfig)
        s.allBuildingConfig.push_back({b.Index, b.AssetId, name(b.AssetId)});
    s.LiftUnlockCondition = LiftUnlockCondition;
    s.InitBuildings = InitBuildings;
    s.InitUnlockFloors = InitUnlockFloors;
    s.InitCoinPlaceId = InitCoinPlaceId;
    s.InitCoin = InitCoin;
    s.SuccessItemCount = SuccessItemCount;
    return s;
}

// Keeps each layout for the rest of the run and gives every caller the same object, so repeated
// calls for an id cost one map look-up. Edits to a layout file after its first successful load do
// not show.
std::shared_ptr<const LevelConfig> LevelConfig::Load(int levelConfigId)
{
    static std::map<int, std::shared_ptr<const LevelConfig>> cache;
    if (const auto it = cache.find(levelConfigId); it != cache.end()) return it->second;
    const auto text = ResourceExtension::LoadAssetSync<framework::TextAsset>(levelConfigId);
    if (!text)
    {
        engine::Log::Error("The layout of world level configuration " + std::to_string(levelConfigId) +
                           " cannot be read: no asset of that id");
        return nullptr;
    }
    std::string error;
    auto config = FromJson(text->text, error);
    if (!config)
    {
        engine::Log::Error("The layout " + text->name + " is broken: " + error);
        return nullptr;
    }
    // Only a layout that was read in full is stored. After a failure the next call for the same id
    // tries again and logs again.
    cache[levelConfigId] = config;
    return config;
}

int LevelConfig::LevelCount()
{
    const auto* table = ProxyManager::Table<DRLevel>();
    // Without the level table the count is 0, so callers must cope with having no levels.
    return table ? table->Count() : 0;
}

} // namespace Quindle
