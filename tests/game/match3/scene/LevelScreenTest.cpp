// The level scene drawn through the null renderer: the bar's counters follow the moves and the goals, the
// board view places the board, its selection ring and the hint's line, and the booster bar dims the bar while
// a booster is armed and flies a bought booster onto its button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

#include "engine/render/RawPixels.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/hud/CandyLevelHud.h"
#include "game/match3/hud/GuideGoalExp.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/scene/CandyBoardView.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/LevelScreenLayout.h"

using namespace Match3Test;
using Pombrel::Game::Common::GuideGoalExp;
using Pombrel::Game::Scenes::CandyBoardView;
using Pombrel::Game::Scenes::CandyLevelHud;
using Pombrel::Game::Scenes::CandySpriteLibrary;
using Pombrel::Game::Scenes::LevelScreenLayout;

namespace
{

class Game_Match3LevelScreen : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        const engine::Vector2Int size = ScreenSize();
        engine::Screen::SetSize(size.x, size.y);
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

    virtual engine::Vector2Int ScreenSize() const { return {540, 960}; }

    engine::render::NullRenderBackend renderer{540, 960};
    CandyBoardView* view = nullptr;
    CandyLevelHud* hud = nullptr;
};

TEST_F(Game_Match3LevelScreen, BarCountsMovesAndWhatTheGoalsStillWant)
{
    Load("goal_met");
    EXPECT_EQ(hud->MovesText(), "20");
    EXPECT_EQ(hud->GoalTexts(), std::vector<std::string>{"4"});
    // The board takes moves once the goal showcase has gone.
    Seconds(GuideGoalExp::IntroSeconds(1, GuideGoalExp::Mode::Goals) + 0.1);
    Drag(2, 0, 2, 1);
    Seconds(1.0);
    EXPECT_EQ(hud->MovesText(), "19");
    EXPECT_EQ(hud->GoalTexts(), std::vector<std::string>{""}) << "a met goal shows its tick instead";
}

TEST_F(Game_Match3LevelScreen, BoardFitsBelowTheBarAndPiecesCarryTheirSprites)
{
    Load("line_of_five");
    // The whole board lies in the view between the bar and the booster row.
    const float size = camera->orthographicSize;
    const LevelScreenLayout layout = LevelScreenLayout::Current();
    const float top = size * (1 - 2 * layout.top);
    const float bottom = -size * (1 - 2 * layout.bottom);
    const float half = scene->board.tileH / 2;
    EXPECT_LE(scene->board.CellWorldPosition(0, 0).y + half, top + 1e-3f);
    EXPECT_GE(scene->board.CellWorldPosition(0, 2).y - half, bottom - 1e-3f);
    for (int x = 0; x < 5; ++x)
    {
        const Tile* t = scene->GetTile(x, 0);
        ASSERT_TRUE(t && t->mainRenderer);
        EXPECT_NE(t->mainRenderer->sprite, nullptr) << t->spriteName;
    }
    // A press (once the goal showcase has gone) shows the ring on the pressed piece.
    Seconds(GuideGoalExp::IntroSeconds(1, GuideGoalExp::Mode::Goals) + 0.1);
    Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(1, 1));
    Frames(1);
    ASSERT_TRUE(scene->input.selectedTileFx);
    EXPECT_TRUE(scene->input.selectedTileFx->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene->input.selectedTile.Get(), scene->GetTile(1, 1));
}

TEST_F(Game_Match3LevelScreen, TheGoalsAreShownBeforePlayAndTheBoostersWaitForThem)
{
    Load("goal_met");
    Seconds(0.5);
    EXPECT_TRUE(hud->GoalShowcase()->IsShown());
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    EXPECT_FALSE(scene->guide.bottomButtonsEnabled);
    Seconds(GuideGoalExp::IntroSeconds(1, GuideGoalExp::Mode::Goals) - 0.4);
    EXPECT_FALSE(hud->GoalShowcase()->IsShown());
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide)) << "no tutorial: play goes on";
    EXPECT_TRUE(scene->guide.bottomButtonsEnabled);
}

