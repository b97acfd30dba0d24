// The move bonus: victory, the reward goal, the spent moves turned into specials, their explosions, the
// skip by a press, and the coins.
#include "game/match3/scene/MoveBonus.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/services/ExperimentSwitches.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// The normal physics step in seconds. The show divides it by its speed, and both Reset and the end
// of the show put it back together with a time scale of 1.
constexpr float FixedStep = 0.02f;
}

float MoveBonus::Speed(int movesLeft)
{
    if (movesLeft >= 10) return 1.2f;
    if (movesLeft >= 5) return 1.1f;
    return 1.0f;
}

// The upper bound of Range is exclusive, so r runs from 0 to 100 and each threshold belongs to the
// kind it selects. With 11 or more moves, 0-20 gives a round bomb, 21-60 a horizontal one and
// 61-100 a vertical one; with 3 moves the splits are 0-50, 51-75 and 76-100. The odds come from
// realLeftLimit and not from the live move count, so spending moves during the show does not shift
// them. Each call uses up one random draw.
CandyBoosterType MoveBonus::BonusBoosterType()
{
    const int r = m_turn.random.Range(0, 101);
    const int left = m_turn.counters.realLeftLimit;
    const int round = left >= 11 ? 20 : left >= 6 ? 40 : 50;
    const int horizontal = left >= 11 ? 60 : left >= 6 ? 70 : 75;
    if (r <= round) return CandyBoosterType::BoardRoundBomb;
    if (r <= horizontal) return CandyBoosterType::BoardHorizontalBomb;
    return CandyBoosterType::BoardVerticalBomb;
}

// Chooses between two sets of prices. This group gets less for each special but more as the base
// of the hardest levels, 500 against 450.
bool MoveBonus::LowCoins() const
{
    return static_cast<int>(Quindle::ExperimentSwitches::Instance().PassLevelRewardGroup()) >= 1;
}

// Returns the amount without paying it; the caller hands it to AddExtraCoin. It also records
// BaseCoin and LevelType and recounts LeftBooster from zero, so the count covers only the specials
// standing before the spent moves add theirs. With no proxy the position is 0 and the level counts
// as normal.
int MoveBonus::BaseLevelCoin()
{
    LevelCounters& counters = m_turn.counters;
    counters.LeftBooster = 0;
    for (const auto& ref : m_turn.board.tiles)
    {
        const TileKind k = ref ? ref->Kind() : TileKind::Other;
        if (k == TileKind::WrappedCandy || k == TileKind::StripedCandy || k == TileKind::ColorBomb)
            ++counters.LeftBooster;
    }
    const ThreeMatchProxy* proxy = Quindle::ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>();
    const int position = proxy ? proxy->StrategyPosition(m_turn.level.LevelNumber()) : 0;
    if (position < 1)
    {
        counters.BaseCoin = 300;
        counters.LevelType = "normal";
    }
    else if (position == 1)
    {
        counters.BaseCoin = 400;
        counters.LevelType = "hard";
    }
    else
    {
        counters.BaseCoin = LowCoins() ? 500 : 450;
        counters.LevelType = "super hard";
    }
    return counters.BaseCoin;
}

// An empty cell (null) and a plain candy are worth 0, so callers can sum over the whole board
// without filtering.
int MoveBonus::GetExtraCoinCountForBooster(const Tile* tile) const
{
    if (!tile) return 0;
    const bool low = LowCoins();
    switch (tile->Kind())
    {
    case TileKind::WrappedCandy:
        return low ? 3 : 10;
    case TileKind::ColorBomb:
        return low ? 5 : 20;
    case TileKind::StripedCandy:
        return low ? 2 : 5;
    default:
        return 0;
    }
}

// Must agree with the overload for tiles: a round bomb is created as a wrapped candy and the two
// line bombs as striped ones, so a skipped move has to be priced like the piece it would have
// become.
int MoveBonus::GetExtraCoinCountForBooster(CandyBoosterType type) const
{
    const bool low = LowCoins();
    switch (type)
    {
    case CandyBoosterType::BoardHorizontalBomb:
    case CandyBoosterType::BoardVerticalBomb:
        return low ? 2 : 5;
    case CandyBoosterType::ColorBomb:
        return low ? 5 : 20;
    case CandyBoosterType::BoardRoundBomb:
        return low ? 3 : 10;
    default:
        return 0;
    }
}

