// Placing sprites on shared pages: shelves of rows, each as tall as the first sprite put on it.
#include "engine/render/AtlasPages.h"

#include <algorithm>

namespace engine::render
{

AtlasPages::AtlasPages(int side, int mostPages) : m_side(std::max(side, 1)), m_pages(std::max(mostPages, 0))
{
}

bool AtlasPages::Fit(Page& page, int w, int h, RectInt& out) const
{
    // The lowest shelf it fits on, so that short sprites do not take the rows of tall ones.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= h && shelf.x + w <= m_side && (!best || shelf.height < best->height))
            best = &shelf;
    // A shelf much taller than the sprite wastes its rows: a new one is opened while the page has room.
    if (best && best->height > h * 2 && page.top + h <= m_side) best = nullptr;
    if (!best)
    {
        if (page.top + h > m_side || w > m_side) return false;
        page.shelves.push_back({page.top, h, 0});
        page.top += h;
        best = &page.shelves.back();
    }
    out = {best->x, best->y, w, h};
    best->x += w;
    return true;
}

void AtlasPages::Open(Page& page, std::int64_t frame)
{
    page.live = true;
    page.serial = m_nextSerial++;
    page.lastDrawn = frame;
    page.top = 0;
    page.shelves.clear();
}

std::optional<AtlasPages::Place> AtlasPages::PlaceFor(Ticket& ticket, int width, int height,
                                                      std::int64_t frame)
{
    if (width <= 0 || height <= 0 || width > LargestSprite || height > LargestSprite) return std::nullopt;
    if (ticket.page >= 0 && ticket.page < static_cast<int>(m_pages.size()))
    {
        Page& page = m_pages[static_cast<std::size_t>(ticket.page)];
        if (page.live && page.serial == ticket.serial)
        {
            page.lastDrawn = frame;
            return Place{ticket.page, ticket.serial, ticket.area};
        }
    }
    // The sprite and its ring.
    const int w = width + 2, h = height + 2;
    RectInt area;
    int chosen = -1;
    for (std::size_t i = 0; i < m_pages.size() && chosen < 0; ++i)
        if (m_pages[i].live && Fit(m_pages[i], w, h, area)) chosen = static_cast<int>(i);
    for (std::size_t i = 0; i < m_pages.size() && chosen < 0; ++i)
        if (!m_pages[i].live)
        {
            Open(m_pages[i], frame);
            if (Fit(m_pages[i], w, h, area)) chosen = static_cast<int>(i);
        }
    if (chosen < 0) return std::nullopt;
    Page& page = m_pages[static_cast<std::size_t>(chosen)];
    page.lastDrawn = frame;
    ticket = {chosen, page.serial, {area.x + 1, area.y + 1, width, height}};
    return Place{ticket.page, ticket.serial, ticket.area};
}

int AtlasPages::LetGoOfUnseen(std::int64_t frame)
{
    int gone = 0;
    for (Page& page : m_pages)
        if (page.live && page.lastDrawn < frame - UnseenFrames)
        {
            page.live = false;
            page.shelves.clear();
            ++gone;
        }
    return gone;
}

void AtlasPages::Clear()
{
    for (Page& page : m_pages)
    {
        page.live = false;
        page.shelves.clear();
    }
}

bool AtlasPages::Live(int page) const
{
    return page >= 0 && page < static_cast<int>(m_pages.size()) &&
           m_pages[static_cast<std::size_t>(page)].live;
}

std::uint32_t AtlasPages::Serial(int page) const
{
    return Live(page) ? m_pages[static_cast<std::size_t>(page)].serial : 0;
}

int AtlasPages::LivePages() const
{
    return static_cast<int>(
        std::count_if(m_pages.begin(), m_pages.end(), [](const Page& p) { return p.live; }));
}

} // namespace engine::render