TEST_F(Game_Match3LevelScreen, TheHintsLineLiesOnTheEdgeTheSwapCrosses)
{
    Load("line_of_four");
    // The goal showcase first; the hint comes after three and a half idle seconds of play.
    Seconds(GuideGoalExp::IntroSeconds(1, GuideGoalExp::Mode::Goals) + 0.1);
    Seconds(4.5);
    ASSERT_TRUE(scene->GetFlag(CandyGameScene::Flag::HighlightingSuggestedMatch));
    const Tile* moving = scene->hints.suggestedMatch.front().Get();
    const Tile* partner = scene->hints.suggestedPartner.Get();
    ASSERT_TRUE(moving && partner);
    ASSERT_EQ(std::abs(moving->x - partner->x) + std::abs(moving->y - partner->y), 1);
    const engine::SpriteRenderer* line = view->HintLine();
    ASSERT_NE(line, nullptr);
    const engine::Vector2 a = scene->board.CellWorldPosition(moving->x, moving->y);
    const engine::Vector2 b = scene->board.CellWorldPosition(partner->x, partner->y);
    const engine::Vector3 at = line->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, (a.x + b.x) / 2, 1e-4f);
    EXPECT_NEAR(at.y, (a.y + b.y) / 2, 1e-4f);
    // Side by side the line stands upright; one above the other it lies flat.
    EXPECT_NEAR(line->GetTransform().GetLocalEulerAngles().z, moving->y == partner->y ? 90.0f : 0.0f, 1e-3f);

    Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(0, 2));
    Frames(1);
    EXPECT_EQ(view->HintLine(), nullptr) << "a press takes the hint away";
}

TEST_F(Game_Match3LevelScreen, AnArmedBoosterDimsTheBarWhichThenTakesNoPresses)
{
    Load("line_of_four");
    BoosterInventory::AddBooster(CandyBoosterType::Bomb, 1, "test", false);
    ASSERT_TRUE(scene->boosters.OnBoosterButtonPressed(CandyBoosterType::Bomb));
    Seconds(0.2);
    EXPECT_GT(hud->BoosterOverlayAlpha(), 0.2f);
    EXPECT_LT(hud->BoosterOverlayAlpha(), 0.8f);
    EXPECT_FALSE(hud->BoosterOverlayCatchesPresses()) << "only once it is fully in";
    Seconds(0.25);
    EXPECT_FLOAT_EQ(hud->BoosterOverlayAlpha(), 1.0f);
    EXPECT_TRUE(hud->BoosterOverlayCatchesPresses());

    // The same button again puts the booster away: the overlay goes in a fifth of a second.
    scene->boosters.OnBoosterButtonPressed(CandyBoosterType::Bomb);
    Seconds(0.1);
    EXPECT_GT(hud->BoosterOverlayAlpha(), 0.0f);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(hud->BoosterOverlayAlpha(), 0.0f);
    EXPECT_FALSE(hud->BoosterOverlayCatchesPresses());
}

TEST_F(Game_Match3LevelScreen, ABoughtBoosterFliesOntoItsButtonBeforePlayGoesOn)
{
    Load("line_of_four");
    BoosterInventory::AddBooster(CandyBoosterType::ColorBomb, 1, "test", false);
    int landed = 0;
    scene->boosters.PlayAddBoosterAnimation({CandyBoosterType::ColorBomb}, [&] { ++landed; });
    EXPECT_TRUE(Played("huodedaoju"));
    Seconds(0.5);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::AddBoardBooster));
    EXPECT_FALSE(scene->boosters.OnBoosterButtonPressed(CandyBoosterType::ColorBomb))
        << "buttons wait for it";
    Seconds(1.0);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::AddBoardBooster));
    EXPECT_EQ(hud->BoosterCountText(static_cast<int>(CandyBoosterType::ColorBomb)), "1");
    EXPECT_TRUE(scene->boosters.OnBoosterButtonPressed(CandyBoosterType::ColorBomb));
}

TEST_F(Game_Match3LevelScreen, FewerThanSixMovesWarnUnlessTheBonusSpendsThem)
{
    Load("goal_met");
    EXPECT_FALSE(hud->LowMovesShown());
    scene->counters.moves.Set(6);
    Frames(1);
    EXPECT_FALSE(hud->LowMovesShown());
    scene->counters.moves.Set(5);
    Frames(1);
    EXPECT_TRUE(hud->LowMovesShown());
    scene->SetFlag(CandyGameScene::Flag::AwardBooster, true);
    Frames(1);
    EXPECT_FALSE(hud->LowMovesShown());
}

TEST_F(Game_Match3LevelScreen, TheMovesCountFollowsEachChangeWithoutWaitingForAFrame)
{
    Load("goal_met");
    scene->counters.moves.Set(12);
    EXPECT_EQ(hud->MovesText(), "12");
    scene->counters.moves.Spend();
    EXPECT_EQ(hud->MovesText(), "11");
    scene->counters.moves.Add(3);
    EXPECT_EQ(hud->MovesText(), "14");
    scene->counters.moves.Spend(20);
    EXPECT_EQ(hud->MovesText(), "0");
}

