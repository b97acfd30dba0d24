// Whether a built-in read stays under its folder once symbolic links are followed: the real location found at
// once must agree with the one the library builds a name at a time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/AssetRoot.h"

using namespace Quindle;
namespace fs = std::filesystem;

namespace
{

// The library's answer, by its canonical paths.
bool InsideByCanonical(const fs::path& folder, const fs::path& file)
{
    std::error_code ec;
    const fs::path base = fs::canonical(folder, ec);
    if (ec) return false;
    const fs::path real = fs::canonical(file, ec);
    if (ec) return false;
    auto r = real.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++r)
        if (r == real.end() || *b != *r) return false;
    return true;
}

class Game_AssetRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("quindle-asset-root-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "root/Data/Deep");
        fs::create_directories(m_dir / "outside");
        fs::create_directories(m_dir / "rootish");
        for (const char* file :
             {"root/Data/table.bytes", "root/Data/Deep/x.json", "outside/secret.txt", "rootish/near.txt"})
            std::ofstream(m_dir / file) << "x";
        fs::create_symlink(m_dir / "root/Data/table.bytes", m_dir / "root/Data/alias.bytes");
        fs::create_symlink("../outside/secret.txt", m_dir / "root/leak.txt");
        fs::create_directory_symlink(m_dir / "outside", m_dir / "root/Elsewhere");
        fs::create_directory_symlink(m_dir / "root", m_dir / "linked-root");
        fs::create_symlink(m_dir / "root/missing", m_dir / "root/dangling");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

} // namespace

TEST_F(Game_AssetRoot, AFileIsInsideOnlyWhereItReallyLies)
{
    struct Case
    {
        const char* folder;
        const char* file;
        bool inside;
    };
    const Case cases[] = {
        {"root", "root/Data/table.bytes", true},
        {"root", "root/Data/Deep/x.json", true},
        {"root", "root/Data/Deep/../table.bytes", true},
        {"root", "root/Data/alias.bytes", true},      // a link that stays inside
        {"root", "root/leak.txt", false},             // a link to a file outside
        {"root", "root/Elsewhere/secret.txt", false}, // through a folder link outside
        {"root", "root/dangling", false},             // a link to nothing
        {"root", "root/Data/none.bytes", false},      // no such file
        {"root", "rootish/near.txt", false},          // a neighbour whose name starts the same
        {"linked-root", "linked-root/Data/table.bytes", true},
        {"linked-root", "root/Data/table.bytes", true}, // the same place under another name
        {"root/Data", "root/Data/Deep/x.json", true},
        {"root/Data/Deep", "root/Data/table.bytes", false},
        {"missing-root", "root/Data/table.bytes", false},
    };
    for (const Case& c : cases)
    {
        const fs::path folder = m_dir / c.folder, file = m_dir / c.file;
        EXPECT_EQ(AssetRoot::IsInside(folder, file), c.inside) << c.folder << " / " << c.file;
        EXPECT_EQ(AssetRoot::IsInside(folder, file), InsideByCanonical(folder, file))
            << c.folder << " / " << c.file;
    }
}

TEST_F(Game_AssetRoot, ResolveRefusesWhatLeadsOutOfTheRoot)
{
    const fs::path before = AssetRoot::Get();
    AssetRoot::Set(m_dir / "root");
    std::string reason;
    EXPECT_EQ(AssetRoot::Resolve("Data/alias.bytes", &reason), m_dir / "root/Data/alias.bytes");
    EXPECT_FALSE(AssetRoot::Resolve("leak.txt", &reason));
    EXPECT_EQ(reason, "'leak.txt' leads outside the asset root");
    EXPECT_FALSE(AssetRoot::Resolve("Data/none.bytes", &reason));
    EXPECT_EQ(reason, "") << "a missing file is no refusal";
    // The root swapped for a link elsewhere after its real place was kept: its files are refused.
    fs::rename(m_dir / "root", m_dir / "moved-root");
    fs::create_directory_symlink(m_dir / "outside", m_dir / "root");
    EXPECT_FALSE(AssetRoot::Resolve("secret.txt", &reason));
    AssetRoot::Set(before);
}
