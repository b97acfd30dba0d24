// A goal icon: filling it, refreshing its count, telling which pieces count for it, and its effects.
#include "game/match3/hud/GoalUiElement.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoroutineHelper.h"
#include "game/match3/model/CandyGameState.h"
#include "game/match3/model/LevelFiles.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ElementTypeUtils.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/services/ExperimentSwitches.h"
#include "game/ui/UIAtlasSprites.h"

namespace Pombrel::Game::Common
{

namespace
{
// The steady clock never runs backwards when the system time is changed, which the spacing check
// in ReachGoal relies on.
double NowSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A downcast guarded by the goal's class tag: a null goal or one of another class gives null, so
// callers can test the result in place of checking the class themselves.
template <typename G> const G* As(const CandyGoal* goal, GoalClass c)
{
    return goal && goal->Class() == c ? static_cast<const G*>(goal) : nullptr;
}

// What the counters hold of the goal's kind, folded as the goal completes (a vase as its cracked stage, a
// four-stage pearl as its third); kinds without a counter read 0.
int CountOf(const CandyGoal& goal, const CandyGameState& state)
{
    switch (goal.Class())
    {
    case GoalClass::CollectCandy:
        return static_cast<const CollectCandyGoal&>(goal).Count(state);
    case GoalClass::CollectObstacle:
        return static_cast<const CollectObstacleGoal&>(goal).Count(state);
    case GoalClass::CollectElement:
        return static_cast<const CollectElementGoal&>(goal).Count(state);
    case GoalClass::CollectCover:
        return static_cast<const CollectCoverGoal&>(goal).Count(state);
    case GoalClass::CollectSpecialBlock:
        return static_cast<const CollectSpecialBlockGoal&>(goal).Count(state);
    case GoalClass::CollectCollectable:
        return static_cast<const CollectCollectableGoal&>(goal).Count(state);
    case GoalClass::CollectMovableBlock:
        return static_cast<const CollectMovableBlockGoal&>(goal).Count(state);
    default:
        return 0;
    }
}

bool IsCloud(const Tile& tile)
{
    // Clouds are told by the start of their sprite name, so a name with a suffix, such as
    // "CandyGame/CloudNew", counts too.
    return tile.IsSpecialBlock() && tile.spriteName.starts_with("CandyGame/Cloud");
}

// The kind's name in the goal's own enumeration, for its picture.
std::string KindName(const CandyGoal& goal)
{
    // Fill appends this name to "CandyGame/" to find the picture, so the enumerators' names have
    // to agree with the sprite names. Goals without a piece type give an empty string; Fill picks
    // their pictures directly.
    switch (goal.Class())
    {
    case GoalClass::CollectCandy:
        return std::string(EnumName(static_cast<const CollectCandyGoal&>(goal).candyType));
    case GoalClass::CollectObstacle:
        return std::string(EnumName(static_cast<const CollectObstacleGoal&>(goal).obstacleType));
    case GoalClass::CollectCollectable:
        return std::string(EnumName(static_cast<const CollectCollectableGoal&>(goal).collectableType));
    case GoalClass::CollectCover:
        return std::string(EnumName(static_cast<const CollectCoverGoal&>(goal).coverType));
    case GoalClass::CollectSpecialBlock:
        return std::string(EnumName(static_cast<const CollectSpecialBlockGoal&>(goal).specialBlockType));
    case GoalClass::CollectMovableBlock:
        return std::string(EnumName(static_cast<const CollectMovableBlockGoal&>(goal).blockType));
    case GoalClass::CollectElement:
        return std::string(EnumName(static_cast<const CollectElementGoal&>(goal).elementType));
    default:
        return {};
    }
}
} // namespace

double& GoalUiElement::LastReachGoalTime()
{
    // One time shared by all the icons, returned by reference so that ReachGoal can both read and
    // set it. It starts at the moment of the first call, so the first spacing is measured from
    // there.
    static double last = NowSeconds();
    return last;
}

// --- Sparkle -------------------------------------------------------------------------------------

void GoalSparkle::Play()
{
    m_playing = true;
    m_time = 0;
    // Start and OnDisable may have switched the object off, and Update would not advance the star
    // on an inactive object.
    GetGameObject().SetActive(true);
    GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    if (auto* image = GetGameObject().GetComponentInChildren<engine::ui::Graphic>(true)) image->color.a = 1;
}

void GoalSparkle::Stop()
{
    // Only the star's alpha is cleared; the object stays active, ready for the next Play.
    m_playing = false;
    if (auto* image = GetGameObject().GetComponentInChildren<engine::ui::Graphic>(true)) image->color.a = 0;
}

void GoalSparkle::Update()
{
    if (!m_playing) return;
    m_time += engine::Time::DeltaTime();
    // A star that opens out and fades in half a second; it counts as playing for its whole life.
    const float t = std::min(m_time / 0.5f, 1.0f);
    // The scale goes from 0.2 to 1.3 while the alpha goes from 1 to 0. At 0.25 s, t is 0.5, giving
    // scale 0.75 and alpha 0.5; from 0.5 s on, t is held at 1 and the star is invisible.
    GetTransform().SetLocalScale({0.2f + t * 1.1f, 0.2f + t * 1.1f, 1});
    if (auto* image = GetGameObject().GetComponentInChildren<engine::ui::Graphic>(true))
        image->color.a = 1 - t;
    // The clock runs on to 2.5 s after the star has faded, and PlayParticle reads it to turn away
    // restarts that come too soon.
    if (m_time > 2.5f) m_playing = false;
}

// --- Element -------------------------------------------------------------------------------------

void GoalUiElement::Awake()
{
    if (tickImage) tickImage->GetGameObject().SetActive(false);
}

// Reads the goal, so Fill has to come before it for these choices to take effect. A vase goal
// keeps just its first particle object on, a goal of any class but movable block has them all
// switched off, and other movable blocks leave them as they were.
void GoalUiElement::Start()
{
    const auto* movable = As<CollectMovableBlockGoal>(currentCandyGoal, GoalClass::CollectMovableBlock);
    if (movable &&
        (movable->blockType == MovableBlockType::Vase || movable->blockType == MovableBlockType::Vase2))
    {
        for (std::size_t i = 0; i < goalUIParticles.size(); ++i)
            if (goalUIParticles[i]) goalUIParticles[i]->SetActive(i == 0);
    }
    else if (!movable)
    {
        for (auto& p : goalUIParticles)
            if (p) p->SetActive(false);
    }
    if (const auto* element = As<CollectElementGoal>(currentCandyGoal, GoalClass::CollectElement);
        element && element->elementType == ElementType::Lawn)
        showCompleteStick = false;
}

void GoalUiElement::OnDisable()
{
    for (auto& p : goalUIParticles)
        if (p) p->SetActive(false);
}

// With the new art on, a `suffixed` name is first tried with "New" added. The bare name is the
// fallback, unless `onlySuffixed` is set with the new art on; then a missing "New" picture changes
// nothing. With the new art off, the bare name is the one looked up.
void GoalUiElement::SetPicture(const std::string& name, bool suffixed, bool onlySuffixed)
{
    if (!image) return;
    engine::SpritePtr sprite;
    if (Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current())
    {
        const bool newArt = Quindle::ExperimentSwitches::Instance().UseNewCandyStyle();
        if (suffixed && newArt) sprite = lib->Get(name + "New");
        if (!sprite && !(onlySuffixed && newArt)) sprite = lib->Get(name);
    }
    // A missing texture leaves the icon as it was.
    if (sprite) image->sprite = sprite;
}

// Sets the picture, the target and the starting count from the goal's class. The goal is kept as a
// pointer and used by later calls, so it must outlive its use here. A null goal unbinds the icon
// but leaves its picture, amounts and text alone.
void GoalUiElement::Fill(CandyGoal* goal, int level)
{
    currentCandyGoal = goal;
    // Set before the switch because GetCloudAmount loads the level by this number.
    currentLevel = level;
    if (!goal) return;
    switch (goal->Class())
    {
    case GoalClass::CollectCandy:
    case GoalClass::CollectObstacle:
    case GoalClass::CollectCollectable:
    case GoalClass::CollectCover:
    case GoalClass::CollectSpecialBlock:
    case GoalClass::CollectMovableBlock:
    {
        // Candies, obstacles and collectables may fall back to the bare picture under the new art;
        // covers, special blocks and movable blocks may not.
        const bool plain = goal->Class() == GoalClass::CollectCandy ||
                           goal->Class() == GoalClass::CollectObstacle ||
                           goal->Class() == GoalClass::CollectCollectable;
        SetPicture("CandyGame/" + KindName(*goal), true, !plain);
        // The last branch takes the goal for a movable block by elimination. A class added to the
        // case labels above needs its own test here, or it would be cast to the wrong type.
        targetAmount =
            goal->Class() == GoalClass::CollectCandy ? static_cast<const CollectCandyGoal*>(goal)->amount
            : goal->Class() == GoalClass::CollectObstacle
                ? static_cast<const CollectObstacleGoal*>(goal)->amount
            : goal->Class() == GoalClass::CollectCollectable
                ? static_cast<const CollectCollectableGoal*>(goal)->amount
            : goal->Class() == GoalClass::CollectCover ? static_cast<const CollectCoverGoal*>(goal)->amount
            : goal->Class() == GoalClass::CollectSpecialBlock
                ? static_cast<const CollectSpecialBlockGoal*>(goal)->amount
                : static_cast<const CollectMovableBlockGoal*>(goal)->amount;
        currentAmount = 0;
        if (amountText) amountText->SetText(std::to_string(targetAmount));
        break;
    }
    case GoalClass::CollectElement:
    {
        const auto* element = static_cast<const CollectElementGoal*>(goal);
        // Ice is drawn see-through over its cell on the board; alone on a card it is a solid block.
        if (ElementTypeUtils::BaseType(element->elementType) == ElementType::Ice)
            SetPicture(Scenes::CandySpriteLibrary::IceGoal, false, false);
        else
            SetPicture("CandyGame/" + KindName(*goal), true, true);
        targetAmount = element->amount;
        currentAmount = 0;
        // Floor already laid in the level counts as collected from the start. With a target of 40
        // and 12 floor cells in the file, the label opens at 28. If the level fails to load, the
        // count starts at 0.
        if (element->elementType == ElementType::Floor)
            if (auto loaded = LevelFiles::LoadLevel(level))
                currentAmount = loaded->GetElementNum(ElementType::Floor);
        if (amountText) amountText->SetText(std::to_string(targetAmount - currentAmount));
        break;
    }
    case GoalClass::DestroyAllCloud:
        SetPicture("CandyGame/Cloud", true, false);
        // Passing false counts the clouds in the level's file, so the target does not depend on
        // the state of the running board.
        targetAmount = GetCloudAmount(false);
        currentAmount = 0;
        if (amountText) amountText->SetText(std::to_string(targetAmount));
        break;
    case GoalClass::CollectCoin:
    case GoalClass::CollectExtraCoin:
        if (image)
            if (engine::SpritePtr diamond = Quindle::UIAtlasSprites::Get("diamond")) image->sprite = diamond;
        // Coin goals have no target: their label counts up from 0 in diamonds, where the other
        // goals count down.
        targetAmount = 0;
        currentAmount = 0;
        if (amountText) amountText->SetText("0");
        break;
    }
}

std::string GoalUiElement::GetAmountText(const CandyGoal*, int amount) const
{
    return std::to_string(amount);
}

void GoalUiElement::HideAmount()
{
    if (amountText) amountText->SetText("");
    if (tickImage) tickImage->GetGameObject().SetActive(false);
}

// Raises the icon's target and the goal's own amount together so the two stay equal. The label is
// not redrawn here; that is left to UpdateGoal.
void GoalUiElement::AddTargetAmout(int n)
{
    targetAmount += n;
    if (currentCandyGoal) currentCandyGoal->AddAmount(n);
}

void GoalUiElement::PlayAchieved(engine::Transform& target)
{
    // The met-goal pop: up and back to where it rests, never left larger.
    ++achievedPlays;
    // The running pop has to end before the scale is read: its OnKill puts the resting scale back.
    // Read in mid-pop, an enlarged scale would be taken as the rest, and quick repeats would leave
    // the target larger.
    engine::DOKill(target, true);
    const engine::Vector3 rest = target.GetLocalScale();
    // The punch is a quarter of the resting scale, so an icon resting at 0.8 is punched by 0.2.
    // The callback holds a Ref and tests it, since the target may be destroyed before the tween
    // ends.
    engine::DOPunchScale(target, {rest.x * 0.25f, rest.y * 0.25f, 0}, 0.35f, 4, 0.6f)
        .OnKill(
            [t = engine::Ref<engine::Transform>(&target), rest]
            {
                if (t) t->SetLocalScale(rest);
            });
}

// The amount's text is cleared either way, and `isCompleted` then keeps UpdateGoal from writing a
// number beside the tick.
void GoalUiElement::SetCompletedTick(bool completed)
{
    isCompleted = completed;
    if (amountText) amountText->SetText("");
    if (!completed) return;
    if (tickImage)
    {
        tickImage->GetGameObject().SetActive(true);
        PlayAchieved(tickImage->GetTransform());
    }
    if (image) PlayAchieved(image->GetTransform());
}

// Counts the board's live tiles when asked to and the game scene is active; otherwise it counts
// the cloud cells in the level's file. An empty cell is skipped, and a level that cannot be loaded
// gives 0.
int GoalUiElement::GetCloudAmount(bool isGameSceneCloud) const
{
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    if (isGameSceneCloud && scene && scene->isActiveScene)
    {
        int clouds = 0;
        for (const auto& tile : scene->board.tiles)
            if (tile && IsCloud(*tile)) ++clouds;
        return clouds;
    }
    auto level = LevelFiles::LoadLevel(currentLevel);
    if (!level) return 0;
    int clouds = 0;
    for (const auto& cell : level->tiles)
        if (cell && cell->Class() == LevelTileClass::SpecialBlock &&
            static_cast<const SpecialBlockTile&>(*cell).type == SpecialBlockType::Cloud)
            ++clouds;
    return clouds;
}

// Brings the icon in line with the counters. Clouds finish on a flag in the state, coins show a
// running total of diamonds, and the other kinds count down to a tick. It may be called as often
// as wanted, because the early returns stop finished or unchanged goals from playing their effects
// again.
void GoalUiElement::UpdateGoal(const CandyGameState& state, bool hasAnimAndSound)
{
    CandyGoal* goal = currentCandyGoal;
    if (!goal) return;
    if (goal->Class() == GoalClass::DestroyAllCloud)
    {
        auto* cloud = static_cast<DestroyAllCloudGoal*>(goal);
        // The `completed` flag lives on the goal, so the tick and the sound come once even if the
        // state keeps reporting the clouds as gone.
        if (state.destroyedAllClouds && !cloud->completed)
        {
            cloud->completed = true;
            SetCompletedTick(true);
            if (hasAnimAndSound) Scenes::ThreeMatchSoundManager::PlaySound("ReachedGoal");
            return;
        }
        if (amountText) amountText->SetText(std::to_string(GetCloudAmount(true)));
    }
    if (goal->Class() == GoalClass::CollectCoin || goal->Class() == GoalClass::CollectExtraCoin)
    {
        const int diamonds = Core::ThreeMatchLevelHelper::CoinsToDiamonds(
            CandyGameState::Read(state.collectedDroppableBlocks, DroppableBlockType::Coin));
        // The comparison is made after converting to diamonds, so coins that do not change the
        // diamond total cause neither a redraw nor a pop.
        if (diamonds != currentAmount)
        {
            currentAmount = diamonds;
            if (amountText)
            {
                amountText->SetText(std::to_string(diamonds));
                if (hasAnimAndSound && amountText->GetGameObject().ActiveInHierarchy())
                    PlayAchieved(amountText->GetTransform());
            }
        }
        return;
    }
    // A met goal stops here on later calls, since the clamp below makes the two amounts equal.
    // Raising the target with AddTargetAmout opens it again.
    if (targetAmount == currentAmount) return;
    const int count = CountOf(*goal, state);
    if (count == currentAmount && !forceUpdate) return;
    currentAmount = count;
    if (count >= targetAmount)
    {
        // The count may overshoot: with a target of 20 and 23 collected, the amount is held at 20,
        // so the label never goes below 0 and the check above sees the goal as met.
        currentAmount = targetAmount;
        if (showCompleteStick) SetCompletedTick(true);
        if (hasAnimAndSound) Scenes::ThreeMatchSoundManager::PlaySound("ReachedGoal");
    }
    if (!isCompleted && amountText) amountText->SetText(GetAmountText(goal, targetAmount - currentAmount));
    forceUpdate = false;
}

// Of the goals, only a candy goal can be matched by a tile. The colour alone is not enough: the
// candy must also be able to match in a row or column. Other pieces are matched through the
// overloads that take their type.
bool GoalUiElement::IsTargetGoal(const Tile* tile) const
{
    const CandyGoal* goal = currentCandyGoal;
    if (!tile || !goal) return false;
    switch (goal->Class())
    {
    case GoalClass::CollectCandy:
    {
        const Candy* candy = tile->AsCandy();
        return candy && candy->CanHorizontalOrVerticalMatch() &&
               candy->color == static_cast<const CollectCandyGoal*>(goal)->candyType;
    }
    default:
        return false;
    }
}

bool GoalUiElement::IsTargetGoal(ElementType e) const
{
    const auto* g = As<CollectElementGoal>(currentCandyGoal, GoalClass::CollectElement);
    if (!g) return false;
    // An Ice goal also accepts Ice2 and Ice3, but it does not work the other way: an Ice2 goal
    // accepts Ice2 alone.
    return g->elementType == e ||
           (g->elementType == ElementType::Ice && (e == ElementType::Ice2 || e == ElementType::Ice3));
}

bool GoalUiElement::IsTargetGoal(CoverType c) const
{
    const auto* g = As<CollectCoverGoal>(currentCandyGoal, GoalClass::CollectCover);
    return g && g->coverType == c;
}

bool GoalUiElement::IsTargetGoal(CandyColor c) const
{
    const auto* g = As<CollectCandyGoal>(currentCandyGoal, GoalClass::CollectCandy);
    return g && g->candyType == c;
}

bool GoalUiElement::IsTargetGoal(SpecialBlockType s) const
{
    // A goal to destroy all clouds carries no block type, so it is answered before the typed cast
    // below.
    if (currentCandyGoal && currentCandyGoal->Class() == GoalClass::DestroyAllCloud)
        return s == SpecialBlockType::Cloud;
    const auto* g = As<CollectSpecialBlockGoal>(currentCandyGoal, GoalClass::CollectSpecialBlock);
    return g && g->specialBlockType == s;
}

bool GoalUiElement::IsTargetGoal(CollectableType c) const
{
    const auto* g = As<CollectCollectableGoal>(currentCandyGoal, GoalClass::CollectCollectable);
    return g && g->collectableType == c;
}

bool GoalUiElement::IsTargetGoal(MovableBlockType m) const
{
    const auto* g = As<CollectMovableBlockGoal>(currentCandyGoal, GoalClass::CollectMovableBlock);
    return g && g->blockType == m;
}

bool GoalUiElement::IsTargetGoal(ObstacleType o) const
{
    const auto* g = As<CollectObstacleGoal>(currentCandyGoal, GoalClass::CollectObstacle);
    return g && g->obstacleType == o;
}

// Compares classes first, then hands the other goal's piece type to the matching overload, so the
// rules there apply here too: an Ice goal accepts an Ice2 goal, but not the reverse. Amounts are
// not compared.
bool GoalUiElement::IsTargetGoal(const CandyGoal* other) const
{
    if (!other || !currentCandyGoal || other->Class() != currentCandyGoal->Class()) return false;
    switch (other->Class())
    {
    case GoalClass::CollectCandy:
        return IsTargetGoal(static_cast<const CollectCandyGoal*>(other)->candyType);
    case GoalClass::CollectObstacle:
        return IsTargetGoal(static_cast<const CollectObstacleGoal*>(other)->obstacleType);
    case GoalClass::CollectElement:
        return IsTargetGoal(static_cast<const CollectElementGoal*>(other)->elementType);
    case GoalClass::CollectCover:
        return IsTargetGoal(static_cast<const CollectCoverGoal*>(other)->coverType);
    case GoalClass::CollectSpecialBlock:
        return IsTargetGoal(static_cast<const CollectSpecialBlockGoal*>(other)->specialBlockType);
    case GoalClass::CollectCollectable:
        return IsTargetGoal(static_cast<const CollectCollectableGoal*>(other)->collectableType);
    case GoalClass::CollectMovableBlock:
        return IsTargetGoal(static_cast<const CollectMovableBlockGoal*>(other)->blockType);
    case GoalClass::DestroyAllCloud:
    case GoalClass::CollectCoin:
    case GoalClass::CollectExtraCoin:
        // These goals have no piece type to tell them apart, so the same class is enough.
        return true;
    }
    return false;
}

void GoalUiElement::PlayParticle()
{
    GoalSparkle* p = particle.Get();
    if (!p) return;
    // Play switches on the sparkle's own object only; under an inactive parent it would neither
    // show nor update.
    if (engine::Transform* parent = p->GetTransform().GetParent()) parent->GetGameObject().SetActive(true);
    if (p->IsPlaying())
    {
        // A sparkle is left alone for its first 2 s, though the star fades after 0.5 s, so a burst
        // of arrivals gives one sparkle. A call at 1.2 s is ignored, one at 2.2 s starts it again.
        if (p->Time() <= 2) return;
        p->Stop();
    }
    p->Play();
}

// Stores only the effect's name, for ReachGoal to use when the piece arrives. For other goals the
// name stays as it was, and while it is empty ReachGoal does nothing.
void GoalUiElement::ReadyForReachGoal(const std::string& effectTemplate, const Tile* tile)
{
    if (!tile) return;
    const CandyGoal* goal = currentCandyGoal;
    // Coins are the only pieces with an arrival effect.
    if (goal && (goal->Class() == GoalClass::CollectCoin || goal->Class() == GoalClass::CollectExtraCoin))
        reachGoalPool = effectTemplate;
}

void GoalUiElement::ReachGoal(engine::Vector3 position)
{
    const double now = NowSeconds();
    // A call that comes too soon after another icon's or this one's effect returns with the name
    // still stored, so a later call can play it.
    if (now - LastReachGoalTime() < ReachGoalSpacingSeconds || reachGoalPool.empty()) return;
    // The effect goes under the icon's parent, beside the icon, so the icon's own bounce does not
    // scale it.
    if (engine::GameObject* fx = engine::Instantiate(reachGoalPool, GetTransform().GetParent()))
    {
        fx->GetTransform().SetPosition(position);
        Quindle::CoroutineHelper::Instance()->DoActionDelay(1.0f,
                                                            [done = engine::Ref<engine::GameObject>(fx)]
                                                            {
                                                                // The effect may have gone with its parent within
                                                                // that second, hence the Ref and the test.
                                                                if (done) engine::Destroy(done.Get());
                                                            });
    }
    // One stored name gives one effect; ReadyForReachGoal must be called again before the next.
    reachGoalPool.clear();
    LastReachGoalTime() = now;
}

void GoalUiElement::Bounce()
{
    // Two sequences would otherwise pull the same scale in different directions when pieces arrive
    // in quick succession.
    scaleSequence.Kill();
    engine::Transform& t = GetTransform();
    scaleSequence = engine::Tweens::Sequence();
    // The swings shrink around 0.8: up to 1.0, down to 0.7, then 0.85 and 0.77. The eight steps
    // take 0.36 s in all and end at 0.8 whatever the scale was before, so an icon meant to rest at
    // another size would be left changed.
    scaleSequence.Append(engine::DOScale(t, 1.0f, 0.06f).SetEase(engine::Ease::OutCirc))
        .Append(engine::DOScale(t, 0.8f, 0.06f).SetEase(engine::Ease::InCirc))
        .Append(engine::DOScale(t, 0.7f, 0.05f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(t, 0.8f, 0.05f).SetEase(engine::Ease::InQuad))
        .Append(engine::DOScale(t, 0.85f, 0.04f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(t, 0.8f, 0.04f).SetEase(engine::Ease::InQuad))
        .Append(engine::DOScale(t, 0.77f, 0.03f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(t, 0.8f, 0.03f).SetEase(engine::Ease::InOutCirc));
    scaleSequence.SetTarget(t);
}

} // namespace Pombrel::Game::Common
