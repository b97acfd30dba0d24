// What the layout system asks of a UI object: its sizes (min, preferred, flexible), who places it, who
// ignores it.
#pragma once

#include <bit>
#include <cstdint>

namespace engine::ui
{

// Sizes a component reports for its object. A negative value means "no opinion": the next source of
// the same priority, or of a lower one, is asked.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes are read: groups total their children here.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    // Changes whenever one of the sizes above may have changed, so layouts know when to rebuild
    // without measuring anything.
    virtual std::uint64_t LayoutInputKey() const = 0;
};

// Sets sizes and positions: groups place their children, fitters size their own object.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Changes whenever a setting that moves the result changes (padding, spacing, fit modes).
    virtual std::uint64_t SettingsKey() const { return 0; }
};

// A controller of its own object's box (content size fitters); they run before the groups on the same object.
class ILayoutSelfController : public ILayoutController
{
};

// A layout element that asks to be left out of its parent's group.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// Padding inside a layout group, in canvas units.
struct RectOffset
{
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr int Horizontal() const { return left + right; }
    constexpr int Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Combines values into a layout key (order matters).
constexpr std::uint64_t HashCombine(std::uint64_t seed, std::uint64_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}
constexpr std::uint64_t HashCombine(std::uint64_t seed, float value)
{
    return HashCombine(seed, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

} // namespace engine::ui
