// The in-level tutorials on the shipped levels and guide table, through the level screen: a guided level
// takes only the swap (or tap, or booster) its step asks for, goes on to the next step after it and plays
// freely once the guide is over; a step the board cannot follow ends its guide instead of holding the board.
// And the table itself: every guide fits the opening board of the levels that name it, and its texts are in
// every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/Text.h"
#include "game/core/GuideTargets.h"
#include "game/guides/CandyGuideManager.h"
#include "game/guides/CandyGuideTips.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/hud/CandyGameTopCanvas.h"
#include "game/match3/hud/CandyLevelHud.h"
#include "game/match3/hud/GuideGoalExp.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/match3/scene/CandyBoardView.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/ui/widgets/MultiRect.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::CandyBoardView;
using Pombrel::Game::Scenes::CandyLevelHud;
using Pombrel::Game::Scenes::CandySpriteLibrary;
using Pombrel::Game::Scenes::LevelStartGuide;
using GuideKind = LevelStartGuide::Move::Kind;

namespace
{

class Game_LevelGuides : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        // As start-up joins the tutorials to the levels' play.
        CandyGuideManager::JoinLevels();
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
        CandySpriteLibrary::Install(renderer);
        engine::GameObject::Create("View")->AddComponent<CandyBoardView>().Attach(*scene, *camera);
        hud = &engine::GameObject::Create("Hud")->AddComponent<CandyLevelHud>();
        hud->Attach(*scene);
        // As the level screens ask for the level's tutorial once the goals have been shown.
        scene->listeners.onLevelGuide = [this](std::function<void(bool)> ended)
        {
            ++asked;
            const CandyLevel* level = scene->board.level.get();
            CandyGuideManager::Instance()->Try2ShowGuide(level->levelType, scene->currentSelectLevel,
                                                         level->guideID, std::move(ended));
        };
        manager = CandyGuideManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_FALSE(manager->realGuideDatas().empty()) << "the shipped guide table is read";
    }
    void TearDown() override
    {
        BoosterInventory::selectedBoardBoosters.clear();
        CandySpriteLibrary::Uninstall();
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        TurnFixture::TearDown();
    }

    // Opens a shipped level as the level entry does and lets the goals' showcase pass.
    void Open(int number)
    {
        ASSERT_TRUE(scene->LoadLevel(number));
        scene->currentSelectLevel = number;
        scene->random.Seed(1);
        ASSERT_TRUE(scene->ResetLevelData());
        const int goals = static_cast<int>(scene->board.level->goals.size());
        Seconds(Pombrel::Game::Common::GuideGoalExp::IntroSeconds(
                    goals, Pombrel::Game::Common::GuideGoalExp::Mode::Goals) +
                0.2);
    }
    // Until the tutorial's step is up and takes input (or it has ended).
    bool StepShown(double limit = 5)
    {
        for (int i = 0; i < static_cast<int>(limit / Frame); ++i)
        {
            if (!manager->inGuide) return false;
            if (manager->currentTips && manager->currentTips->Revealed()) return true;
            Frames(1);
        }
        return false;
    }
    int Index(int x, int y) const { return scene->GetTileIndex(x, y); }
    engine::Vector2Int Cell(int index) const
    {
        const int w = scene->board.level->width;
        return {index % w, index / w};
    }
    // A swap the board would take that is not the pair (a, b).
    const CandyGameScene::Swap* OtherSwap(std::vector<CandyGameScene::Swap>& swaps, int a, int b) const
    {
        for (const auto& s : swaps)
        {
            if (!s.tileA || !s.tileB) continue;
            const int sa = scene->board.IndexOf(s.tileA.Get()), sb = scene->board.IndexOf(s.tileB.Get());
            if (sa < 0 || sb < 0 || (sa == a && sb == b) || (sa == b && sb == a)) continue;
            return &s;
        }
        return nullptr;
    }
    void DragPieces(const CandyGameScene::Swap& s) { Drag(s.tileA->x, s.tileA->y, s.tileB->x, s.tileB->y); }

    engine::render::NullRenderBackend renderer{540, 960};
    CandyLevelHud* hud = nullptr;
    CandyGuideManager* manager = nullptr;
    int asked = 0;
};

