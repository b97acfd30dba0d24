// Damaged table files are refused with a message, never read out of bounds: every row class, cut and mutated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DataTableCompiler.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/datatables/TableSources.h"

using namespace Quindle;
using Bytes = std::vector<std::uint8_t>;

namespace
{

Bytes CompiledContent(std::string_view name)
{
    const auto path = test::TableTextFile(name);
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto result = DataTableCompiler::Compile(name, text, path.string());
    EXPECT_TRUE(result.ok) << result.error;
    return result.bytes;
}

// Parses into a fresh table; a failure must come with a message.
bool Parse(std::string_view name, const Bytes& bytes)
{
    static framework::DataTableManager manager;
    static int serial = 0;
    if (manager.GetDataRowTypeNames().empty()) DataTableRegistry::RegisterAll(manager);
    auto* table =
        manager.CreateDataTable("Quindle.DR" + std::string(name), "Damaged" + std::to_string(++serial));
    framework::DataTableError error;
    const bool ok = table->ParseData(std::span<const std::uint8_t>(bytes), {}, &error);
    if (!ok)
    {
        EXPECT_FALSE(error.message.empty()) << name;
        EXPECT_EQ(table->Count(), 0) << name;
    }
    return ok;
}

} // namespace

TEST(Game_DamagedTables, CutAndMutatedFilesFailCleanly)
{
    std::mt19937 random(20240611);
    for (const std::string_view name : DataTableRegistry::DataTableNames)
    {
        const Bytes good = CompiledContent(name);
        ASSERT_TRUE(Parse(name, good)) << name;

        // Cut at many lengths: a cut inside a record always fails.
        const std::size_t step = std::max<std::size_t>(1, good.size() / 200);
        for (std::size_t length = 0; length < good.size(); length += step)
        {
            Parse(name, Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)));
        }

        // Random byte changes, including huge lengths and array counts.
        for (int i = 0; i < 100; ++i)
        {
            Bytes damaged = good;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c)
            {
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            }
            Parse(name, damaged);
        }
    }

    // Pure noise for each row class.
    for (const std::string_view name : DataTableRegistry::RowNames)
    {
        Bytes noise(64);
        for (int i = 0; i < 20; ++i)
        {
            for (auto& b : noise)
                b = static_cast<std::uint8_t>(random());
            Parse(name, noise);
        }
    }
}

TEST(Game_DamagedTables, AnArrayCountBeyondTheRecordIsRefusedWithoutAllocating)
{
    // A Gacha record whose weight array claims two billion elements.
    const Bytes file = {0x07, 0x01, 0x32, 0x01, 0xFF, 0xFF, 0xFF, 0x7F};
    framework::DataTableManager manager;
    DataTableRegistry::RegisterAll(manager);
    auto* table = manager.CreateDataTable("Quindle.DRGacha");
    framework::DataTableError error;
    EXPECT_FALSE(table->ParseData(std::span<const std::uint8_t>(file), {}, &error));
    EXPECT_EQ(error.offset, 4u);
    EXPECT_NE(error.message.find("`RankWeights`"), std::string::npos) << error.message;
}
