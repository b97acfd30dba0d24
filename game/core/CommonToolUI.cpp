// The UI members of the shared helpers: alpha, one axis of an anchored position or rotation, text cut to fit
// with an ellipsis, layouts rebuilt upwards and a child found along a path of active names.
#include "game/core/CommonTool.h"

#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quindle
{

void CommonTool::SetAlpha(engine::ui::Graphic& img, float alpha)
{
    img.color.a = alpha;
}

void CommonTool::SetAnchoredX(engine::ui::RectTransform& rt, float x)
{
    rt.SetAnchoredPosition({x, rt.GetAnchoredPosition().y});
}

void CommonTool::SetLocalRotationZ(engine::Transform& transform, float z)
{
    // The quaternion's own z, as the screens that turn a needle this way expect; not an angle.
    engine::Quaternion q = transform.GetLocalRotation();
    q.z = z;
    transform.SetLocalRotation(q);
}

namespace
{
// Where each character (code point) of a UTF-8 text starts.
std::vector<std::size_t> CharacterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// Whether the text box shows every character of its text: it wraps at its width (or runs on, when it may
// overflow sideways, up to its width) and holds as many lines as its height does.
bool Fits(const engine::ui::Text& box, float width, float height)
{
    if (box.horizontalOverflow && box.PreferredWidth() > width + 0.01f) return false;
    return box.PreferredHeight() <= height + 0.01f;
}
} // namespace

void CommonTool::FitTextWithEllipsis(engine::ui::Text& textComponent, const std::string& value)
{
    const engine::ui::RectTransform* rect = textComponent.GetRectTransform();
    const std::vector<std::size_t> starts = CharacterStarts(value);
    const std::size_t total = starts.size();
    const auto prefix = [&](std::size_t n) { return n < total ? value.substr(0, starts[n]) : value; };
    if (!rect)
    {
        textComponent.SetText(value);
        return;
    }
    const engine::Rect box = rect->GetRect();
    // The most characters from the start that the box shows, by halving: more characters never fit better.
    std::size_t lo = 0, hi = total;
    textComponent.SetText(value);
    if (!Fits(textComponent, box.width, box.height))
    {
        hi = total - 1;
        while (lo < hi)
        {
            const std::size_t mid = (lo + hi + 1) / 2;
            textComponent.SetText(prefix(mid));
            if (Fits(textComponent, box.width, box.height))
                lo = mid;
            else
                hi = mid - 1;
        }
        // Three characters make room for the ellipsis.
        textComponent.SetText(prefix(lo >= 3 ? lo - 3 : 0) + "\u2026");
        return;
    }
    textComponent.SetText(value);
}

void CommonTool::RebuildLayoutUpward(engine::ui::RectTransform& rectTransform)
{
    for (engine::ui::RectTransform* rt = &rectTransform; rt;
         rt = dynamic_cast<engine::ui::RectTransform*>(rt->GetParent()))
    {
        const auto* fitter = rt->GetGameObject().GetComponent<engine::ui::ContentSizeFitter>();
        if (fitter && fitter->verticalFit == engine::ui::ContentSizeFitter::FitMode::PreferredSize)
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
}

engine::Transform* CommonTool::FindActiveChildByPath(engine::Transform& parent, const std::string& path)
{
    engine::Transform* at = &parent;
    std::string rest = path;
    while (at)
    {
        const std::size_t slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        engine::Transform* next = nullptr;
        for (int i = 0; i < at->GetChildCount() && !next; ++i)
            if (engine::Transform* child = at->GetChild(i);
                child->GetGameObject().GetName() == name && child->GetGameObject().ActiveSelf())
                next = child;
        if (slash == std::string::npos) return next;
        at = next;
        rest = rest.substr(slash + 1);
    }
    return nullptr;
}

} // namespace Quindle