TEST_F(Game_Match3LevelScreen, NothingShowsBeforeTheLevelAndGoalIconsPulseBackToTheirSize)
{
    // Attached, but no level yet: no "Level" without its number and no moves counted down from nothing.
    Frames(1);
    EXPECT_EQ(hud->MovesText(), "");
    EXPECT_EQ(hud->LevelText(), "");

    Load("goal_met");
    EXPECT_NE(hud->LevelText().find(std::to_string(scene->currentSelectLevel)), std::string::npos);
    ASSERT_EQ(hud->GoalIconScales().size(), 1u);
    Seconds(1.0);
    const float rest = hud->GoalIconScales().front();
    // Counts that change on frames close together pulse the icon each time; it ends at its own size.
    for (int i = 0; i < 3; ++i)
    {
        scene->counters.gameState.collectedCandies[CandyColor::Red] += 1;
        scene->listeners.onGoalsChanged();
        Frames(2);
    }
    Seconds(1.0);
    EXPECT_NEAR(hud->GoalIconScales().front(), rest, 1e-3f);
}

// A screen of each shape, a tall and a wide board with one and with three goals: the bar (or the card beside
// the board), its goals, the booster buttons and the settings corner all lie on the screen and off the board.
class Game_Match3LevelScreenShapes : public Game_Match3LevelScreen,
                                     public ::testing::WithParamInterface<std::tuple<engine::Vector2Int, int>>
{
protected:
    engine::Vector2Int ScreenSize() const override { return std::get<0>(GetParam()); }

    struct Box
    {
        float left, bottom, right, top;
        bool Overlaps(const Box& o) const
        {
            constexpr float touch = 0.5f;
            return left < o.right - touch && o.left < right - touch && bottom < o.top - touch &&
                   o.bottom < top - touch;
        }
        bool Inside(const Box& o) const
        {
            constexpr float touch = 0.5f;
            return left >= o.left - touch && right <= o.right + touch && bottom >= o.bottom - touch &&
                   top <= o.top + touch;
        }
    };
    static const engine::GameObject* Named(const engine::GameObject& root, const std::string& name)
    {
        if (root.GetName() == name) return &root;
        const engine::Transform& t = root.GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i)
            if (const engine::GameObject* found = Named(t.GetChild(i)->GetGameObject(), name)) return found;
        return nullptr;
    }
    // Screen pixels of a part of the level screen, found by name.
    std::optional<Box> Part(const std::string& name, const engine::GameObject* under = nullptr) const
    {
        const engine::GameObject* go = Named(under ? *under : hud->GetGameObject(), name);
        const auto* rect = go ? dynamic_cast<const engine::ui::RectTransform*>(&go->GetTransform()) : nullptr;
        if (!rect) return std::nullopt;
        const auto c = rect->GetWorldCorners();
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    }
    Box Board() const
    {
        const Pombrel::Game::Scenes::CandyBoard& b = scene->board;
        const engine::Vector2 first = b.CellWorldPosition(0, 0);
        const engine::Vector2 last = b.CellWorldPosition(b.Width() - 1, b.Height() - 1);
        const engine::Vector3 tl =
            camera->WorldToScreenPoint({first.x - b.tileW / 2, first.y + b.tileH / 2, 0});
        const engine::Vector3 br =
            camera->WorldToScreenPoint({last.x + b.tileW / 2, last.y - b.tileH / 2, 0});
        return {tl.x, br.y, br.x, tl.y};
    }
};

TEST_P(Game_Match3LevelScreenShapes, EveryPartLiesOnTheScreenAndOffTheBoard)
{
    const auto [size, number] = GetParam();
    Start(Pombrel::Game::Common::LevelConfigManager::LoadLevel(number));
    Frames(2);
    const Box screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const Box board = Board();
    EXPECT_TRUE(board.Inside(screen));
    std::vector<std::string> parts = {"TopBar", "MovesBox", "SettingButton"};
    for (int i = 0; i < CandyLevelHud::BoosterButtons; ++i)
        parts.push_back("BoosterButton" + std::to_string(i));
    for (const std::string& name : parts)
    {
        const std::optional<Box> part = Part(name);
        ASSERT_TRUE(part) << name;
        EXPECT_TRUE(part->Inside(screen)) << name;
        EXPECT_FALSE(part->Overlaps(board)) << name << " covers the board";
    }
    const std::optional<Box> bar = Part("TopBar");
    const engine::GameObject* goals = Named(hud->GetGameObject(), "Goals");
    ASSERT_TRUE(bar && goals);
    for (std::size_t i = 0; i < scene->board.level->goals.size(); ++i)
    {
        const std::optional<Box> icon = Part("Goal" + std::to_string(i), goals);
        ASSERT_TRUE(icon) << i;
        EXPECT_TRUE(icon->Inside(*bar)) << "goal " << i << " stands in the bar";
    }
    for (std::size_t i = 0; i < CandyLevelHud::BoosterButtons; ++i)
        for (std::size_t j = i + 1; j < CandyLevelHud::BoosterButtons; ++j)
            EXPECT_FALSE(Part("BoosterButton" + std::to_string(i))
                             ->Overlaps(*Part("BoosterButton" + std::to_string(j))));
}