TEST_F(Game_LevelGuides, AGuidedFirstLevelTakesOnlyTheGuidedSwapThenMovesOn)
{
    Open(1);
    ASSERT_EQ(asked, 1);
    ASSERT_TRUE(StepShown());
    const LevelStartGuide::Move move = scene->guide.Guided();
    ASSERT_EQ(move.kind, GuideKind::Swap);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    const int moves = scene->counters.moves.Left();
    const std::vector<std::string> before = Picture();

    // Every other swap is refused, and so is a press elsewhere.
    std::vector<CandyGameScene::Swap> swaps = scene->DetectPossibleSwaps();
    const CandyGameScene::Swap* other = OtherSwap(swaps, move.a, move.b);
    ASSERT_NE(other, nullptr) << "the opening board has other swaps than the guided one";
    DragPieces(*other);
    Seconds(0.5);
    EXPECT_EQ(scene->counters.moves.Left(), moves);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(manager->stepIndex, 0);
    Tap(other->tileA->x, other->tileA->y);
    EXPECT_FALSE(scene->input.selectedTile) << "a press off the guided tiles takes nothing";
    // The tip uncovers the tiles of the swap and points at them.
    const CandyGuideTips* tips = manager->currentTips.Get();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->multiRect->Rects().size(), tips->stepData.highlightTiles.size());
    ASSERT_TRUE(tips->fingerAnimator);
    EXPECT_TRUE(tips->fingerAnimator->GetGameObject().ActiveSelf());
    EXPECT_EQ(tips->fingerAnimator->Trigger(), "VerticalUp");

    // The guided swap goes, and the next step follows once the board is still.
    const engine::Vector2Int a = Cell(move.a), b = Cell(move.b);
    Drag(a.x, a.y, b.x, b.y);
    EXPECT_EQ(scene->counters.moves.Left(), moves - 1);
    ASSERT_TRUE(Settle());
    EXPECT_GE(Count(CandyColor::Red), 3);
    ASSERT_TRUE(StepShown());
    EXPECT_EQ(manager->stepIndex, 1);
    EXPECT_EQ(scene->guide.Guided().kind, GuideKind::Wait) << "a step of text asks for no move";
    tips = manager->currentTips.Get();
    ASSERT_NE(tips, nullptr);
    const int left = 10 - Count(CandyColor::Red);
    EXPECT_NE(tips->guideText->text.find(std::to_string(left)), std::string::npos) << tips->guideText->text;
    EXPECT_EQ(tips->multiRect->Rects().size(), 1u) << "the goal's icon is uncovered";
    swaps = scene->DetectPossibleSwaps();
    other = OtherSwap(swaps, -1, -1);
    ASSERT_NE(other, nullptr);
    DragPieces(*other);
    Seconds(0.5);
    EXPECT_EQ(scene->counters.moves.Left(), moves - 1) << "no swap while the text is shown";

    // Continue ends the guide: the level is released and remembers the guide was shown.
    manager->currentTips->OnClickContinue();
    Frames(2);
    EXPECT_FALSE(manager->inGuide);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    EXPECT_EQ(Pombrel::Core::Match3Settings::GetInt("Candy_Game_Guide_Param_1"), 1);
    EXPECT_EQ(scene->guide.Guided().kind, GuideKind::Free);
}

