// Clouds grow: after a turn in which no cloud was hit, one cloud or one cloud maker lets a new cloud into a
// free neighbouring cell (the board picks which). A cloud leaves in one hit; a cloud maker, a bottle, never
// breaks and sends clouds only the ways its cell allows.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"
#include "game/match3/model/LevelEnums.h"

namespace engine
{
class ParticleSystem;
}

namespace Pombrel::Game::Common
{

// The turn of the growing effect for a direction, in degrees about the view axis.
float CloudDirectionAngle(CloudCreaterDirectionType direction);

class Cloud : public SpecialBlock
{
public:
    void Init() override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    // Grows towards a neighbour; `completion` runs when the new cloud may appear.
    void PlayAnimation(CloudCreaterDirectionType direction, std::function<void()> completion);
    static constexpr float GrowSeconds = 0.5f;
};

class CloudCreater : public SpecialBlock
{
public:
    void Init() override;
    // Nothing ever breaks a cloud maker.
    bool ExtraDestroyLimit(ExplosionType, bool, Tile*) override { return false; }
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override {}
    // The bottle shakes, then breathes a cloud out towards the neighbour.
    void PlayAnimation(CloudCreaterDirectionType direction, std::function<void()> completion);
    // Bound to the end of the bottle's shake: runs the waiting step once.
    void AnimationCompletion();
    static constexpr float BottleSeconds = 0.4f;
    // The spreading puff: the parent turns to the direction, the particles run for this long and their
    // last one is gone by Cloud::GrowSeconds, when the new cloud may appear.
    static constexpr float ParticleSeconds = 0.2f;
    // The spreading particles (made the first time the bottle breathes) and their parent, turned to the way
    // the cloud goes.
    engine::ParticleSystem* ParticleSystems();

private:
    std::function<void()> m_animationCompletionAction;
    engine::Ref<engine::ParticleSystem> m_particles;
};

template <typename Piece> class CloudKind : public PieceKind<Piece>
{
public:
    explicit CloudKind(SpecialBlockType type) : PieceKind<Piece>(type), m_type(type) {}

protected:
    void Setup(Piece& piece) const override { piece.type = m_type; }

private:
    SpecialBlockType m_type;
};

} // namespace Pombrel::Game::Common
