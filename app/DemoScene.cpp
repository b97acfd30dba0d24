// The engine demo scene: a row of shaded round pieces, a title and one piece that bobs up and down.
#include "DemoScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace QuindleApp
{

namespace
{
using namespace engine;

// A glossy ball: a radial gradient, a rim and a highlight.
render::TexturePtr MakeBall(render::RenderBackend& r, Color base, const std::string& name)
{
    const int n = 128;
    render::Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            // Pixel centres are mapped to -1..1 on both axes: with n = 128, x = 0 gives -0.992 and
            // x = 127 gives 0.992, so the ball fills the square evenly.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the circle are not written and keep what the new image holds.
            if (d > 1) continue;
            // The radius is n / 2 = 64 pixels, so (1 - d) * 64 is the distance to the rim in
            // pixels: alpha climbs from 0 to 1 over the outermost pixel, 0.64 at d = 0.99, which
            // smooths the outline.
            const float edge = std::clamp((1 - d) * n * 0.5f, 0.0f, 1.0f);
            const float shade = 1.05f - 0.45f * d * d;
            Color c = base * shade;
            const float hx = dx + 0.35f, hy = dy + 0.4f;
            // The highlight is centred at (-0.35, -0.4) and fades to nothing 1 / 2.6, about 0.38,
            // away from there.
            const float h = std::max(0.0f, 1 - std::sqrt(hx * hx + hy * hy) * 2.6f);
            c = Color::Lerp(c, Color::white(), h * 0.8f);
            // Set last, so that neither the shading nor the blend with white decides the alpha.
            c.a = edge;
            img.Set(x, y, render::Color32::From(c));
        }
    return r.CreateTexture(img, {}, name);
}

struct Bob : Component
{
    float phase = 0;
    Vector3 origin;
    // The rest position is read once here, so an object has to be placed before its Start runs.
    void Start() override { origin = GetTransform().GetLocalPosition(); }
    void Update() override
    {
        phase += Time::DeltaTime();
        // Each frame places the object afresh from origin instead of adding to its last position,
        // so the sway can't drift. One bob takes 2π / 3, about 2.1 of phase, and one tilt π, about
        // 3.1.
        GetTransform().SetLocalPosition(origin + Vector3{0, std::sin(phase * 3) * 0.4f, 0});
        GetTransform().SetLocalEulerAngles({0, 0, std::sin(phase * 2) * 15});
    }
};
} // namespace

void RegisterDemoScene(render::RenderBackend& renderer)
{
    const Color colors[] = {Color::FromBytes(235, 64, 52), Color::FromBytes(255, 166, 0), Color::FromBytes(250, 220, 40),
                            Color::FromBytes(60, 190, 75), Color::FromBytes(50, 130, 240), Color::FromBytes(160, 80, 220)};
    std::vector<SpritePtr> balls;
    for (int i = 0; i < 6; ++i)
        balls.push_back(Sprite::FromTexture(MakeBall(renderer, colors[i], "ball" + std::to_string(i)), 128));

    // The textures are made once, at registration. The builder holds its own copy of the vector,
    // since the local one is gone when this function returns.
    SceneManager::RegisterScene(DemoSceneName, [balls](Scene&) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>().orthographicSize = 5;
        for (int i = 0; i < 6; ++i)
        {
            GameObject* go = GameObject::Create("Piece" + std::to_string(i));
            // Six pieces 0.84 apart run from -2.1 to -2.1 + 5 * 0.84 = 2.1, centred on x = 0.
            go->GetTransform().SetLocalPosition({-2.1f + i * 0.84f, -1.0f, 0});
            go->GetTransform().SetLocalScale({0.75f, 0.75f, 1});
            go->AddComponent<SpriteRenderer>().sprite = balls[static_cast<std::size_t>(i)];
        }
        GameObject* hero = GameObject::Create("Bobbing");
        hero->GetTransform().SetLocalPosition({0, 1.2f, 0});
        hero->GetTransform().SetLocalScale({1.8f, 1.8f, 1});
        hero->AddComponent<SpriteRenderer>().sprite = balls[4];
        hero->AddComponent<Bob>();
        GameObject* title = GameObject::Create("Title");
        title->GetTransform().SetLocalPosition({0, 3.4f, 0});
        auto& text = title->AddComponent<TextRenderer2D>();
        text.text = "Quindle";
        text.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        text.fontSize = 56;
    });
}

} // namespace QuindleApp