TEST_F(Game_LevelGuides, OnceTheGuideEndsTheLevelPlaysFreelyAndItIsNotShownAgain)
{
    Open(1);
    ASSERT_TRUE(StepShown());
    // Skipping on any step ends the whole guide.
    manager->currentTips->OnClickSkip();
    Frames(2);
    EXPECT_FALSE(manager->inGuide);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    const int moves = scene->counters.moves.Left();
    for (int n = 1; n <= 2; ++n)
    {
        ASSERT_TRUE(Settle());
        std::vector<CandyGameScene::Swap> swaps = scene->DetectPossibleSwaps();
        const CandyGameScene::Swap* any = OtherSwap(swaps, -1, -1);
        ASSERT_NE(any, nullptr);
        DragPieces(*any);
        EXPECT_EQ(scene->counters.moves.Left(), moves - n) << "swap " << n << " is taken";
    }

    // The same level again: its guide was shown, the showcase alone comes.
    Open(1);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(manager->inGuide);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
}

TEST_F(Game_LevelGuides, AGuideWhoseTilesAreNotOnTheBoardEndsRatherThanHoldingTheBoard)
{
    // Guides that no board of level 1 can follow: a swap off the board, a swap that makes no line, a tap on a
    // plain candy.
    GuideStepData offBoard;
    offBoard.guideTemplate = CandyGuideTips::DefaultTemplate;
    offBoard.swapTileIndexA = 200;
    offBoard.swapTileIndexB = 201;
    // Two yellow candies side by side on the top row of level 1's opening board.
    GuideStepData noLine = offBoard;
    noLine.swapTileIndexA = 5;
    noLine.swapTileIndexB = 6;
    GuideStepData plainTap = offBoard;
    plainTap.swapTileIndexA = plainTap.swapTileIndexB = 24;
    for (const GuideStepData& step : {offBoard, noLine, plainTap})
    {
        GuideData guide;
        guide.id = 1;
        guide.steps = {step, step};
        manager->SetGuideTable({guide});
        Pombrel::Core::Match3Settings::SetInt("Candy_Game_Guide_Param_1", 0);
        Open(1);
        Seconds(1);
        EXPECT_FALSE(manager->inGuide) << "swap " << step.swapTileIndexA << "-" << step.swapTileIndexB;
        EXPECT_FALSE(manager->currentTips);
        EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
        const int moves = scene->counters.moves.Left();
        std::vector<CandyGameScene::Swap> swaps = scene->DetectPossibleSwaps();
        const CandyGameScene::Swap* any = OtherSwap(swaps, -1, -1);
        ASSERT_NE(any, nullptr);
        DragPieces(*any);
        EXPECT_EQ(scene->counters.moves.Left(), moves - 1) << "the level plays";
    }
}

TEST_F(Game_LevelGuides, TheTipsTextBoxMakesWayForTheTilesItPointsAt)
{
    // A swap on the top row of level 1's opening board (blue into purple's place makes three blues).
    GuideStepData top;
    top.guideTemplate = CandyGuideTips::DefaultTemplate;
    top.swapTileIndexA = 1;
    top.swapTileIndexB = 2;
    top.highlightTiles = {1, 2, 3, 4};
    top.guideTips = "Swap!";
    GuideData guide;
    guide.id = 1;
    guide.steps = {top};
    manager->SetGuideTable({guide});
    Open(1);
    ASSERT_TRUE(StepShown());
    const CandyGuideTips* tips = manager->currentTips.Get();
    ASSERT_TRUE(tips && tips->dialogTrans);
    const engine::ui::RectTransform& overlay = *tips->rectTransform;
    const engine::Vector3 bottom = camera->WorldToScreenPoint(
        {scene->board.CellWorldPosition(0, 6).x, scene->board.CellWorldPosition(0, 6).y, 0});
    const engine::Vector2 bottomLocal = overlay.ScreenToLocal({bottom.x, bottom.y});
    const engine::Vector2 at = tips->dialogTrans->GetAnchoredPosition();
    EXPECT_LT(at.y, bottomLocal.y) << "below the board, off the top row";
    EXPECT_GE(at.y - tips->dialogTrans->GetSizeDelta().y * 0.5f, -tips->overlayHeight * 0.5f)
        << "on the screen";
}

