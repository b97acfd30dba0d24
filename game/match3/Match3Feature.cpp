// The puzzle's proxies, its level forms and its test hooks over a level's board.
#include "game/match3/Match3Feature.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "game/core/GameRegistry.h"
#include "game/core/TestHookList.h"
#include "game/core/UIFormType.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/levels/forms/BonusLevelDialog.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/levels/forms/QuitGameDialog.h"
#include "game/match3/lives/forms/RefillLiveDialog.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Quindle
{

namespace
{
using Pombrel::Game::Scenes::CandyGameScene;

// A level's screen that takes moves: its board has shown its goals.
CandyGameScene* PlayingBoard()
{
    // Looked up on each call and not kept, since the scene can change between steps. A non-null
    // result also promises a level, so callers read board.level without checking it again.
    CandyGameScene* scene = CandyGameScene::Instance();
    return scene && scene->board.level && scene->CheckProcedure(CandyGameScene::GameProcedure::Playing)
               ? scene
               : nullptr;
}

// Both are counted in calls of the hook's step, not in seconds: the first before a candy is
// chosen, the second between the bomb's making and the drag.
constexpr int SettleFrames = 300;
constexpr int BombSettleFrames = 40;

// "colour-bomb": the candy nearest the middle of the board with a candy on its right becomes a colour bomb
// once the board takes moves and has settled; its own spark settles, then it is dragged onto its right
// neighbour as a finger would, logging the frame.
TestHook ColourBombHook()
{
    TestHook hook;
    hook.name = "colour-bomb";
    hook.gate = TestHookGate::Always;
    hook.start = [](std::string_view) -> TestHook::Step
    {
        struct Cell
        {
            // A negative x means that no candy is chosen yet, which also tells the step which of
            // its two phases it is in.
            int x = -1, y = -1;
        };
        // The cell and the count live in the lambda between calls. It returns false to be called
        // again and true when the hook is finished.
        return [cell = Cell{}, waited = 0]() mutable
        {
            CandyGameScene* scene = PlayingBoard();
            if (!scene) return false;
            const engine::Camera* camera =
                scene->mainCamera ? scene->mainCamera.Get() : engine::Camera::Main();
            if (!camera) return false;
            // Pointer events need screen positions, while the board gives world positions. They
            // are worked out at each step, so a camera that moves in between is followed.
            auto screenOf = [&](int x, int y)
            {
                const engine::Vector2 w = scene->board.CellWorldPosition(x, y);
                const engine::Vector3 p = camera->WorldToScreenPoint({w.x, w.y, 0});
                return engine::Vector2{p.x, p.y};
            };
            auto press = [](engine::InputEvent::Kind kind, engine::Vector2 at)
            {
                engine::InputEvent e;
                e.kind = kind;
                e.position = at;
                engine::Input::Inject(e);
            };
            if (cell.x < 0)
            {
                // The count stands first in the chain, so it rises on every call that reaches it.
                // From the 300th on, the board must also be free of blocked input, drops, matches
                // and falling tiles, all in the same call; if a tile still falls at 300, call 301
                // checks again.
                if (++waited < SettleFrames ||
                    scene->GetFlags(Pombrel::Game::Scenes::TurnFlags::BlockUserInputFlags) ||
                    scene->GetFlag(CandyGameScene::Flag::DropTile) ||
                    scene->GetFlag(CandyGameScene::Flag::MatchCandy) || scene->AnyTileFalling())
                    return false;
                const int w = scene->board.level->width, h = scene->board.level->height;
                int best = -1;
                // The last column is left out because its candies have no right neighbour to swap
                // with.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x + 1 < w; ++x)
                    {
                        Pombrel::Game::Common::Tile* a = scene->board.GetTile(x, y);
                        Pombrel::Game::Common::Tile* b = scene->board.GetTile(x + 1, y);
                        // A cell can have no tile, or a tile that is not a candy; both cells of
                        // the pair must hold candies.
                        if (!a || !b || !a->AsCandy() || !b->AsCandy()) continue;
                        // Twice the candy's distance from the middle, across plus down, which
                        // keeps halves in whole numbers. On a 9 by 9 board, x = 4, y = 4 gives |9
                        // - 9| + |9 - 9| = 0. With a width of 8, columns 3 and 4 both give 1, and
                        // the strict comparison below keeps the first one found.
                        const int d = std::abs(2 * x + 1 - w) + std::abs(2 * y + 1 - h);
                        if (best < 0 || d < best)
                        {
                            best = d;
                            cell = {x, y};
                        }
                    }
                // Ends the hook with a warning; it does not wait for a later board that might have
                // such a pair.
                if (best < 0)
                {
                    engine::Log::Warning(
                        "Test hook: this board has no two candies side by side for a colour bomb");
                    return true;
                }
                scene->factory.ReplaceTile(scene->board.GetTile(cell.x, cell.y),
                                           Pombrel::Game::Common::GeneratorType::ColorBomb);
                // The same counter now times the second phase, so it must start from 0; left near
                // 300, it would already be past the step that presses.
                waited = 0;
                return false;
            }
            ++waited;
            const engine::Vector2 from = screenOf(cell.x, cell.y);
            const engine::Vector2 to = screenOf(cell.x + 1, cell.y);
            // The drag is spread over three steps: down on the bomb at 40, move to the neighbour
            // at 41, up there at 42. The exact comparisons send each event once.
            if (waited == BombSettleFrames)
                press(engine::InputEvent::Kind::PointerDown, from);
            else if (waited == BombSettleFrames + 1)
                press(engine::InputEvent::Kind::PointerMove, to);
            else if (waited == BombSettleFrames + 2)
            {
                press(engine::InputEvent::Kind::PointerUp, to);
                engine::Log::Info("Test hook: a colour bomb is swapped at frame " +
                                  std::to_string(engine::Time::FrameCount()));
                return true;
            }
            return false;
        };
    };
    return hook;
}

void AddTestHooks(TestHookList& hooks)
{
    // The gift balloon flies over a level once its board takes moves.
    hooks.Once(
        "gift-balloon", TestHookGate::Always,
        []
        {
            // The callback must be set as well, since the action below calls it without a check.
            const CandyGameScene* scene = PlayingBoard();
            return scene && scene->listeners.onShowBallon;
        },
        []
        {
            engine::Log::Info("Test hook: the gift balloon flies");
            CandyGameScene::Instance()->listeners.onShowBallon();
        });
    hooks.Add(ColourBombHook());
    // The offer of more moves, as when the moves ran out.
    hooks.Once(
        "more-moves", TestHookGate::Always, [] { return PlayingBoard() != nullptr; },
        []
        {
            engine::Log::Info("Test hook: the offer of more moves opens");
            // Uses the instance without a null check, relying on the condition above having found
            // a playing board.
            CandyGameScene::Instance()->OpenForm(UIFormType::ContinueStayDialog);
        });
}
} // namespace

// Ties each form type to its layout name and the function that builds it, so a form opened by
// type, as the more-moves hook does with ContinueStayDialog, has an entry to be found by.
void Match3Feature::Register(GameRegistry& registry)
{
    registry.AddProxy<Pombrel::Game::Common::ThreeMatchUserProxy>();
    registry.AddProxy<Pombrel::Game::Common::ThreeMatchProxy>();
    registry.AddForm(UIFormType::LevelGoalDialog, "LevelGoalDialog#10302",
                     &Pombrel::Game::Common::LevelGoalDialog::BuildLayout);
    registry.AddForm(UIFormType::LevelFailDialog, "LevelFailDialog#10304",
                     &Pombrel::Game::Common::LevelFailDialog::BuildLayout);
    registry.AddForm(UIFormType::BuyBoosterDialog, "BuyBoosterDialog#10305",
                     &Pombrel::Game::Common::BuyBoosterDialog::BuildLayout);
    registry.AddForm(UIFormType::LevelSuccessDialog, "LevelSuccessDialog#10308",
                     &Pombrel::Game::Common::LevelSuccessDialog::BuildLayout);
    registry.AddForm(UIFormType::RefillLiveDialog, "RefillLiveDialog#10314",
                     &Pombrel::Game::Common::RefillLiveDialog::BuildLayout);
    registry.AddForm(UIFormType::BonusLevelDialog, "BonusLevelDialog#10323",
                     &Pombrel::Game::Common::BonusLevelDialog::BuildLayout);
    registry.AddForm(UIFormType::ContinueStayDialog, "ContinueStayDialog#10399",
                     &Pombrel::Game::Common::ContinueStayDialog::BuildLayout);
    registry.AddForm(UIFormType::QuitGameDialog, "QuitGameDialog#10303", &QuitGameDialog::BuildLayout);
    // The hooks look the scene up when they run and keep nothing from the registry, so they can be
    // added before any level is open.
    AddTestHooks(registry.Get<TestHookList>());
}

} // namespace Quindle