// Phone portrait, tablet portrait, square, phone landscape, tablet landscape; a 9 x 9 board with one goal and
// an 8 x 9 one with three.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Game_Match3LevelScreenShapes,
    ::testing::Combine(::testing::Values(engine::Vector2Int{540, 960}, engine::Vector2Int{768, 1024},
                                         engine::Vector2Int{800, 800}, engine::Vector2Int{1280, 720},
                                         engine::Vector2Int{1024, 768}),
                       ::testing::Values(8, 14)));

} // namespace

// Art is made once: a board shape once while it is among the last played, and a level opened on the same
// renderer keeps what the one before drew; a new renderer gets art of its own.
TEST(Game_Match3SpriteLibrary, ArtIsMadeOncePerShapeAndPerRenderer)
{
    auto renderer = std::make_unique<engine::render::NullRenderBackend>(540, 960);
    CandySpriteLibrary::Install(*renderer);
    CandySpriteLibrary* library = CandySpriteLibrary::Current();
    const std::vector<bool> notch = {true, true, true, true, false, true};
    const auto board = library->BoardSprite(3, 2, notch, 72, 56);
    ASSERT_TRUE(board);
    EXPECT_EQ(library->BoardSprite(3, 2, notch, 72, 56), board);
    const auto full = library->BoardSprite(3, 2, std::vector<bool>(6, true), 72, 56);
    EXPECT_NE(full, board);
    // Only the shapes played last keep their pictures (megabytes each): a third shape lets the one used
    // longest ago go, and that one is drawn again when it comes back.
    static_assert(CandySpriteLibrary::KeptBoards == 2);
    EXPECT_EQ(library->BoardSprite(3, 2, notch, 72, 56), board);
    const auto wide = library->BoardSprite(4, 2, std::vector<bool>(8, true), 72, 56);
    ASSERT_TRUE(wide);
    EXPECT_EQ(library->BoardSprite(3, 2, notch, 72, 56), board);
    const auto again = library->BoardSprite(3, 2, std::vector<bool>(6, true), 72, 56);
    ASSERT_TRUE(again);
    EXPECT_NE(again, full);
    EXPECT_EQ(again->rect, full->rect);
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

// A piece's picture is read from the raw rows beside its PNG; a damaged raw file leaves the PNG to serve.
TEST(Game_Match3SpriteLibrary, PicturesComeFromTheirRawRowsOrElseThePng)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / "candy-raw-art";
    fs::remove_all(root);
    fs::create_directories(root / "CandyGame");
    // Told apart by their sizes.
    ASSERT_TRUE(engine::render::Image(6, 4).SavePNG((root / "CandyGame/RedNew.png").string()));
    ASSERT_TRUE(engine::render::RawPixels::Write(engine::render::Image(3, 2),
                                                 (root / "CandyGame/RedNew.rgba").string()));
    ASSERT_TRUE(engine::render::Image(6, 4).SavePNG((root / "CandyGame/BlueNew.png").string()));
    std::ofstream((root / "CandyGame/BlueNew.rgba").string(), std::ios::binary) << "QPIXRGBA\3\0\0\0";
    Pombrel::Core::FileUtils::SetResourcesRoot(root.string());
    engine::render::NullRenderBackend renderer{540, 960};
    CandySpriteLibrary::Install(renderer);
    const auto raw = CandySpriteLibrary::Current()->Get("CandyGame/RedNew");
    const auto png = CandySpriteLibrary::Current()->Get("CandyGame/BlueNew");
    CandySpriteLibrary::Uninstall();
    Pombrel::Core::FileUtils::SetResourcesRoot({});
    ASSERT_TRUE(raw && raw->texture && png && png->texture);
    EXPECT_EQ(raw->texture->Width(), 3);
    EXPECT_EQ(png->texture->Width(), 6);
    fs::remove_all(root);
}
