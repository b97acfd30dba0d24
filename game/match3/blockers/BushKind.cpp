// Bushes: layers, then a burst of bubbles and lawn all round.
#include "game/match3/blockers/BushKind.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

// Runs the bush from its template to its burst. A hit on one of its cells reaches the shared owner
// through BushTile, which marks it as breaking and takes one layer off. While layers remain only
// the sprite changes; the last one gives the cells back and leaves the effect, the goal count and
// the lawn to a delayed action. That action works from values copied beforehand and checks that
// the scene and the bush still exist.
void Bush::BuildTemplate(engine::GameObject& root)
{
    auto& bush = root.AddComponent<Bush>();
    bush.Layers = 3;
    bush.mainSprite = &AddSprite(root, "Main");
}

// Puts the full sprite back, since a bush used before may still show one of its worn sprites.
void Bush::Init()
{
    MultiTile::Init();
    mainSprite->sprite = Tile::LoadSprite("CandyGame/BushNew");
}

void Bush::CalculateTransform()
{
    GetTransform().SetPosition(MeanPosition());
    FitOver(*mainSprite, 1.0f);
}

void Bush::BreakOneLayer()
{
    Scenes::Board* s = scene();
    const int layer = currentLayer();
    // A bush that has already burst stands at 0 or -1, so further hits end here and cannot count
    // the goal twice.
    if (layer < 1 || !s) return;
    SetCurrentLayer(layer - 1);
    if (layer > 1)
    {
        // The sprite's number is the count of layers left: going from 3 to 2 shows "BushNew2",
        // from 2 to 1 "BushNew1".
        mainSprite->sprite = Tile::LoadSprite("CandyGame/BushNew" + std::to_string(layer - 1));
        engine::DOPunchScale(mainSprite->GetTransform(), {0.08f, 0.08f, 0}, 0.3f, 5, 0.5f);
        Scenes::ThreeMatchSoundManager::PlaySound("BushLayerDown");
        return;
    }
    // The lawn needs the cells the bush stood on; they are known before the parts leave.
    struct Area
    {
        int startX, startY, endX, endY;
        float centerX, centerY;
        bool lawn;
    } area{0, 0, 0, 0, 0, 0, false};
    // Parts 0 and 3 serve as the upper left and lower right corners. With corners (0, 4) and (1,
    // 5) on a 9 by 9 board the area runs from (0, 3) to (2, 6), the column -1 being clamped to 0,
    // and its centre is (0.5, 4.5). If either part is gone, no lawn is made.
    if (Tiles.size() >= 4 && Tiles[0] && Tiles[3])
    {
        const Tile& first = *Tiles[0];
        const Tile& fourth = *Tiles[3];
        const int w = s->Cells().Width(), h = s->Cells().Height();
        area = {std::clamp(first.x - 1, 0, w - 1),
                std::clamp(first.y - 1, 0, h - 1),
                std::clamp(fourth.x + 1, 0, w - 1),
                std::clamp(fourth.y + 1, 0, h - 1),
                static_cast<float>(first.x) + 0.5f,
                static_cast<float>(first.y) + 0.5f,
                true};
    }
    ReturnParts();
    Scenes::ThreeMatchSoundManager::PlaySound("BushBroken");
    // The rest outlives the bush's return to its pool.
    const engine::Vector3 at = GetTransform().GetPosition();
    const engine::Ref<Bush> self(this);
    const Scenes::BoardRef sceneRef(s);
    s->DelayAction(0.01f,
                   [self, at, sceneRef, area]
                   {
                       Scenes::Board* live = sceneRef.Get();
                       if (!live) return;
                       ShowBlockerFx("BushBubble", at);
                       if (self)
                       {
                           // The layer is read before the bush is returned, and -1 is written only
                           // if it was still 0.
                           const bool lawn = self->currentLayer() == 0;
                           self->ReturnObj();
                           if (lawn) self->SetCurrentLayer(-1);
                       }
                       live->Counters().gameState.AddSpecialBlock(SpecialBlockType::Bush);
                       live->FlyToGoal(live->GoalFor(SpecialBlockType::Bush), "CandyGame/BushNew1", at);
                       if (area.lawn)
                           live->CreateLawn(area.startX, area.startY, area.endX, area.endY, area.centerX,
                                            area.centerY);
                       // Called last, so listeners see the goal state with this bush already
                       // counted.
                       if (live->Listeners().onGoalsChanged) live->Listeners().onGoalsChanged();
                   });
}

void BushTile::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    if (Bush* owner = OwnerOf())
    {
        // Set before the layer goes: from here ExtraDestroyLimit answers false on every cell of
        // this bush, as they all ask the same owner.
        owner->IsBreaking = true;
        owner->BreakOneLayer();
    }
}

} // namespace Pombrel::Game::Common
