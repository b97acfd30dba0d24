// Shared pages for the sprites of the game's atlases. A renderer on the GPU issues a draw each time the
// texture changes, and a sprite cut from its atlas into a texture of its own makes every sprite a draw of its
// own. Here a sprite is given a place on one of a few big pages when it is first drawn, in the order the
// frames draw them, so that the sprites of one screen (a floor, a level) fill the same page and are drawn
// from it one after another as one draw. Pages are let go of once none of their sprites was drawn for a
// while (a floor left), and made again, filled anew, as sprites are drawn again.
//
// This is the plan alone: which page and which part of it each sprite takes. Every renderer keeps it, so
// that the batches it counts are the ones a renderer on the GPU issues; only that one puts pixels on pages.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine::render
{

class AtlasPages
{
public:
    // A page is at most this many pixels a side (16 MiB of RGBA), and there are at most so many of them:
    // the budget of the atlases' pages on the GPU, 64 MiB.
    static constexpr int PageSide = 2048;
    static constexpr int MostPages = 4;
    // Larger sprites keep a texture of their own: a few of them would fill a page.
    static constexpr int LargestSprite = 1024;
    // A page none of whose sprites was drawn for this many frames is let go of (two seconds at 60 frames).
    static constexpr std::int64_t UnseenFrames = 120;

    // Where a sprite is drawn from: `page` of the pages, made anew each time `serial` changes; `area` holds
    // its pixels, with a ring of one pixel around it that repeats its edge (what filtering at the edge of a
    // texture of its own reads).
    struct Place
    {
        int page = -1;
        std::uint32_t serial = 0;
        RectInt area;
    };
    // What a sprite remembers of its place: valid while its page keeps the serial.
    struct Ticket
    {
        int page = -1;
        std::uint32_t serial = 0;
        RectInt area;
    };

    explicit AtlasPages(int side = PageSide, int mostPages = MostPages);

    // The place of a sprite of width x height for a draw in frame `frame`: the one its ticket holds while
    // that page lives, else a new one (the ticket is updated). nullopt when it is too large, or every page
    // is full and was drawn from lately: it is drawn from its own texture then.
    std::optional<Place> PlaceFor(Ticket& ticket, int width, int height, std::int64_t frame);
    // Pages none of whose sprites was drawn since `frame` - UnseenFrames are let go of; returns how many.
    int LetGoOfUnseen(std::int64_t frame);
    // Every page let go of (the renderer's pictures go with a screen left).
    void Clear();

    // The batch a draw from a place counts in: one for each page and its serial, apart from every texture's
    // id (which count up from 1).
    static std::uint32_t BatchId(const Place& place) { return 0x80000000u | place.serial; }
    int Side() const { return m_side; }
    // Whether page i holds sprites now, and its serial.
    bool Live(int page) const;
    std::uint32_t Serial(int page) const;
    int LivePages() const;

private:
    struct Shelf
    {
        int y = 0, height = 0, x = 0;
    };
    struct Page
    {
        bool live = false;
        std::uint32_t serial = 0;
        std::int64_t lastDrawn = 0;
        int top = 0;
        std::vector<Shelf> shelves;
    };
    bool Fit(Page& page, int w, int h, RectInt& out) const;
    void Open(Page& page, std::int64_t frame);

    int m_side;
    std::vector<Page> m_pages;
    std::uint32_t m_nextSerial = 1;
};

} // namespace engine::render