// Adds the specials on the board to one fresh draw for each skipped move; the draws only set a
// price and create no piece. One wrapped and one striped candy, plus two skipped moves drawn as
// round and vertical, give 10 + 5 + 10 + 5 = 30, or 3 + 2 + 3 + 2 = 10 with the low prices.
// Because it draws, a second call can return another total.
int MoveBonus::CalculateBoardFinalExtraCoinTotal()
{
    int total = 0;
    for (const auto& ref : m_turn.board.tiles)
        total += GetExtraCoinCountForBooster(ref.Get());
    for (int i = 0; i < m_turn.counters.SkipRemainStepCount; ++i)
        total += GetExtraCoinCountForBooster(BonusBoosterType());
    return total;
}

void MoveBonus::AddExtraCoin(int count)
{
    // The count changes before the listener runs, so a listener that reads the state sees the new
    // total.
    m_turn.counters.gameState.AddExtraCoinCount(count);
    if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
}

void MoveBonus::OnSpecialExploded(const Tile& tile, int x, int y)
{
    // AwardBooster is set only once the show starts converting moves, so specials set off in
    // ordinary play pay nothing here. Bonus levels never pay.
    if (!m_turn.flags.Get(Flag::AwardBooster) || m_turn.level.IsBonusLevel()) return;
    const TileKind k = tile.Kind();
    if (k != TileKind::WrappedCandy && k != TileKind::StripedCandy && k != TileKind::ColorBomb) return;
    std::vector<int>& paid = m_turn.counters.extraCoinTileList;
    // One number per cell: (3, 4) becomes 3040. Keys stay distinct while y is below 100.
    const int key = x * 1000 + y * 10;
    if (std::find(paid.begin(), paid.end(), key) != paid.end()) return;
    paid.push_back(key);
    // Counted at once, so the win's reward never waits on the flight; the flight shows where they came from.
    AddExtraCoin(GetExtraCoinCountForBooster(&tile));
    ShowExtraDiamondAnimation(tile);
}