TEST_F(Game_LevelGuides, TheTipsTextStepsAsideWhileTheLevelsSettingsPageIsOpen)
{
    Open(1);
    ASSERT_TRUE(StepShown());
    const CandyGuideTips* tips = manager->currentTips.Get();
    ASSERT_TRUE(tips && tips->dialogTrans);
    auto* corner = hud->GetGameObject().GetComponentInChildren<Pombrel::Game::Common::CandyGameTopCanvas>();
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(tips->dialogTrans->GetGameObject().ActiveInHierarchy());
    corner->OnSettingClick();
    Frames(1);
    EXPECT_FALSE(tips->dialogTrans->GetGameObject().ActiveInHierarchy()) << "under the settings page";
    corner->OnSettingClick();
    Frames(1);
    EXPECT_TRUE(tips->dialogTrans->GetGameObject().ActiveInHierarchy()) << "back once the page closes";
}

// On a wide screen the text box stands beside the board: on the left, but on the right for a step that
// points at goals, as the goals stand on the board's left there.
TEST_F(Game_LevelGuides, OnAWideScreenTheTipsTextBoxStandsBesideTheBoardAwayFromTheGoalsItPointsAt)
{
    engine::Screen::SetSize(960, 540);
    struct Case
    {
        const char* what;
        int level; // each case a level of its own: a guide is shown once a level
        std::vector<ElementType> goals;
        bool right;
    };
    for (const Case& c : {Case{"a step on the board", 1, {}, false},
                          Case{"a step on the ice goal", 12, {ElementType::Ice}, true}})
    {
        SCOPED_TRACE(c.what);
        GuideStepData step;
        step.guideTemplate = CandyGuideTips::DefaultTemplate;
        step.highlightTiles = {1};
        step.elementTypes = c.goals;
        step.showContinueBtn = true;
        step.guideTips = "Ice breaks.";
        GuideData guide;
        guide.id = c.level;
        guide.steps = {step};
        manager->SetGuideTable({guide});
        Open(c.level);
        ASSERT_TRUE(StepShown());
        const CandyGuideTips* tips = manager->currentTips.Get();
        ASSERT_TRUE(tips && tips->dialogTrans);
        const engine::ui::RectTransform& overlay = *tips->rectTransform;
        const auto local = [&](int x, int y)
        {
            const engine::Vector3 p = camera->WorldToScreenPoint(
                {scene->board.CellWorldPosition(x, y).x, scene->board.CellWorldPosition(x, y).y, 0});
            return overlay.ScreenToLocal({p.x, p.y});
        };
        const float boardLeft = local(0, 0).x, boardRight = local(scene->board.level->width - 1, 0).x;
        const engine::Vector2 at = tips->dialogTrans->GetAnchoredPosition();
        const float half = tips->dialogTrans->GetSizeDelta().x * 0.5f;
        if (c.right)
            EXPECT_GT(at.x - half, boardRight);
        else
            EXPECT_LT(at.x + half, boardLeft);
        manager->EndGuide(true);
    }
}

TEST_F(Game_LevelGuides, AStripedCandyStepTakesOnlyATapOnIt)
{
    Open(3);
    ASSERT_TRUE(StepShown());
    const LevelStartGuide::Move swap = scene->guide.Guided();
    ASSERT_EQ(swap.kind, GuideKind::Swap);
    const engine::Vector2Int a = Cell(swap.a), b = Cell(swap.b);
    Drag(a.x, a.y, b.x, b.y);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(StepShown());
    const LevelStartGuide::Move tap = scene->guide.Guided();
    ASSERT_EQ(tap.kind, GuideKind::Tap);
    const Tile* striped = scene->board.GetTileAt(tap.a);
    ASSERT_TRUE(striped && striped->Kind() == TileKind::StripedCandy)
        << "a line of four made it where the candy went";
    const int moves = scene->counters.moves.Left();
    std::vector<CandyGameScene::Swap> swaps = scene->DetectPossibleSwaps();
    const CandyGameScene::Swap* other = OtherSwap(swaps, -1, -1);
    ASSERT_NE(other, nullptr);
    DragPieces(*other);
    Seconds(0.3);
    EXPECT_EQ(scene->counters.moves.Left(), moves);
    const engine::Vector2Int at = Cell(tap.a);
    Tap(at.x, at.y);
    EXPECT_EQ(scene->counters.moves.Left(), moves - 1) << "the tap set it off";
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(StepShown());
    EXPECT_EQ(manager->stepIndex, 2);
}

