// The level's shell and its opening sequence.
#include "game/world/level/LevelEnvironment.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/resources/ResourceExtension.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/boosts/BoxOfDiamond.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lifts/ComeFromBase.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldSound.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
constexpr int StarDialogFormId = 10082;
constexpr int HomeLandFormId = 10083;
constexpr int StarSoundId = 2032;
// The conversation stories of the floors (their scene numbers).
constexpr int FirstEnterStory = 1;
constexpr int LevelPassStory = 2;
constexpr float WallThickness = 0.4f;

bool HomeLandVariant()
{
    return ABTestManager::IsV320Homeland();
}

UserProxy* User()
{
    return ProxyManager::Get<UserProxy>();
}
} // namespace

bool LevelEnvironment::IsStoryShowLevel1()
{
    return ProxyManager::Settings().GetBool(Constant::Config::StoryShow_IsStoryShowLevel1);
}

bool LevelEnvironment::IsStoryShowLevel2()
{
    return ProxyManager::Settings().GetBool(Constant::Config::StoryShow_IsStoryShowLevel2);
}

engine::Transform* LevelEnvironment::liftPosition() const
{
    if (UpDownLift* l = lift.Get()) return &l->GetTransform();
    if (ComeFromBase* a = arrival.Get()) return &a->GetTransform();
    return nullptr;
}

void LevelEnvironment::Build(const LevelConfig& config)
{
    using namespace WorldVisuals;
    engine::GameObject& root = GetGameObject();
    const engine::Vector2 size = config.GroundSize;
    // The ground the store characters walk: the whole slab, less what stands on it (baked when first asked).
    auto& nav = root.GetOrAddComponent<engine::NavSurface>();
    nav.origin = {0, 0};
    nav.size = size;
    nav.RequestBake();
    // The storey's bare floor, and a rim under it so the building reads as standing on something.
    auto& ground = Tiled(root, "Ground", "floor_concrete", {size.x * 0.5f, 0, size.y * 0.5f}, size, {2, 2},
                         true, WorldLayers::Ground, 0);
    ground.color = config.ThemeColor("ground");
    // The ground, its rim and the walls never change while the floor stands: they are drawn once into the
    // camera's floor layer, under everything else.
    ground.inFloorLayer = true;
    auto& rim =
        Tiled(root, "Rim", "slab_edge", {size.x * 0.5f, -0.01f, size.y * 0.5f},
              {size.x + 1.2f, size.y + 1.2f}, {size.x + 1.2f, size.y + 1.2f}, true, WorldLayers::Ground, -1);
    rim.color = config.ThemeColor("trim");
    rim.inFloorLayer = true;
    // An opaque ground (its art is opaque throughout) hides the rim but for a band around it: that much of
    // the rim is left undrawn, a little inside the ground's edge, which lies a hair above the rim's.
    if (ground.sprite && ground.color.a >= 1)
    {
        constexpr float inside = 0.25f;
        rim.hidden = engine::Rect{-size.x * 0.5f + inside, -size.y * 0.5f + inside, size.x - 2 * inside,
                                  size.y - 2 * inside};
    }
    for (std::size_t i = 0; i < config.Walls.size(); ++i)
    {
        const WallSegment& w = config.Walls[i];
        const engine::Vector2 d = w.to - w.from;
        const float length = d.Magnitude();
        if (length < 0.01f) continue;
        engine::GameObject& wall = Child(root, "Wall" + std::to_string(i),
                                         {(w.from.x + w.to.x) * 0.5f, 0, (w.from.y + w.to.y) * 0.5f});
        // The wall's own x runs along the segment.
        wall.GetTransform().SetLocalEulerAngles({0, std::atan2(-d.y, d.x) * engine::Mathf::Rad2Deg, 0});
        auto& face = Tiled(wall, "Face", w.windows ? "wall_window" : "wall_brick", {0, w.height * 0.5f, 0},
                           {length, w.height}, {2, w.height}, false, WorldLayers::Wall, 0);
        face.color = config.ThemeColor("wall");
        face.inFloorLayer = true;
        auto& cap = Tiled(wall, "Cap", "wall_cap", {0, w.height, 0}, {length, WallThickness},
                          {2, WallThickness}, true, WorldLayers::Wall, 1);
        cap.color = config.ThemeColor("trim");
        cap.inFloorLayer = true;
        Box(wall, {0, w.height * 0.5f, 0}, {length, w.height, WallThickness}, false);
    }
    // The open sides keep the player on the slab.
    engine::GameObject& edges = Child(root, "Edges");
    Box(edges, {size.x + 0.25f, 1, size.y * 0.5f}, {0.5f, 2, size.y + 1}, false);
    Box(Child(edges, "Near"), {size.x * 0.5f, 1, -0.25f}, {size.x + 1, 2, 0.5f}, false);
    // The parts the layout places: lifts, the arrival, scenery.
    for (const PoolTransform& part : config.allPoolConfig)
    {
        const auto tmpl = ResourceExtension::LoadAssetSync<engine::Template>(part.AssetId);
        if (!tmpl)
        {
            engine::Log::Error("The environment's part of asset " + std::to_string(part.AssetId) +
                               " does not exist");
            continue;
        }
        engine::GameObject* go = engine::Instantiate(tmpl, &GetTransform());
        if (!go) continue;
        engine::Transform& t = go->GetTransform();
        t.SetLocalPosition(part.LocalPos);
        t.SetLocalRotation(part.LocalRotation);
        t.SetLocalScale(part.LocalScale);
        if (World* home = world()) HandWorld(*go, *home);
        if (auto* l = go->GetComponent<UpDownLift>()) lift = l;
        if (auto* a = go->GetComponent<ComeFromBase>()) arrival = a;
    }
}