namespace
{
// Where a HUD anchor stands on the screen (its box's centre), or nothing when the HUD has none.
std::optional<engine::Vector3> AnchorPoint(const std::string& name)
{
    const Quindle::GuideTargets::Anchor* anchor = Quindle::GuideTargets::Find(name);
    if (!anchor) return std::nullopt;
    if (const engine::ui::RectTransform* rect = anchor->Rect())
    {
        // Corners 0 and 2 are diagonally opposite, so their average is the centre: (100, 200) and
        // (180, 260) give (140, 230).
        const auto c = rect->GetWorldCorners();
        return engine::Vector3{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    }
    return anchor->Where();
}
} // namespace

void MoveBonus::ShowExtraDiamondAnimation(const Common::Tile& fromTile)
{
    TurnContext& scene = m_turn;
    const engine::Camera* camera =
        scene.level.BoardCamera() ? scene.level.BoardCamera() : engine::Camera::Main();
    const std::optional<engine::Vector3> goal = AnchorPoint(BoardAnchors::Goal(0));
    Quindle::TrailEffectUI* trails = Quindle::TrailEffectUI::Instance();
    engine::Transform* layer = trails->Layer();
    // Leaving here loses only the animation, as OnSpecialExploded has already counted the coins.
    if (!camera || !goal || !layer) return;
    const engine::Vector3 from = camera->WorldToScreenPoint(fromTile.GetTransform().GetPosition());
    // Two points of the flights' own layer, gone with the flight.
    engine::GameObject* fromObject = engine::ui::CreateUIObject("TempFromObject", layer);
    engine::GameObject* toObject = engine::ui::CreateUIObject("TempToObject", layer);
    fromObject->GetTransform().SetPosition({from.x, from.y, 0});
    toObject->GetTransform().SetPosition(*goal);
    const engine::Ref<engine::GameObject> fromRef(fromObject), toRef(toObject);
    // The callbacks run later, when the level or the two points may be gone, so they hold
    // references that are tested before use instead of raw pointers.
    const TurnHandle sceneRef = scene.Handle();
    trails->ShowExtraDiamondAni(
        &fromObject->GetTransform(), &toObject->GetTransform(), true,
        [fromRef, toRef]
        {
            if (fromRef) engine::Destroy(fromRef.Get());
            if (toRef) engine::Destroy(toRef.Get());
        },
        true,
        [sceneRef](int index)
        {
            // Only the coin with index 0 reports the arrival; the later ones land without raising
            // the stage again.
            if (index == 0 && sceneRef && sceneRef->listeners.onMoveBonus)
                sceneRef->listeners.onMoveBonus(MoveBonusStage::CoinArrived);
        });
}

// Reads the target's position at once, so the candy must not have been returned to the factory
// yet. Without a camera or a moves counter no trail is drawn.
void MoveBonus::ShowStepChangeCoinParticle(const Common::Tile& target, float duration)
{
    const engine::Camera* camera =
        m_turn.level.BoardCamera() ? m_turn.level.BoardCamera() : engine::Camera::Main();
    const std::optional<engine::Vector3> moves = AnchorPoint(BoardAnchors::MovesCounter());
    if (!camera || !moves) return;
    const engine::Vector3 to = camera->WorldToScreenPoint(target.GetTransform().GetPosition());
    Quindle::TrailEffectUI::Instance()->ShowStepTrail(*moves, {to.x, to.y, 0}, duration, nullptr);
}

void MoveBonus::Reset()
{
    // Stopped first, so that a press in the restarted level cannot set QuitAward and spend its
    // moves.
    m_skipWatcher.Stop();
    // Time is restored only if the show was running; otherwise a scale set elsewhere would be
    // overwritten.
    if (m_running)
    {
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(FixedStep);
    }
    m_running = false;
}

void MoveBonus::AwardSpecialCandies()
{
    // Set before the routine starts, so Running() is already true during the opening waits and a
    // Reset in that time restores the clock.
    m_running = true;
    m_turn.level.RunRoutine(AwardSpecialCandiesAsync());
}

// Runs in a fixed order: victory, base coins, moves turned into specials, then either the lump
// payment of a skip or the explosions, and last the restored clock and the win popup. QuitAward is
// its only link to the skip watcher, and it is read between steps, so a press takes effect at the
// next loop test and not in the middle of a conversion.
engine::Routine MoveBonus::AwardSpecialCandiesAsync()
{
    TurnContext& scene = m_turn;
    LevelCounters& counters = scene.counters;
    const bool ordinary = !scene.level.IsBonusLevel();
    const auto stage = [&scene](MoveBonusStage s)
    {
        if (scene.listeners.onMoveBonus) scene.listeners.onMoveBonus(s);
    };

    co_await engine::WaitForSeconds(1.0);
    stage(MoveBonusStage::Victory);
    scene.ShowEffect(BoardEffect::Victory, engine::Vector3{});
    ThreeMatchSoundManager::PlaySound("welldone");
    co_await engine::WaitForSeconds(1.8);
    if (ordinary)
    {
        stage(MoveBonusStage::Reward);
        AddExtraCoin(BaseLevelCoin());
        co_await engine::WaitForSeconds(0.5);
    }

    // Read once, before any move is spent, so the pace holds for the whole show. With 12 moves the
    // scale is 1.2 and the physics step 0.02 / 1.2, about 0.0167.
    const float speed = Speed(counters.moves.Left());
    engine::Time::SetTimeScale(speed);
    engine::Time::SetFixedDeltaTime(FixedStep / speed);
    // The watcher clears QuitAward as it begins; both loops below end as soon as that flag is
    // true.
    m_skipWatcher = scene.level.RunRoutine(TryQuitAwardBoosters());
    scene.flags.Set(Flag::AwardBooster, true);

    CandyBoard& board = scene.board;
    const int width = board.level ? board.level->width : 1;
    while (counters.moves.Left() > 0 && !scene.flags.Get(Flag::QuitAward))
    {
        // Drawn among the plain candies there are, so no move is lost to unlucky draws.
        std::vector<int> plain;
        // Gathered anew for each move, because every conversion takes one plain candy away. When
        // none is left the loop ends even with moves remaining.
        for (int i = 0; i < static_cast<int>(board.tiles.size()); ++i)
            if (CandyBoard::IsNormalCandy(board.GetTileAt(i))) plain.push_back(i);
        if (plain.empty()) break;
        const int cell =
            plain[static_cast<std::size_t>(scene.random.Range(0, static_cast<int>(plain.size())))];
        // The pointer is taken before the slot is cleared, since the trail still needs the candy's
        // position; the candy goes back to the factory only after the wait.
        Tile* candy = board.GetTileAt(cell);
        board.tiles[static_cast<std::size_t>(cell)].Reset();
        // Spent before the wait, so a press during the trail cannot count this move again. With 5
        // left, a press here skips 4, and the fifth still becomes its special.
        counters.moves.Spend();
        if (ordinary)
        {
            ShowStepChangeCoinParticle(*candy, 0.3f);
            co_await engine::WaitForSeconds(0.3);
        }
        scene.factory.ReturnObject(candy);
        // The board is stored row by row: with a width of 9, cell 23 is x = 5, y = 2.
        const int x = cell % width, y = cell / width;
        const CandyColor color = scene.factory.GetRandomCandyColor();
        Tile* special = nullptr;
        if (ordinary)
        {
            switch (BonusBoosterType())
            {
            case CandyBoosterType::BoardVerticalBomb:
                special = scene.factory.CreateVerticalStripedTile(x, y, color, false, false);
                break;
            case CandyBoosterType::BoardHorizontalBomb:
                special = scene.factory.CreateHorizontalStripedTile(x, y, color, false, false);
                break;
            default:
                special = scene.factory.CreateWrappedTile(x, y, color, false, false);
                break;
            }
        }
        else if (board.level && board.level->awardedSpecialCandyType == AwardedSpecialCandyType::Wrapped)
            special = scene.factory.CreateWrappedTile(x, y, color, false, false);
        else
            special = scene.random.Range(0, 2) == 1
                          ? scene.factory.CreateVerticalStripedTile(x, y, color, false, false)
                          : scene.factory.CreateHorizontalStripedTile(x, y, color, false, false);
        if (special) scene.ShowEffect(BoardEffect::BoardBooster, special->GetTransform().GetPosition());
        ThreeMatchSoundManager::PlaySound("bushuzhuanhuan");
        // An ordinary level has already waited 0.3 for the trail, so it adds only a token pause.
        co_await engine::WaitForSeconds(ordinary ? 0.01 : timeBetweenRewardedCandiesCreation);
    }

    // Kept as a copy because on a bonus level the watcher goes on during the explosions and can
    // still change the flag.
    const bool skipped = scene.flags.Get(Flag::QuitAward);
    if (ordinary && skipped)
    {
        // With QuitAward set the explosion loop does not run, so this sum replaces the payments
        // per special and nothing is paid twice.
        AddExtraCoin(CalculateBoardFinalExtraCoinTotal());
        stage(MoveBonusStage::CoinArrived);
    }

    for (int i = 0; i < static_cast<int>(board.tiles.size()) && !scene.flags.Get(Flag::QuitAward); ++i)
    {
        Tile* piece = board.GetTileAt(i);
        if (!CandyBoard::IsSpecialCandy(piece)) continue;
        if (ordinary)
        {
            // The skip ends with the first explosion: a later press would cut the loop short
            // without the lump payment, which has been decided above.
            m_skipWatcher.Stop();
            stage(MoveBonusStage::SkipHidden);
        }
        ExplosionData data;
        data.id = scene.explosions.NewExplosionId();
        data.SetTilePos(piece->pos());
        data.explosionType = ExplosionType::Bomb;
        scene.explosions.ExplodeTiles(data);
        scene.gravity.ApplyGravity();
        co_await engine::WaitForSeconds(timeBetweenRewardedCandiesExplosion);
    }
    co_await engine::WaitForSeconds(0.5);
    if (!skipped)
    {
        co_await engine::WaitForSeconds(timeAfterAwardBoosterExplosion);
        m_skipWatcher.Stop();
        stage(MoveBonusStage::SkipHidden);
    }
    // Restored before the last waits, so the rest of the coins' flight runs at normal speed.
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(FixedStep);
    if (ordinary) co_await engine::WaitForSeconds(timeExtraCoinFlyTime);
    // Holds the popup back while a colour bomb combination is still going off.
    if (ordinary)
        co_await engine::WaitWhile([&scene] { return scene.flags.Get(Flag::ExplodeColorBombWithBomb); });
    // Cleared before the last stage and the popup, so a Reset coming from either leaves the clock
    // alone.
    m_running = false;
    stage(MoveBonusStage::Finished);
    scene.level.OpenWinPopup();
}

engine::Routine MoveBonus::TryQuitAwardBoosters()
{
    TurnContext& scene = m_turn;
    if (scene.listeners.onMoveBonus) scene.listeners.onMoveBonus(MoveBonusStage::SkipShown);
    scene.flags.Set(Flag::QuitAward, false);
    while (true)
    {
        // Waits a frame before reading input, so the frame in which the watcher starts is not
        // tested for a press.
        co_await engine::NextFrame();
        if (!engine::Input::GetMouseButtonDown(0)) continue;
        // The moves left are stored before they are spent, as Left() would then read 0: with 7
        // left, 7 is recorded for CalculateBoardFinalExtraCoinTotal and then 7 are spent, which
        // also ends the conversion loop.
        scene.flags.Set(Flag::QuitAward, true);
        // Skipping the bonus spends every move left at once.
        scene.counters.SkipRemainStepCount = scene.counters.moves.Left();
        scene.counters.moves.Spend(scene.counters.SkipRemainStepCount);
        if (scene.listeners.onMoveBonus) scene.listeners.onMoveBonus(MoveBonusStage::SkipHidden);
        co_return;
    }
}

} // namespace Pombrel::Game::Scenes
