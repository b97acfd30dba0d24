// The level scene drawn through the null renderer: the bar's counters follow the moves and the goals, and the
// board view places the board and its selection ring.
#include <gtest/gtest.h>

#include "game/match3/TurnFixture.h"
#include "engine/render/null/NullRenderBackend.h"
#include "game/match3/scene/CandyBoardView.h"
#include "game/match3/scene/CandyLevelHud.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/FileUtils.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::CandyBoardView;
using Pombrel::Game::Scenes::CandyLevelHud;
using Pombrel::Game::Scenes::CandySpriteLibrary;

namespace
{

class Game_Match3LevelScreen : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
        CandySpriteLibrary::Install(renderer);
        view = &engine::GameObject::Create("View")->AddComponent<CandyBoardView>();
        view->Attach(*scene, *camera);
        hud = &engine::GameObject::Create("Hud")->AddComponent<CandyLevelHud>();
        hud->Attach(*scene);
    }
    void TearDown() override
    {
        CandySpriteLibrary::Uninstall();
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        TurnFixture::TearDown();
    }

    engine::render::NullRenderBackend renderer{540, 960};
    CandyBoardView* view = nullptr;
    CandyLevelHud* hud = nullptr;
};

TEST_F(Game_Match3LevelScreen, BarCountsMovesAndWhatTheGoalsStillWant)
{
    Load("goal_met");
    EXPECT_EQ(hud->MovesText(), "20");
    EXPECT_EQ(hud->GoalTexts(), std::vector<std::string>{"4"});
    Drag(2, 0, 2, 1);
    Seconds(1.0);
    EXPECT_EQ(hud->MovesText(), "19");
    EXPECT_EQ(hud->GoalTexts(), std::vector<std::string>{""}) << "a met goal shows its tick instead";
}

TEST_F(Game_Match3LevelScreen, BoardFitsBelowTheBarAndPiecesCarryTheirSprites)
{
    Load("line_of_five");
    // The whole board lies in the view between the bar and the bottom margin.
    const float size = camera->orthographicSize;
    const float top = size * (1 - 2 * CandyBoardView::TopBarShare);
    const float bottom = -size * (1 - 2 * CandyBoardView::BottomMarginShare);
    const float half = scene->board.tileH / 2;
    EXPECT_LE(scene->board.CellWorldPosition(0, 0).y + half, top + 1e-3f);
    EXPECT_GE(scene->board.CellWorldPosition(0, 2).y - half, bottom - 1e-3f);
    for (int x = 0; x < 5; ++x)
    {
        const Tile* t = scene->GetTile(x, 0);
        ASSERT_TRUE(t && t->mainRenderer);
        EXPECT_NE(t->mainRenderer->sprite, nullptr) << t->spriteName;
    }
    // A press shows the ring on the pressed piece.
    Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(1, 1));
    Frames(1);
    ASSERT_TRUE(scene->input.selectedTileFx);
    EXPECT_TRUE(scene->input.selectedTileFx->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene->input.selectedTile.Get(), scene->GetTile(1, 1));
}

} // namespace

// Art is made once: a board shape once, and a level opened on the same renderer keeps what the one
// before drew; a new renderer gets art of its own.
TEST(Game_Match3SpriteLibrary, ArtIsMadeOncePerShapeAndPerRenderer)
{
    auto renderer = std::make_unique<engine::render::NullRenderBackend>(540, 960);
    CandySpriteLibrary::Install(*renderer);
    CandySpriteLibrary* library = CandySpriteLibrary::Current();
    const std::vector<bool> notch = {true, true, true, true, false, true};
    const auto board = library->BoardSprite(3, 2, notch, 72, 56);
    ASSERT_TRUE(board);
    EXPECT_EQ(library->BoardSprite(3, 2, notch, 72, 56), board);
    EXPECT_NE(library->BoardSprite(3, 2, std::vector<bool>(6, true), 72, 56), board);
    const auto cell = library->Get(CandySpriteLibrary::Cell);
    ASSERT_TRUE(cell);

    CandySpriteLibrary::Install(*renderer);
    EXPECT_EQ(CandySpriteLibrary::Current(), library);
    EXPECT_EQ(CandySpriteLibrary::Current()->Get(CandySpriteLibrary::Cell), cell);

    renderer = std::make_unique<engine::render::NullRenderBackend>(540, 960);
    CandySpriteLibrary::Install(*renderer);
    const auto fresh = CandySpriteLibrary::Current()->Get(CandySpriteLibrary::Cell);
    ASSERT_TRUE(fresh && fresh->texture);
    EXPECT_TRUE(fresh->texture->BelongsTo(*renderer));
    CandySpriteLibrary::Uninstall();
}