TEST_F(Game_LevelGuides, ABoosterGuideTakesItsBoosterOnItsCellAndThenLetsTheLevelGo)
{
    ASSERT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Lollipop), 0);
    Open(8);
    ASSERT_TRUE(StepShown());
    const LevelStartGuide::Move move = scene->guide.Guided();
    ASSERT_EQ(move.kind, GuideKind::Booster);
    EXPECT_EQ(move.booster, CandyBoosterType::Lollipop);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Lollipop), 1) << "the guide brings one";
    CandyGuideTips* tips = manager->currentTips.Get();
    ASSERT_TRUE(tips && tips->boosterHole);
    EXPECT_TRUE(tips->boosterHole->ActiveSelf()) << "the booster's button is uncovered";
    BoosterInventory::AddBooster(CandyBoosterType::Bomb, 1, "test", false);
    EXPECT_FALSE(scene->boosters.OnBoosterButtonPressed(CandyBoosterType::Bomb)) << "another booster waits";
    const int moves = scene->counters.moves.Left();
    std::vector<CandyGameScene::Swap> swaps = scene->DetectPossibleSwaps();
    const CandyGameScene::Swap* other = OtherSwap(swaps, -1, -1);
    ASSERT_NE(other, nullptr);
    DragPieces(*other);
    Seconds(0.3);
    EXPECT_EQ(scene->counters.moves.Left(), moves) << "no swap either";

    // The uncovered button arms it, and the tip points at the cell.
    tips->OnClickBooster();
    EXPECT_TRUE(scene->boosters.Armed());
    Frames(1);
    EXPECT_TRUE(tips->Aiming());
    EXPECT_FALSE(tips->boosterHole->ActiveSelf());
    const engine::Vector2Int off = Cell(move.a == 0 ? 1 : 0);
    EXPECT_EQ(scene->boosters.TapCell(off.x, off.y + 1),
              Pombrel::Game::Scenes::BoosterMode::TapResult::Ignored);
    EXPECT_TRUE(scene->boosters.Armed());
    const engine::Vector2Int at = Cell(move.a);
    Tap(at.x, at.y);
    EXPECT_FALSE(scene->boosters.Armed());
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Lollipop), 0) << "used on its cell";
    Frames(2);
    EXPECT_FALSE(manager->inGuide);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    EXPECT_TRUE(scene->boosters.OnBoosterButtonPressed(CandyBoosterType::Bomb)) << "boosters are free again";
}

// --- The shipped table --------------------------------------------------------------------------------

std::set<std::string> TextIds(const std::string& language)
{
    std::ifstream in(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/Localization/uiText_" + language +
                     ".csv");
    std::set<std::string> ids;
    std::string line;
    while (std::getline(in, line))
        if (const auto bar = line.find('|'); bar != std::string::npos) ids.insert(line.substr(0, bar));
    return ids;
}

