// Safe boxes: five layers, then open.
#include "game/match3/blockers/SafeBoxKind.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

void SafeBox::BuildTemplate(engine::GameObject& root)
{
    auto& safe = root.AddComponent<SafeBox>();
    // BreakOneLayer's arithmetic with 6 assumes these five layers; changing the number means
    // changing both, along with the pictures, sounds and effects.
    safe.Layers = 5;
    safe.mainSprite = &AddSprite(root, "Main");
}

void SafeBox::Init()
{
    MultiTile::Init();
    mainSprite->sprite = Tile::LoadSprite("CandyGame/SafeBoxNew");
}

void SafeBox::CalculateTransform()
{
    GetTransform().SetPosition(MeanPosition());
    FitOver(*mainSprite, 0.96f);
}

bool SafeBox::BreakOneLayer()
{
    Scenes::Board* s = scene();
    const int layer = currentLayer();
    if (layer <= 0 || !s) return false;
    // Layers count down while effects and sounds count up: layer 5 gives step 1 and layer 1 gives
    // step 5.
    const int step = 6 - layer;
    ShowBlockerFx("SafeBox" + std::to_string(step), GetTransform().GetPosition());
    Scenes::ThreeMatchSoundManager::PlaySound("SafeBox" + std::to_string(step));
    if (layer == 1)
    {
        SetCurrentLayer(0);
        // The parts go back before the safe itself. The result true then tells SafeBoxTile to
        // notify the goal listeners, which this method does not do.
        ReturnParts();
        ReturnObj();
        s->Counters().gameState.AddSpecialBlock(SpecialBlockType::SafeBox);
        s->FlyToGoal(s->GoalFor(SpecialBlockType::SafeBox), "CandyGame/SafeBoxNew5",
                     GetTransform().GetPosition());
        return true;
    }
    SetCurrentLayer(layer - 1);
    // The picture belongs to the layer now left: from 5 to 4 shows SafeBoxNew2, from 2 to 1
    // SafeBoxNew5. The first picture has no number, hence the separate case.
    const int shown = 6 - (layer - 1);
    mainSprite->sprite = Tile::LoadSprite(shown <= 1 ? "CandyGame/SafeBoxNew"
                                                     : "CandyGame/SafeBoxNew" + std::to_string(shown));
    engine::DOPunchScale(mainSprite->GetTransform(), {0.06f, 0.06f, 0}, 0.25f, 5, 0.5f);
    return false;
}

void SafeBoxTile::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    SafeBox* owner = OwnerOf();
    if (!owner) return;
    // Set before the layer comes off, this makes ExtraDestroyLimit refuse the safe's other cells,
    // so a blast over four of them still costs one layer.
    owner->IsBreaking = true;
    if (owner->BreakOneLayer())
        if (Scenes::Board* s = scene(); s && s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
}

} // namespace Pombrel::Game::Common
