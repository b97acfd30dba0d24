// What the board looks like around its pieces: the backdrop, the cells and their frame, the selection ring,
// the camera fitted to the board, and the short effects of explosions, sweeps, hints and landings.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "game/match3/scene/PortalSpriteCache.h"

namespace engine
{
class Camera;
class GameObject;
class Transform;
class SpriteRenderer;
} // namespace engine

namespace Pombrel::Game::Common
{
class Tile;
}

namespace Pombrel::Game::Scenes
{

class CandyGameScene;
class OutlineTile;
struct LevelScreenLayout;

class CandyBoardView : public engine::Component
{
public:
    // Hangs the view on the scene's hooks; call once, before the level starts.
    void Attach(CandyGameScene& scene, engine::Camera& camera);
    // The level is left: the pictures its frames kept are let go of, and the renderer's budget for them
    // given back.
    void OnDestroy() override;
    // The renderer's budget for kept pictures while a level is shown, in whole frames' pixels (16 MB at
    // 540 x 960).
    static constexpr int LevelPictureFrames = 8;

    // The orthographic size that shows the whole board clear of the level screen's bars or columns.
    static float FitSize(int boardWidth, int boardHeight, float pitch, float aspect,
                         const LevelScreenLayout& layout);

    // Where the board's centre goes for a camera of that size: midway between the bars.
    static float BoardCentreY(float size, const LevelScreenLayout& layout);

    static engine::Color CandyTint(int candyColor);

    // The hint's line while a swap is hinted (none otherwise).
    const engine::SpriteRenderer* HintLine() const;

protected:
    void LateUpdate() override;

private:
    void OnBoardBuilt();
    void FitCamera();
    engine::SpriteRenderer& Take(std::vector<engine::Ref<engine::SpriteRenderer>>& pool, int layer,
                                 int order);
    void Pop(const Common::Tile& tile);
    void Line(int x, int y, bool vertical);
    void Hint(bool shown);
    void Landed(const Common::Tile& tile);
    // A marker at the bottom edge of every portal's entry and the top edge of its exit, one colour a pair.
    void PlacePortals();

    engine::Ref<CandyGameScene> m_scene;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::SpriteRenderer> m_backdrop;
    // The renderer the level's pictures are kept by, and a texture of it that tells whether it still is.
    engine::render::RenderBackend* m_renderer = nullptr;
    engine::render::TexturePtr m_rendererToken;
    engine::Ref<engine::GameObject> m_selection;
    engine::Ref<engine::SpriteRenderer> m_board;
    // The border's pieces, one object per playable cell, kept from level to level.
    std::vector<engine::Ref<OutlineTile>> m_outlines;
    void PlaceOutline(const std::vector<bool>& playable, int width, int height);
    engine::Ref<engine::Transform> m_centre;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_effects;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_portals;
    PortalSpriteCache m_portalColors;
    std::vector<engine::Ref<Common::Tile>> m_hinted;
    // The line on the edge the hinted swap crosses.
    engine::Ref<engine::SpriteRenderer> m_hintLine;
    float m_hintClock = 0;
};

} // namespace Pombrel::Game::Scenes