void LevelEnvironment::RunStory(std::function<void()> action, int formId)
{
    StoryPort* stories = world() ? world()->Stories() : nullptr;
    if (!stories || !stories->OpenStory(formId, action)) action();
}

namespace
{
// What a story's end runs: the floor's start, which clears the world's guide points, among them the step the
// new-user guide showed while the story was told; the guide shows it again.
std::function<void()> AfterStory(const std::function<void()>& action)
{
    return [action]
    {
        action();
        GuideProgress::ShowStepAgain();
    };
}
} // namespace

void LevelEnvironment::RunPictureStory(std::function<void()> action, PictureStory::Pages pages)
{
    StoryPort* stories = world() ? world()->Stories() : nullptr;
    if (!stories || !stories->OpenPictureStory(std::move(pages), AfterStory(action))) action();
}

void LevelEnvironment::RunConversation(std::function<void()> action, int storyType)
{
    StoryPort* stories = world() ? world()->Stories() : nullptr;
    if (!stories || !stories->OpenConversation(storyType, AfterStory(action))) action();
}

void LevelEnvironment::Init(bool liftdown)
{
    Liftdown = liftdown;
    UserProxy* user = User();
    const int maxLevel = user ? user->MaxLevel() : 1;
    engine::Ref<LevelEnvironment> self(this);
    const auto start = [self]
    {
        GuideProgress::SetUIArrowActive(true);
        if (LevelEnvironment* env = self.Get()) env->NormalInit(false);
    };
    auto& settings = ProxyManager::Settings();
    if (maxLevel == 2 && !IsStoryShowLevel2())
    {
        settings.SetBool(Constant::Config::StoryShow_IsStoryShowLevel2, true);
        GuideProgress::SetUIArrowActive(false);
        if (!HomeLandVariant())
            RunPictureStory(start, PictureStory::SecondFloor());
        else if (user && user->IsShowStarPop())
            // Already paid (a returning player's first look at this floor): the floor starts at once rather
            // than wait for a dialog that is not coming.
            start();
        else
        {
            RunStory(
                [self, start]
                {
                    if (LevelEnvironment* env = self.Get()) env->RunConversation(start, LevelPassStory);
                },
                StarDialogFormId);
            WorldSound::Play(StarSoundId);
        }
        return;
    }
    if (maxLevel == 1 && !IsStoryShowLevel1())
    {
        settings.SetBool(Constant::Config::StoryShow_IsStoryShowLevel1, true);
        if (PropsPort* props = world() ? world()->Props() : nullptr) props->GiveDefaultLook();
        GuideProgress::SetUIArrowActive(false);
        if (HomeLandVariant())
            RunConversation(start, FirstEnterStory);
        else
            RunPictureStory(start, PictureStory::FirstStart());
        return;
    }
    if (!HomeLandVariant())
    {
        NormalInit(true);
        return;
    }
    if (maxLevel < 2 || (user && user->IsShowStarPop()))
    {
        if (user && user->IsShowHomeland())
            NormalInit(true);
        else
            RunConversation(start, LevelPassStory);
        return;
    }
    RunStory(
        [self]
        {
            if (LevelEnvironment* env = self.Get())
                env->RunStory(
                    [self]
                    {
                        if (LevelEnvironment* e = self.Get()) e->NormalInit(true);
                    },
                    HomeLandFormId);
        },
        StarDialogFormId);
    WorldSound::Play(StarSoundId);
}

