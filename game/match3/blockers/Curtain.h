// A curtain: a top cover over a rectangle of cells with a card that asks for candies of one colour. Each
// candy of that colour the board collects flies into the card; when the count reaches zero the cells are
// free at once and the curtain rolls up and leaves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "game/match3/model/MultiTileObject.h"

namespace engine
{
class SpriteRenderer;
class TextRenderer2D;
} // namespace engine

namespace Pombrel::Game::Common
{

class Curtain : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefabs/Match3/CurtainNew";
    // Builds the template: the cloth, its top and bottom rolls, the card with its candy and count.
    static void BuildTemplate(engine::GameObject& root);

    // Sizes the curtain over its cells and shows what it collects.
    void SetData(const CurtainData* data);
    void SetRemain(int count);
    // One candy arrived: the count goes down (the curtain shakes unless it already does); at zero it
    // rolls up.
    void ReduceCount();
    CandyColor GetCollectColor() const { return m_hasData ? data.curtainColor : CandyColor::Blue; }
    int GetCurtainLevel() const { return m_hasData ? data.curtainLevel : 1; }

    CurtainData data;
    int remainCount = 0;
    // The count less the candies already on their way.
    int fakeRemainCount = 0;
    // Where the candies fly to.
    engine::Ref<engine::Transform> target;
    bool shadeing = false;

protected:
    void OnDisable() override;

private:
    // Frees the cells at once, then rolls the cloth up and leaves.
    engine::Routine DestroyCurtain(engine::Ref<Curtain> self);

    bool m_hasData = false;
    engine::Vector3 m_startPos;
    float m_speed = 0;
    engine::Ref<engine::SpriteRenderer> m_bg;
    engine::Ref<engine::SpriteRenderer> m_top;
    engine::Ref<engine::SpriteRenderer> m_down;
    engine::Ref<engine::SpriteRenderer> m_card;
    engine::Ref<engine::SpriteRenderer> m_targetCandy;
    engine::Ref<engine::TextRenderer2D> m_count;
    engine::RoutineHandle m_rollUp;
};

} // namespace Pombrel::Game::Common
