// The tutorial's treasure box.
#include "game/guides/treasure/GuideTreasureBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle
{

// Registers the treasure box as a world unit and carries it from spawn to recycling. OnSpawn drops
// the model and StartIdle then spins and bobs it, while a separate timer places the guide point.
// The player's touch leads to DoRecycle, which turns the model and shrinks the root; the end of
// the shrink calls Opened, which asks for the draw, records the use and then lets the base class
// recycle the box. Scale tweens of the whole box run on the root and the other motion on the
// model, and the callbacks check a Ref to the box before using it.
void GuideTreasureBox::AddUnit(std::vector<WorldUnitEntry>& out)
{
    // The world keeps the box while it stands (the task guide points at it).
    UnitKinds::Define<GuideTreasureBox>(true);
    out.push_back({AssetId, "GuideTreasureBox", 1, false,
                   [](engine::GameObject& root)
                   {
                       root.SetName("GuideTreasureBox");
                       auto& box = root.AddComponent<GuideTreasureBox>();
                       engine::GameObject& model = WorldVisuals::Child(root, "Item", {0, 0.5f, 0});
                       WorldVisuals::Billboard(model, "Chest", "diamond_chest", {}, {1.6f, 1.6f},
                                               WorldLayers::World, 1);
                       box.item = &model.GetTransform();
                       WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.6f, 1.0f},
                                          WorldLayers::World, -20);
                       WorldVisuals::Box(root, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
                   }});
}

void GuideTreasureBox::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
}

// Covers both animated transforms, so that a new spawn or opening does not compete with tweens
// still writing to the same values.
void GuideTreasureBox::KillTweens()
{
    engine::Tweens::Kill(GetTransform());
    if (engine::Transform* model = item.Get()) engine::Tweens::Kill(*model);
}

void GuideTreasureBox::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    m_opening = false;
    KillTweens();
    // The last opening shrank the root to 0, so a reused box would stay invisible without this.
    GetTransform().SetLocalScale({1, 1, 1});
    if (engine::Transform* model = item.Get())
    {
        model->SetLocalEulerAngles({0, 0, 0});
        // Only the model falls, from 20 to 0 in 1 s; the root stays put, so the guide point marks
        // the landing place.
        model->SetLocalPosition({0, DropHeight, 0});
        const engine::Ref<GuideTreasureBox> self(this);
        engine::DOLocalMove(*model, {0, 0, 0}, DropSeconds)
            .SetEase(engine::Ease::OutSine)
            .OnComplete(
                [self]
                {
                    if (GuideTreasureBox* box = self.Get()) box->StartIdle();
                })
            .SetTarget(*model);
    }
    if (delayGuideTimer) delayGuideTimer->Cancel();
    delayGuideTimer.reset();
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<GuideTreasureBox> self(this);
    // The 1.5 s count from the spawn, so the guide point comes about 0.5 s after the 1 s drop has
    // ended.
    delayGuideTimer = engine::Engine::Current()->Timers().Register(
        GuideDelaySeconds,
        [self]
        {
            GuideTreasureBox* box = self.Get();
            if (!box) return;
            // Dropping the handle makes GuidePending false once the timer has fired.
            box->delayGuideTimer.reset();
            // The old points go first; cleared afterwards, the box's own point would be lost with
            // them.
            UINormalGuide::RemoveAllGuidePointS();
            UINormalGuide::SetGuidePointS(Key(GuideType::TaskGuide), box->GetTransform().GetPosition(),
                                          false);
        },
        options);
}

void GuideTreasureBox::StartIdle()
{
    engine::Transform* model = item.Get();
    if (!model) return;
    // Each loop adds another 360 degrees to the last, and the linear ease holds 40 degrees per
    // second, so the spin shows no seam.
    engine::DORotate(*model, {0, 360, 0}, SpinSeconds, engine::RotateMode::WorldAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(*model);
    // Starts from the 0 where the drop ended, which is why it waits for the drop: both move the
    // model's position. Up takes 1 s and down 1 s.
    engine::DOLocalMoveY(*model, 1, BobSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*model);
}

void GuideTreasureBox::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    if (engine::Transform* model = item.Get())
    {
        // The idle loops never end by themselves and would go on in the pool.
        engine::Tweens::Kill(*model);
        model->SetLocalPosition({0, 0.5f, 0});
    }
    // A box recycled within 1.5 s must not place a guide point afterwards.
    if (delayGuideTimer) delayGuideTimer->Cancel();
    delayGuideTimer.reset();
    m_opening = false;
}

void GuideTreasureBox::TriggerEnter(engine::Collider& other)
{
    TUnit::TriggerEnter(other);
    if (other.GetGameObject().CompareTag(PlayerTag)) DoRecycle();
}

void GuideTreasureBox::DoRecycle()
{
    if (recyled) return;
    m_opening = true;
    // A touch during the fall ends the drop too, so its completion does not start the idle motion
    // under the opening.
    KillTweens();
    const engine::Ref<GuideTreasureBox> self(this);
    if (engine::Transform* model = item.Get())
        engine::DOLocalRotate(*model, {0, 145, 0}, TurnSeconds)
            .OnComplete(
                [self]
                {
                    if (GuideTreasureBox* box = self.Get()) box->PlayOpen();
                })
            .SetTarget(*model);
    // The box shrinks away into the draw (a touch again starts this over: only the last one opens it).
    engine::Transform& t = GetTransform();
    // Runs on the root, so the shadow shrinks as well, and the box still opens when the model is
    // gone.
    engine::DOScale(t, 0, OpenSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [self]
            {
                if (GuideTreasureBox* box = self.Get()) box->Opened();
            })
        .SetTarget(t);
}

// Starts after the 0.2 s turn and lasts 0.8 - 0.2 = 0.6 s, so it ends with the root's shrink. It
// scales the model and not the root, so the two scale tweens do not overwrite each other.
void GuideTreasureBox::PlayOpen()
{
    // The lid springs open.
    if (engine::Transform* model = item.Get())
        engine::DOPunchScale(*model, {0.35f, 0.35f, 0.35f}, OpenSeconds - TurnSeconds, 6, 0.6f)
            .SetTarget(*model);
}

void GuideTreasureBox::Opened()
{
    // The world's props open the free draw; its close points the props screen at what it gave, while the
    // world's main screen stands.
    if (PropsPort* props = world() ? world()->Props() : nullptr)
        props->OpenFreeDraw(
            [home = worldRef()]
            {
                // The world may be gone when the draw closes, so it is looked up again here; the
                // box itself is not needed.
                World* w = home.Get();
                PropsPort* drawn = w && w->mainform ? w->Props() : nullptr;
                if (!drawn) return;
                for (int propsId : DrawnProps)
                    drawn->RequestGuide(propsId, PropsPort::WearGuide);
            });
    else
        engine::Log::Warning("The treasure box opened, but the game has no card draw to show");
    // The use is recorded and the task tried even when there was no draw to open.
    ProxyManager::Settings().SetBool(Constant::Setting::IsUsedTreasureBox, true);
    GuideProgress::TryDoneTaskGuide(UseTreasureBoxTask);
    m_opening = false;
    // The base version is named outright, since this class's own DoRecycle would start the opening
    // again.
    TUnit::DoRecycle();
}

} // namespace Quindle