void LevelEnvironment::NormalInit(bool isShowAdStory)
{
    GuideTargets::RemoveAllPoints();
    if (UserProxy* user = User()) user->setBoxOfCashCount(0);
    const int level = User() ? User()->Level() : 1;
    if (level >= 2)
    {
        CPAdManager::Instance()->SetShouldShowInterAds(true);
        if (isShowAdStory) CPAdManager::Instance()->showInterstitialAD("success_elevator_up_F", nullptr);
    }
    World* gm = world();
    if (initBossPos && initBossAngle)
    {
        if (engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr)
        {
            walker->SetPosition(*initBossPos);
            walker->SetEulerAngles(*initBossAngle);
            if (UpDownLift* l = lift.Get()) l->PlacedCharacter();
        }
        if (gm) gm->SetGameState(GameState::Playing);
        initBossPos.reset();
        initBossAngle.reset();
    }
    else
    {
        // A floor reached by its own arrival (a lift from below, a helicopter) lets it play when the player
        // came up; otherwise the up-down lift brings the character in.
        ComeFromBase* a = arrival.Get();
        if (a) a->Init(Liftdown);
        const bool arrivesOwnWay = a && Liftdown;
        if (!arrivesOwnWay)
        {
            if (UpDownLift* l = lift.Get())
                l->PlayEnterLevel();
            else if (gm)
                gm->SetGameState(GameState::Playing);
        }
    }
    const int maxLevel = User() ? User()->MaxLevel() : 1;
    if (!(level == 2 && maxLevel == 2))
    {
        if (maxLevel > 2) GuideProgress::TryDoneTaskGuide(218);
        return;
    }
    if (ProxyManager::Settings().GetBool(Constant::Setting::IsUsedTreasureBox)) return;
    if (auto* box = UnitCreator::Instance().CreateUnit<BoxOfDiamond>(
            BoxOfDiamond::GivenAssetId, gm ? gm->buildingRoot.Get() : nullptr, {14.5f, 0, 12}, {}, {1, 1, 1},
            true, true))
    {
        box->diamondCount = TreasureDiamonds;
        GuideTargets::PutPoint(TreasureGuidePointId, box->GetTransform().GetPosition());
    }
    // The tutorial's treasure box drops in where the layout puts it, on every start until a tutorial box is
    // used, so that one the player left closed is not lost. It points the guide at itself as it lands.
    const LevelConfig* config = gm ? gm->currentLevelConfig() : nullptr;
    const TUnit* standing = guideTreasureBox.Get();
    if (config && config->GuideTreasureBox && gm->buildingRoot && !(standing && !standing->recyled))
    {
        const PoolTransform& at = *config->GuideTreasureBox;
        guideTreasureBox =
            UnitCreator::Instance().CreateUnit(at.AssetId, gm->buildingRoot.Get(), at.LocalPos,
                                               at.LocalRotation.EulerAngles(), at.LocalScale, true, false);
        if (!guideTreasureBox)
            engine::Log::Error("The tutorial's treasure box of asset " + std::to_string(at.AssetId) +
                               " cannot be made");
    }
}

} // namespace Quindle
