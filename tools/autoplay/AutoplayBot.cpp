// The bot's choice and its three-frame drag: press on one piece, move onto the other, let go.
#include "AutoplayBot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/guides/CandyGuideManager.h"
#include "game/guides/CandyGuideTips.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/services/ads/CPAdManager.h"

namespace Quindle::Tools
{

const AutoplayBot::Scene::Swap* AutoplayBot::Choose(const std::vector<Scene::Swap>& swaps)
{
    const Scene::Swap* best = nullptr;
    const auto key = [](const Scene::Swap& s)
    {
        const auto* a = s.tileA.Get();
        const auto* b = s.tileB.Get();
        const int low = std::max(a ? a->y : 0, b ? b->y : 0);
        const int left = std::min(a ? a->x : 0, b ? b->x : 0);
        return std::tuple(static_cast<int>(s.priority), low, -left);
    };
    for (const Scene::Swap& s : swaps)
        if (s.tileA && s.tileB && (!best || key(s) > key(*best))) best = &s;
    return best;
}

bool AutoplayBot::BoardTakesInput(const Scene& scene)
{
    using Flag = Scene::Flag;
    return scene.board.level && scene.CheckProcedure(Scene::GameProcedure::Playing) &&
           scene.levelResult == Scene::LevelResult::None &&
           !scene.GetFlags(Pombrel::Game::Scenes::TurnFlags::BlockUserInputFlags) &&
           !scene.GetFlag(Flag::DropTile) && !scene.GetFlag(Flag::MatchCandy) &&
           !scene.GetFlag(Flag::RegeneratingBoard) && !scene.GetFlag(Flag::AwardBooster) &&
           !scene.AnyTileFalling();
}

engine::Vector2 AutoplayBot::ScreenOf(const Scene& scene, int x, int y) const
{
    const engine::Camera* camera = scene.mainCamera ? scene.mainCamera.Get() : engine::Camera::Main();
    const engine::Vector2 w = scene.board.CellWorldPosition(x, y);
    if (!camera) return {};
    const engine::Vector3 s = camera->WorldToScreenPoint({w.x, w.y, 0});
    return {s.x, s.y};
}

void AutoplayBot::Inject(int kind, engine::Vector2 at)
{
    engine::InputEvent e;
    e.kind = static_cast<engine::InputEvent::Kind>(kind);
    e.position = at;
    engine::Input::Inject(e);
}

void AutoplayBot::Update()
{
    Scene* scene = Scene::Instance();
    if (!scene) return;
    const float dt = engine::Time::UnscaledDeltaTime();

    if (scene->levelResult != Scene::LevelResult::None)
    {
        m_endWaited += dt;
        if (quitAfterEndSeconds >= 0 && m_endWaited >= quitAfterEndSeconds)
            if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
        return;
    }
    if (giveUpAfterSeconds >= 0)
    {
        // The scene names its level before it reads the file; a name without a level is a level that failed.
        const bool notOpened = scene->currentSelectLevel > 0 && !scene->board.level;
        m_sinceMove += dt;
        if (notOpened || m_sinceMove >= giveUpAfterSeconds)
        {
            engine::Log::Error(notOpened ? "Autoplay: level " + std::to_string(scene->currentSelectLevel) +
                                               " did not open; the run ends"
                                         : "Autoplay: no move was possible for " +
                                               std::to_string(static_cast<int>(giveUpAfterSeconds)) +
                                               " seconds; the run ends");
            giveUpAfterSeconds = -1;
            if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit(1);
            return;
        }
    }

    // A full-screen advert (the gift balloon's, which a press on the board may hit) takes every press meant
    // for the board, and a press of the bot's between the road's press and release on its Close would make
    // that tap no click: the board waits until the road has closed it.
    if (m_step == Step::Idle && Quindle::CPAdManager::HasInstance() &&
        Quindle::CPAdManager::Instance()->isShowingAds)
        return;

    switch (m_step)
    {
    case Step::Pressed:
        // The press has reached the board this frame; now the finger moves onto the other cell.
        Inject(static_cast<int>(m_tap ? engine::InputEvent::Kind::PointerUp
                                      : engine::InputEvent::Kind::PointerMove),
               m_to);
        m_step = m_tap ? Step::Idle : Step::Moved;
        return;
    case Step::Moved:
        Inject(static_cast<int>(engine::InputEvent::Kind::PointerUp), m_to);
        m_step = Step::Idle;
        return;
    case Step::Idle:
        break;
    }

    // A won level's move bonus is skipped with a press, as an impatient player does: the coins are
    // paid at once.
    // The press is no move: a bonus that never ends still runs out the give-up time.
    if (skipMoveBonus && scene->GetFlag(Scene::Flag::AwardBooster) && !scene->GetFlag(Scene::Flag::QuitAward))
    {
        const float sinceMove = m_sinceMove;
        Tap(ScreenOf(*scene, 0, 0));
        m_sinceMove = sinceMove;
        return;
    }
    // A selection left from an earlier press does not hold the bot back: a finger's next press moves it or
    // swaps with it, as the board answers any press.
    if (!BoardTakesInput(*scene))
    {
        m_waited = 0;
        return;
    }
    m_waited += dt;
    if (m_waited < thinkSeconds) return;
    m_waited = 0;

    // A tutorial holds the board to its step: the bot does what the step asks, as a player would, and waits
    // through the steps that only show something (they go on by themselves).
    const auto guided = scene->guide.Guided();
    using GuideKind = Pombrel::Game::Scenes::LevelStartGuide::Move::Kind;
    // A bot that plays to lose skips the tutorial: its moves are made to win.
    if (playToLose && guided.kind != GuideKind::Free && PressGuideButton(true)) return;
    // A step that only shows something: its continue button once the bot has read it (it would go on by
    // itself after five seconds).
    if (guided.kind == GuideKind::Wait)
    {
        PressGuideButton(false);
        return;
    }
    if (guided.kind == GuideKind::Booster)
    {
        UseGuidedBooster(*scene, guided.booster, guided.a);
        return;
    }
    if (!playToLose && ArmBooster(*scene)) return;
    // A bot that plays to lose still makes the guided move: the guide would hold the board for ever.
    const Move move = playToLose && guided.kind == GuideKind::Free ? LosingMove(*scene) : NextMove(*scene);
    if (move.swap)
    {
        Inject(static_cast<int>(engine::InputEvent::Kind::PointerDown),
               ScreenOf(*scene, move.swap->tileA->x, move.swap->tileA->y));
        m_to = ScreenOf(*scene, move.swap->tileB->x, move.swap->tileB->y);
        m_tap = false;
        m_step = Step::Pressed;
        ++movesMade;
        m_sinceMove = 0;
        return;
    }
    if (move.tap)
    {
        Tap(ScreenOf(*scene, move.tap->x, move.tap->y));
        ++tapsMade;
    }
}

std::vector<AutoplayBot::Scene::Swap> AutoplayBot::PlayableSwaps(Scene& scene)
{
    std::vector<Scene::Swap> swaps = scene.DetectPossibleSwaps();
    // A finger takes no blocker that stands in its cell, and no covered piece: the board refuses both.
    // While a tutorial runs, only the swap its step asks for.
    std::erase_if(swaps,
                  [&scene](const Scene::Swap& s)
                  {
                      const auto* a = s.tileA.Get();
                      const auto* b = s.tileB.Get();
                      return !a || !b || a->IsSpecialBlock() || b->IsSpecialBlock() ||
                             scene.IsCoveredTile(a->x, a->y) || scene.IsCoveredTile(b->x, b->y) ||
                             !scene.guide.AllowsSwap(scene.GetTileIndex(a->x, a->y),
                                                     scene.GetTileIndex(b->x, b->y));
                  });
    return swaps;
}

AutoplayBot::Move AutoplayBot::NextMove(Scene& scene)
{
    Move move;
    const std::vector<Scene::Swap> swaps = PlayableSwaps(scene);
    const Scene::Swap* swap = Choose(swaps);
    // A special on the board clears more than a plain swap: tap it.
    if (!swap || swap->priority == Pombrel::Game::Common::SwapPriority::NormalSwap)
        if ((move.tap = TapTarget(scene))) return move;
    if (swap)
    {
        move.swap = *swap;
        return move;
    }
    // No swap: a special the board points at is a move of its own.
    for (const auto& ref : scene.hints.suggestedMatch)
        if (const auto* candy = ref ? ref->AsCandy() : nullptr;
            candy && candy->CanClickExplode() &&
            scene.guide.AllowsTap(scene.GetTileIndex(candy->x, candy->y)))
        {
            move.tap = candy;
            return move;
        }
    return move;
}

AutoplayBot::Move AutoplayBot::LosingMove(Scene& scene)
{
    const std::vector<Scene::Swap> swaps = PlayableSwaps(scene);
    const std::vector<int> worth = scene.flights.GetBoardPriorityList(
        Pombrel::Game::Scenes::FlyMovement::MovementType::SingleFly, false);
    const int width = scene.board.Width();
    const auto worthOf = [&](const Pombrel::Game::Common::Tile* t)
    {
        const std::size_t i = t ? static_cast<std::size_t>(t->y * width + t->x) : worth.size();
        return i < worth.size() ? worth[i] : 0;
    };
    // Least for the goals, then the plainest, then the highest (y runs down the board), then the leftmost.
    const auto key = [&](const Scene::Swap& s)
    {
        int taken = worthOf(s.tileA.Get()) + worthOf(s.tileB.Get());
        for (const auto& ref : s.matchTileList)
            taken += worthOf(ref.Get());
        const int low = std::max(s.tileA->y, s.tileB->y);
        const int left = std::min(s.tileA->x, s.tileB->x);
        return std::tuple(taken, static_cast<int>(s.priority), low, left);
    };
    Move move;
    for (const Scene::Swap& s : swaps)
        if (!move.swap || key(s) < key(*move.swap)) move.swap = s;
    return move;
}

void AutoplayBot::Tap(engine::Vector2 at)
{
    m_to = at;
    Inject(static_cast<int>(engine::InputEvent::Kind::PointerDown), m_to);
    m_tap = true;
    m_step = Step::Pressed;
    m_sinceMove = 0;
}

const Pombrel::Game::Common::Tile* AutoplayBot::TapTarget(const Scene& scene)
{
    // The lowest special (its blast lets the most fall), then the leftmost.
    const Pombrel::Game::Common::Tile* best = nullptr;
    for (const auto& ref : scene.board.tiles)
    {
        const auto* candy = ref ? ref->AsCandy() : nullptr;
        if (!candy || !candy->CanClickExplode() || scene.IsCoveredTile(candy->x, candy->y) ||
            !scene.guide.AllowsTap(scene.GetTileIndex(candy->x, candy->y)))
            continue;
        if (!best || candy->y > best->y || (candy->y == best->y && candy->x < best->x)) best = candy;
    }
    return best;
}

bool AutoplayBot::ArmBooster(Scene& scene)
{
    using Pombrel::Game::Common::CandyBoosterType;
    const auto* level = scene.board.level.get();
    // Boosters are kept for a level about to be lost, and wait while a tutorial runs.
    if (!level || scene.guide.Guided().kind != Pombrel::Game::Scenes::LevelStartGuide::Move::Kind::Free ||
        level->limitType != Pombrel::Game::Common::LimitType::Moves || scene.counters.moves.Left() > 2 ||
        scene.counters.GoalsComplete(*level))
        return false;
    for (const CandyBoosterType type :
         {CandyBoosterType::ColorBomb, CandyBoosterType::Bomb, CandyBoosterType::Lollipop,
          CandyBoosterType::Switch, CandyBoosterType::MagicWand})
    {
        if (Pombrel::Game::Common::BoosterInventory::GetBoosterCount(type) <= 0) continue;
        const engine::Vector2Int cell = BoosterTarget(scene, type == CandyBoosterType::ColorBomb);
        if (cell.x < 0) continue;
        // What the booster's button does, then a tap on the cell.
        if (!scene.boosters.OnBoosterButtonPressed(type)) continue;
        Tap(ScreenOf(scene, cell.x, cell.y));
        ++boostersUsed;
        return true;
    }
    return false;
}

bool AutoplayBot::PressGuideButton(bool skip)
{
    using Pombrel::Game::Common::CandyGuideManager;
    const CandyGuideManager* manager =
        CandyGuideManager::HasInstance() ? CandyGuideManager::Instance() : nullptr;
    Pombrel::Game::Common::CandyGuideTips* tips = manager ? manager->currentTips.Get() : nullptr;
    if (!tips || !tips->Revealed()) return false;
    engine::GameObject* button = skip ? tips->skipBtnObj.Get() : tips->continueBtnObj.Get();
    if (!button || !button->ActiveInHierarchy() || (!skip && !tips->stepData.showContinueBtn)) return false;
    // The button where it is drawn; a tip off any screen (no level screen) is pressed as its button would be.
    const auto* rect = button->GetComponent<engine::ui::RectTransform>();
    if (rect && tips->GetGameObject().GetComponentInParent<engine::ui::Canvas>())
    {
        const auto corners = rect->GetWorldCorners();
        Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
    else if (skip)
        tips->OnClickSkip();
    else
        tips->OnClickContinue();
    return true;
}

void AutoplayBot::UseGuidedBooster(Scene& scene, Pombrel::Game::Common::CandyBoosterType type, int cell)
{
    if (!scene.boosters.Armed())
    {
        // The tip uncovers the booster's button: a tap on it there.
        const engine::ui::RectTransform* button = Pombrel::Game::Common::CandyGuideTips::AnchorRect(
            Pombrel::Game::Scenes::BoardAnchors::BoosterButton(type), false);
        if (button)
        {
            const auto corners = button->GetWorldCorners();
            Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        }
        else
            scene.boosters.OnBoosterButtonPressed(type);
        return;
    }
    const int width = scene.board.Width();
    engine::Vector2Int at{-1, -1};
    if (cell >= 0 && width > 0)
        at = {cell % width, cell / width};
    else
        at = BoosterTarget(scene, type == Pombrel::Game::Common::CandyBoosterType::ColorBomb);
    if (at.x < 0)
        for (int i = 0; i < static_cast<int>(scene.board.tiles.size()) && at.x < 0; ++i)
            if (Scene::IsNormalCandy(scene.board.GetTileAt(i))) at = {i % width, i / width};
    if (at.x < 0) return;
    Tap(ScreenOf(scene, at.x, at.y));
    ++boostersUsed;
}

engine::Vector2Int AutoplayBot::BoosterTarget(Scene& scene, bool plainCandy)
{
    // The cell the goals want most, as a fly candy would choose it.
    const std::vector<int> worth = scene.flights.GetBoardPriorityList(
        Pombrel::Game::Scenes::FlyMovement::MovementType::SingleFly, false);
    const int width = scene.board.Width();
    int best = -1;
    for (int i = 0; i < static_cast<int>(worth.size()); ++i)
    {
        const auto* piece = scene.board.GetTileAt(i);
        if (!piece || worth[static_cast<std::size_t>(i)] < 2) continue;
        if (plainCandy && !Scene::IsNormalCandy(piece)) continue;
        if (best < 0 || worth[static_cast<std::size_t>(i)] > worth[static_cast<std::size_t>(best)]) best = i;
    }
    return best < 0 ? engine::Vector2Int{-1, -1} : engine::Vector2Int{best % width, best / width};
}

} // namespace Quindle::Tools
