// The demo scene: one of each kind of draw, on a dark background.
#include "engine/render/RenderDemo.h"

#include <vector>

using namespace engine;
using namespace engine::render;

namespace enginetest
{

bool DrawDemoFrame(RenderBackend& r, const DemoLayout& at)
{
    // A 4x4 checker of white and orange, stretched with nearest filtering so its squares stay crisp.
    Image checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.Set(x, y, (x + y) % 2 ? Color32{255, 140, 0, 255} : Color32{255, 255, 255, 255});
    TexturePtr sprite = r.CreateTexture(checker, {TextureFilter::Nearest}, "checker");
    FontPtr font = r.LoadFont(kDemoFont, 20);
    FontPtr bold = r.LoadFont(kDemoBoldFont, 12);
    TexturePtr target = r.CreateRenderTarget(32, 32, "badge");
    if (!sprite || !font || !bold || !target) return false;

    // The badge is drawn into its own texture first, as later UI features do.
    r.SetRenderTarget(target);
    r.Clear(Color::FromBytes(200, 0, 200));
    r.FillCircle({16, 16}, 10, Color::white());
    r.SetRenderTarget(nullptr);

    r.BeginFrame(kDemoBackground);
    r.FillRect(at.redRect, Color::red());
    r.DrawTexture(*sprite, at.sprite);
    r.DrawTexturedQuad(*sprite, {0, 0, 4, 4},
                       Quad::Rotated(at.rotatedCenter, {at.rotatedSize, at.rotatedSize}, 45), Color::white());

    const Vertex tri[3] = {{at.triangle[0], {255, 0, 0, 255}, {}},
                           {at.triangle[1], {0, 255, 0, 255}, {}},
                           {at.triangle[2], {0, 0, 255, 255}, {}}};
    const int triIndices[3] = {0, 1, 2};
    r.DrawGeometry(nullptr, tri, triIndices);

    r.FillCircle(at.circleCenter, at.circleRadius, Color::green());
    r.DrawCircleOutline(at.ringCenter, at.ringRadius, Color::yellow(), 4);
    r.FillRoundedRect(at.roundedRect, 10, Color::FromBytes(60, 120, 220));
    r.DrawRoundedRectOutline(at.roundedRect, 10, Color::white(), 2);
    r.DrawLine({10, 170}, {110, 230}, Color::white(), 5);
    r.DrawRectOutline({5, 5, kDemoWidth - 10.0f, kDemoHeight - 10.0f}, Color::gray(), 1);

    r.DrawText(*font, "Hello, Quindle!", at.textPosition, {Color::white()});
    TextStyle wrapped{Color::FromBytes(255, 220, 120), TextAlign::Center, 140};
    r.DrawText(*bold, "Wrapped and centred text in a narrow column", {130, 188}, wrapped);

    r.DrawTexture(*target, at.targetRect);
    r.EndFrame();
    return true;
}

} // namespace enginetest
