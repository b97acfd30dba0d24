// A headless level scene for board tests, and levels drawn as rows of cell codes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/match3/model/CandyLevel.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

namespace Match3Test
{

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;

inline const std::vector<CandyColor> AllColors{CandyColor::Blue,   CandyColor::Green, CandyColor::Orange,
                                               CandyColor::Purple, CandyColor::Red,   CandyColor::Yellow};

// Rows of a board without a line: each colour of `colours` in turn, shifted two a row.
inline std::vector<std::string> QuietRows(int width, int height, const std::string& colours = "BGOPRY")
{
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += colours[static_cast<std::size_t>(x + 2 * y) % colours.size()];
        rows.push_back(row);
    }
    return rows;
}

// One character a cell:
//   B G O P R Y  a candy of that colour          b g o p r y  the same under a monster cover
//   ?            a random candy                   #            a hole (no cell)
//   _            a cell without a piece           ~            a random candy under a curtain
//   1 colour bomb, 2 fly candy, 3 red horizontal striped, 4 red vertical striped, 5 red wrapped
//   $ a gold collectable
inline std::unique_ptr<CandyLevel> LevelFromRows(const std::vector<std::string>& rows,
                                                 std::vector<CandyColor> colors = AllColors)
{
    auto level = std::make_unique<CandyLevel>();
    level->height = static_cast<int>(rows.size());
    level->width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    level->availableColors = std::move(colors);
    level->limit = 20;
    const std::string plain = "BGOPRY", covered = "bgopry";
    for (const std::string& row : rows)
        for (char c : row)
        {
            std::unique_ptr<CandyLevelTile> cell;
            if (const auto i = plain.find(c); i != std::string::npos)
                cell = std::make_unique<CandyTile>(nullptr, static_cast<CandyType>(i));
            else if (const auto j = covered.find(c); j != std::string::npos)
            {
                cell = std::make_unique<CandyTile>(nullptr, static_cast<CandyType>(j));
                cell->coverType = CoverType::Monster;
            }
            else if (c == '?')
                cell = std::make_unique<CandyTile>(nullptr, CandyType::Random);
            else if (c == '~')
            {
                cell = std::make_unique<CandyTile>(nullptr, CandyType::Random);
                cell->topCoverType = TopCoverType::Curtain;
            }
            else if (c == '_')
                cell = std::make_unique<EmptyTile>();
            else if (c == '1')
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::ColorBomb);
            else if (c == '2')
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::Fly);
            else if (c == '3')
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::RedHorizontalStriped);
            else if (c == '4')
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::RedVerticalStriped);
            else if (c == '5')
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::RedWrapped);
            else if (c == '$')
                cell = std::make_unique<CollectableTile>(nullptr, CollectableType::Gold);
            level->tiles.push_back(std::move(cell));
        }
    return level;
}

class BoardFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pombrel::Core::Match3Settings::UseMemoryStore();
        Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
        engine::GameObject* root = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
        ASSERT_NE(root, nullptr);
        scene = root->GetComponent<CandyGameScene>();
        ASSERT_NE(scene, nullptr);
    }

    // Sets the level and builds its board with a fixed seed.
    void Build(std::unique_ptr<CandyLevel> level, unsigned seed = 1)
    {
        scene->random.Seed(seed);
        scene->SetLevel(std::move(level));
        ASSERT_TRUE(scene->BuildBoard());
    }
    void Build(const std::vector<std::string>& rows, std::vector<CandyColor> colors = AllColors,
               unsigned seed = 1)
    {
        Build(LevelFromRows(rows, std::move(colors)), seed);
    }

    // The colour letter of each cell's candy ('.' for none, '*' for a piece that is no candy).
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < scene->board.level->height; ++y)
        {
            std::string row;
            for (int x = 0; x < scene->board.level->width; ++x)
            {
                const Tile* t = scene->GetTile(x, y);
                const Candy* c = t ? t->AsCandy() : nullptr;
                row += !t ? '.' : c ? "BGOPRY"[static_cast<int>(c->color)] : '*';
            }
            rows.push_back(row);
        }
        return rows;
    }

    engine::Engine engine;
    CandyGameScene* scene = nullptr;
};

} // namespace Match3Test