// The tips find the level screen's places only through the guide anchors the screen puts: every cell while
// the board is laid out, the booster buttons and goal icons while the HUD lives.
TEST_F(Game_LevelGuides, TheLevelScreenPutsItsPlacesAmongTheGuideAnchorsAndTakesThemAway)
{
    using Quindle::GuideTargets;
    namespace Anchors = Pombrel::Game::Scenes::BoardAnchors;
    Open(1);
    const CandyLevel& level = *scene->board.level;
    EXPECT_EQ(GuideTargets::Named(GuideTargets::Kind::BoardCell).size(),
              static_cast<std::size_t>(level.width * level.height));
    const int last = level.width * level.height - 1;
    const GuideTargets::Anchor* cell = GuideTargets::Find(Anchors::Cell(last));
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->Where().x, scene->board.tilePositions[static_cast<std::size_t>(last)].x);
    EXPECT_FLOAT_EQ(cell->Where().y, scene->board.tilePositions[static_cast<std::size_t>(last)].y);
    EXPECT_NE(CandyGuideTips::AnchorRect(Anchors::BoosterButton(CandyBoosterType::Lollipop), false), nullptr);
    EXPECT_NE(CandyGuideTips::AnchorRect(Anchors::Goal(0), true), nullptr);
    // A goal cell the level does not fill stays hidden and is not pointed at.
    EXPECT_EQ(CandyGuideTips::AnchorRect(Anchors::Goal(static_cast<int>(level.goals.size())), true), nullptr);

    engine::DestroyImmediate(&hud->GetGameObject());
    hud = nullptr;
    EXPECT_EQ(GuideTargets::Find(Anchors::BoosterButton(CandyBoosterType::Lollipop)), nullptr);
    EXPECT_EQ(GuideTargets::Find(Anchors::Goal(0)), nullptr);
    EXPECT_TRUE(GuideTargets::Named(GuideTargets::Kind::Button).empty());
    scene->board.Clear();
    EXPECT_TRUE(GuideTargets::Named(GuideTargets::Kind::BoardCell).empty());
}

TEST_F(Game_LevelGuides, EveryGuideFitsTheOpeningBoardOfItsLevelsAndSpeaksEveryLanguage)
{
    const std::vector<GuideData>& table = manager->realGuideDatas();
    std::set<int> ids, used;
    for (const GuideData& g : table)
    {
        EXPECT_TRUE(ids.insert(g.id).second) << "guide " << g.id << " twice";
        EXPECT_FALSE(g.steps.empty()) << "guide " << g.id;
        for (const GuideStepData& s : g.steps)
        {
            // Every step goes on by itself or by the move it asks for.
            const bool move =
                g.showItemGuide != ItemGuideKind::NotGuide || (s.swapTileIndexA && s.swapTileIndexB);
            EXPECT_TRUE(move || s.showContinueBtn || s.autoClose)
                << "guide " << g.id << " has a step that holds";
            EXPECT_FALSE(s.guideTips.empty()) << "guide " << g.id;
            EXPECT_EQ(s.guideTemplate, CandyGuideTips::DefaultTemplate);
        }
    }
    for (const char* language : {"English", "French", "German", "Indonesian", "Japanese", "Korean",
                                 "PortuguesePortugal", "Russian", "Spanish", "Thai"})
    {
        const std::set<std::string> texts = TextIds(language);
        ASSERT_FALSE(texts.empty()) << language;
        for (const GuideData& g : table)
            for (const GuideStepData& s : g.steps)
                EXPECT_TRUE(texts.count(s.guideTipsNum)) << language << " lacks text " << s.guideTipsNum;
    }

    // The levels that name a guide: it is in the table, and its first step fits the level's opening board.
    scene->TestMode = true;
    for (int n = 1; n <= 150; ++n)
    {
        ASSERT_TRUE(scene->LoadLevel(n)) << "level " << n;
        const int id = scene->board.level->guideID;
        if (!id) continue;
        used.insert(id);
        const auto it =
            std::find_if(table.begin(), table.end(), [id](const GuideData& g) { return g.id == id; });
        ASSERT_NE(it, table.end()) << "level " << n << " names guide " << id;
        scene->currentSelectLevel = n;
        ASSERT_TRUE(scene->ResetLevelData());
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(scene->guide.StepFits(it->steps.front(), it->showItemGuide)) << "level " << n;
        for (const GuideStepData& s : it->steps)
            for (const int t : s.highlightTiles)
                EXPECT_NE(scene->board.level->Cell(t), nullptr) << "level " << n << " uncovers hole " << t;
    }
    EXPECT_EQ(used, ids) << "every guide of the table belongs to a level";
}

} // namespace
