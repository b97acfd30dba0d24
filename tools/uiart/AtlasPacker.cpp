// Skyline packing: deterministic, and tight enough for a few dozen UI sprites of mixed heights.
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace uiart
{

// Fills in the rect of each sprite and leaves the order of `sprites` as it was, because only a
// list of indices is sorted.
engine::render::Image AtlasPacker::Pack(std::vector<PackedSprite>& sprites, int width, int padding)
{
    // After this the widest sprite fits with a margin on both sides, so the leftmost position is
    // wide enough for any of them.
    for (const PackedSprite& s : sprites)
        width = std::max(width, s.image.Width() + 2 * padding);
    std::vector<std::size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    // Height, width and name decide the order, so the layout does not depend on the order of the
    // input; only sprites equal in all three keep their given order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b)
                     {
                         if (sprites[a].image.Height() != sprites[b].image.Height())
                             return sprites[a].image.Height() > sprites[b].image.Height();
                         if (sprites[a].image.Width() != sprites[b].image.Width())
                             return sprites[a].image.Width() > sprites[b].image.Width();
                         return sprites[a].name < sprites[b].name;
                     });
    // Skyline, bottom-left: each sprite goes where its top edge ends lowest (then leftmost).
    struct Segment
    {
        int x, y, w;
    };
    // Segments stay sorted by x and cover padding..width without gaps; y is the first free row
    // below each. Sprites reserve their padding on the right and at the bottom, so the start at
    // (padding, padding) supplies the left and top margins.
    std::vector<Segment> skyline{{padding, padding, width - padding}};
    int used = padding;
    for (std::size_t index : order)
    {
        PackedSprite& s = sprites[index];
        const int w = s.image.Width() + padding, h = s.image.Height() + padding;
        int bestX = -1, bestY = 0, bestTop = 1 << 30;
        for (std::size_t i = 0; i < skyline.size(); ++i)
        {
            const int x = skyline[i].x;
            // Segments further on start even more to the right, so none of them can fit either.
            if (x + w > width) break;
            // A sprite rests on the lowest-reaching segment beneath it. One 50 wide over a segment
            // of 30 at y 2 and one of 40 at y 20 lands at y 20, and the space under its left part
            // is lost.
            int y = 0, covered = 0;
            for (std::size_t j = i; j < skyline.size() && covered < w; ++j)
            {
                y = std::max(y, skyline[j].y);
                covered += skyline[j].w;
            }
            if (covered < w) break;
            if (y + h < bestTop || (y + h == bestTop && x < bestX))
            {
                bestTop = y + h;
                bestX = x;
                bestY = y;
            }
        }
        if (bestX < 0) bestX = padding, bestY = used; // wider than what is left: start below everything
        s.rect = {static_cast<float>(bestX), static_cast<float>(bestY), static_cast<float>(s.image.Width()),
                  static_cast<float>(s.image.Height())};
        used = std::max(used, bestY + h);
        // Raise the skyline under the sprite.
        std::vector<Segment> next;
        // What the sprite covers is cut out of the old segments. A segment at x 2 that is 100
        // wide, under a sprite taking 30 from x 2, keeps x 32 with width 70.
        for (const Segment& seg : skyline)
        {
            const int a = seg.x, b = seg.x + seg.w;
            if (b <= bestX || a >= bestX + w)
            {
                next.push_back(seg);
                continue;
            }
            if (a < bestX) next.push_back({a, seg.y, bestX - a});
            if (b > bestX + w) next.push_back({bestX + w, seg.y, b - (bestX + w)});
        }
        next.push_back({bestX, bestY + h, w});
        std::sort(next.begin(), next.end(), [](const Segment& l, const Segment& r) { return l.x < r.x; });
        skyline.clear();
        // Neighbours at the same height become one segment, which keeps the list short.
        for (const Segment& seg : next)
            if (!skyline.empty() && skyline.back().y == seg.y && skyline.back().x + skyline.back().w == seg.x)
                skyline.back().w += seg.w;
            else
                skyline.push_back(seg);
    }
    int height = used;
    // Rounds up to a multiple of 4: 45 becomes 48, and 44 stays.
    height = (height + 3) / 4 * 4;
    engine::render::Image atlas(width, height);
    for (const PackedSprite& s : sprites)
    {
        const int sx = static_cast<int>(s.rect.x), sy = static_cast<int>(s.rect.y);
        const int w = s.image.Width(), h = s.image.Height();
        // The sprite, and its outermost pixels repeated into half the gap on every side.
        const int reach = padding / 2;
        // Sprites lie at least `padding` apart and each spreads by half of that at most, so the
        // repeated edges of two neighbours never overwrite each other.
        for (int yy = -reach; yy < h + reach; ++yy)
            for (int xx = -reach; xx < w + reach; ++xx)
                atlas.Set(sx + xx, sy + yy, s.image.At(std::clamp(xx, 0, w - 1), std::clamp(yy, 0, h - 1)));
    }
    return atlas;
}

} // namespace uiart
