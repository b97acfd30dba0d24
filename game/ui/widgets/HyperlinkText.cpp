// Link rewriting, picture tags, link boxes, underlines and clicks of the two link labels.
#include "game/ui/widgets/HyperlinkText.h"

#include <cmath>
#include <regex>

#include "engine/app/Url.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/resource/IResourceManager.h"
#include "game/core/UIServices.h"

namespace
{
// ECMAScript has no "dot matches line breaks": [\s\S] stands for any character.
const std::regex& HrefRegex()
{
    // The target ends at the first ">" or white space. The link text is matched lazily up to the
    // nearest closing tag, so two links in one line stay two matches.
    static const std::regex r(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return r;
}
const std::regex& QuadRegex()
{
    // The attributes must come in this order with single spaces; a tag of another shape stays in
    // the text as it is.
    static const std::regex r(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return r;
}
const std::regex& TagRegex()
{
    static const std::regex r(R"(<[\s\S]*?>)");
    return r;
}
int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}
// Characters as the label draws them: UTF-8 code points.
int CodePoints(const std::string& text)
{
    return static_cast<int>(engine::text::CountUtf8(text));
}
// The no-break space in UTF-8; a run of them holds a picture's place in the line.
const std::string Nbsp = "\xC2\xA0";
} // namespace

namespace Pombrel::Game::UI
{

// Swaps the link tags for colour tags and leaves picture tags in place, so its result is not yet
// the text that is drawn. The records are made anew without boxes, which BuildBoxes fills later.
std::string HyperlinkText::GetOutputText(const std::string& input)
{
    std::string builder;
    m_HrefInfos.clear();
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(input.begin(), input.end(), HrefRegex());
         it != std::sregex_iterator(); ++it)
    {
        const std::smatch& m = *it;
        builder.append(input, last, static_cast<std::size_t>(m.position(0)) - last);
        builder += "<color=" + std::string(LinkColor) + ">";
        HyperlinkInfo info;
        // Four indices for each byte of the built text, colour tag included. A four-letter ASCII
        // link at the very start follows the 15 bytes of the colour tag, so it runs from 60 to 75.
        info.startIndex = Length(builder) * 4;
        info.endIndex = (Length(builder) + static_cast<int>(m.length(2))) * 4 - 1;
        info.name = m.str(1);
        m_HrefInfos.push_back(std::move(info));
        builder += m.str(2);
        builder += "</color>";
        last = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    builder.append(input, last, std::string::npos);
    return builder;
}

// The label's text is both input and output: after a rebuild it holds m_meshText, so any
// difference means that a new text was assigned. With wholeTextLink set to "t", the text "Terms"
// is authored as "<a href=t>Terms</a>".
void HyperlinkText::Sync()
{
    if (text == m_meshText && !m_meshText.empty()) return;
    if (text.empty() && m_authored.empty()) return;
    m_authored = wholeTextLink.empty() ? text : "<a href=" + wholeTextLink + ">" + text + "</a>";
    SetVerticesDirty();
}

// Rebuilds from m_authored and then overwrites text, so a newly assigned text must have gone
// through Sync first or it is lost. Storing the meshed form in text is what lets Sync see that
// nothing changed; clearing m_laidOut makes BuildBoxes measure again.
void HyperlinkText::SetVerticesDirty()
{
    UpdateQuadImage();
    text = m_meshText;
    m_laidOut.clear();
}

void HyperlinkText::UpdateQuadImage()
{
    // Comes first because it refills m_HrefInfos, whose size sets the numbering of the pieces: -1
    // for ordinary text, 0 up to links - 1 for links, and links + index for pictures.
    m_OutputText = GetOutputText(m_authored);
    m_QuadVertexIndices.clear();
    m_quadSizes.clear();
    m_pieces.clear();
    m_meshText.clear();
    // The meshed text and its pieces: ordinary text, pictures (room in the line) and links.
    const int links = static_cast<int>(m_HrefInfos.size());
    // Handles a stretch of text outside the links. Each stretch adds to the shared lists, so the
    // picture index runs on across the whole label.
    auto plain = [&](const std::string& segment)
    {
        std::size_t last = 0;
        for (auto it = std::sregex_iterator(segment.begin(), segment.end(), QuadRegex());
             it != std::sregex_iterator(); ++it)
        {
            const std::smatch& m = *it;
            const std::string before = segment.substr(last, static_cast<std::size_t>(m.position(0)) - last);
            m_meshText += before;
            m_pieces.emplace_back(before, -1);
            const float size = std::strtof(m.str(2).c_str(), nullptr);
            const int index = static_cast<int>(m_quadSizes.size());
            m_QuadVertexIndices.push_back(static_cast<int>(m.position(0)) * 4 + 3);
            m_quadSizes.push_back(size);
            const float space = engine::ui::FontLibrary::Get(font, fontSize)->MeasureWidth(Nbsp);
            // Rounded up so the room is not narrower than the picture: size 40 with a space 9 wide
            // takes 5 spaces. The lower limits prevent a division by zero and give even a tiny
            // picture one space to be measured by.
            const int count = std::max(1, static_cast<int>(std::ceil(size / std::max(1.0f, space))));
            std::string room;
            for (int k = 0; k < count; ++k)
                room += Nbsp;
            m_meshText += room;
            m_pieces.emplace_back(room, links + index);

            // The picture of this tag: the pool keeps its images and grows to the most tags shown.
            std::erase_if(m_QuadImages, [](const engine::Ref<engine::ui::Image>& i) { return !i; });
            // An empty pool first takes over the images already standing as children, before any
            // new one is created.
            if (m_QuadImages.empty())
                for (int c = 0; c < static_cast<int>(GetTransform().GetChildCount()); ++c)
                    if (auto* image =
                            GetTransform().GetChild(c)->GetGameObject().GetComponent<engine::ui::Image>())
                        m_QuadImages.emplace_back(image);
            // Each earlier tag brought the pool up to its own count, so it is at most one short
            // here, and a single new image makes the index below valid.
            if (m_QuadImages.size() < m_quadSizes.size())
            {
                engine::GameObject* go = engine::ui::CreateUIObject("Quad", &GetTransform());
                go->SetLayer(GetGameObject().GetLayer());
                go->GetTransform().SetLocalPosition({0, 0, 0});
                go->GetTransform().SetLocalScale({1, 1, 1});
                auto& image = go->AddComponent<engine::ui::Image>();
                // The picture must not catch clicks meant for the label beneath it.
                image.raycastTarget = false;
                m_QuadImages.emplace_back(&image);
            }
            engine::ui::Image* image = m_QuadImages[static_cast<std::size_t>(index)].Get();
            const std::string name = m.str(1);
            // The loaded sprite is kept while its name equals the tag's, so a rebuild with the
            // same pictures loads nothing.
            if (!image->sprite || image->sprite->name != name)
            {
                std::shared_ptr<const engine::Sprite> sprite;
                if (funLoadSprite)
                    sprite = funLoadSprite(name);
                else if (framework::IResourceManager* resources = Quindle::UIServices::Resource())
                    sprite =
                        resources->LoadAssetSync(name, framework::AssetType::Sprite).Get<engine::Sprite>();
                image->sprite = sprite;
            }
            // Both sides come from the tag's size; its width value is not used.
            engine::ui::RectOf(image->GetGameObject()).SetSizeDelta({size, size});
            image->GetGameObject().SetActive(true);
            last = static_cast<std::size_t>(m.position(0) + m.length(0));
        }
        const std::string rest = segment.substr(last);
        m_meshText += rest;
        m_pieces.emplace_back(rest, -1);
    };
    // Walks the links with the same expression and the same text as GetOutputText, so that link
    // matches the index in m_HrefInfos.
    std::size_t last = 0;
    int link = 0;
    for (auto it = std::sregex_iterator(m_authored.begin(), m_authored.end(), HrefRegex());
         it != std::sregex_iterator(); ++it, ++link)
    {
        const std::smatch& m = *it;
        plain(m_authored.substr(last, static_cast<std::size_t>(m.position(0)) - last));
        m_meshText += "<color=" + std::string(LinkColor) + ">" + m.str(2) + "</color>";
        // The piece leaves out the colour tags that the meshed text carries, since they take no
        // room in the line.
        m_pieces.emplace_back(m.str(2), link);
        last = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    plain(m_authored.substr(last));
    // Images beyond the current count are hidden and kept for a later text with more pictures.
    for (std::size_t i = m_quadSizes.size(); i < m_QuadImages.size(); ++i)
        if (engine::ui::Image* image = m_QuadImages[i].Get()) image->GetGameObject().SetActive(false);
}

// Runs on every update, draw and click, so it returns early while text and rect are unchanged. A
// change in neither, such as a new font size, needs SetVerticesDirty to be measured.
void HyperlinkText::BuildBoxes()
{
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect rect = rt->GetRect();
    if (m_laidOut == m_meshText && rect.x == m_laidRect.x && rect.y == m_laidRect.y &&
        rect.width == m_laidRect.width && rect.height == m_laidRect.height)
        return;
    m_laidOut = m_meshText;
    m_laidRect = rect;
    const int links = static_cast<int>(m_HrefInfos.size());
    const auto boxes =
        Quindle::LinkBoxes::Measure(*this, m_pieces, links + static_cast<int>(m_quadSizes.size()));
    for (int i = 0; i < links; ++i)
        m_HrefInfos[static_cast<std::size_t>(i)].boxes = boxes[static_cast<std::size_t>(i)];
    // Each picture's bottom-left corner on its room's bottom-left corner.
    for (std::size_t q = 0; q < m_quadSizes.size(); ++q)
    {
        // Pictures are numbered after the links: with 2 links, picture 0 is at boxes[2].
        const auto& room = boxes[static_cast<std::size_t>(links) + q];
        engine::ui::Image* image = q < m_QuadImages.size() ? m_QuadImages[q].Get() : nullptr;
        if (!image || room.empty()) continue;
        const float s = m_quadSizes[q];
        auto& irt = engine::ui::RectOf(image->GetGameObject());
        irt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        irt.SetPivot({0.5f, 0.5f});
        // The anchors sit at the rect's centre, so the position is counted from there. In a rect
        // from 0 to 200, a picture of size 40 whose room starts at 30 goes to 30 + 20 - 100 = -50.
        const engine::Vector2 middle = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        irt.SetAnchoredPosition({room.front().x + s / 2 - middle.x, room.front().y + s / 2 - middle.y});
    }
}

// Sync and BuildBoxes run first so that a click arriving before the next update is tested against
// the current text. The first box hit, in link order, ends the search.
bool HyperlinkText::ClickLocal(engine::Vector2 local)
{
    Sync();
    BuildBoxes();
    for (const HyperlinkInfo& info : m_HrefInfos)
        for (const Quindle::LinkBox& box : info.boxes)
            if (box.Contains(local))
            {
                // Goes through a copy of the list, so a listener may add or remove listeners while
                // it runs.
                for (const auto& listener : std::vector(m_OnHrefClick))
                    listener(info.name);
                return true;
            }
    return false;
}

void HyperlinkText::OnPointerClick(engine::ui::PointerEventData& data)
{
    if (const engine::ui::RectTransform* rt = GetRectTransform())
        ClickLocal(rt->ScreenToLocal(data.position));
}

void HyperlinkText::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    // Must precede the drawing of the text: until then a newly assigned text still holds its raw
    // link and picture tags.
    Sync();
    BuildBoxes();
    engine::ui::Text::Draw(backend, context);
    // The underline: a band a fifth of the font size high along the bottom of each link box.
    engine::Color c = engine::Color::FromRGBA(0xF35454FF) * TintColor();
    c.a *= context.alpha;
    // With best fit the size really used counts, once it is known. A size of 40 gives a band 8
    // high.
    const float band =
        0.2f * static_cast<float>(resizeTextForBestFit && CachedFontSize() > 0 ? CachedFontSize() : fontSize);
    for (const HyperlinkInfo& info : m_HrefInfos)
        for (const Quindle::LinkBox& box : info.boxes)
        {
            const engine::Vector2 a = ToFrame({box.x, box.y + band}, context);
            const engine::Vector2 b = ToFrame({box.x + box.width, box.y}, context);
            // The smaller coordinate and the absolute difference keep the rectangle upright
            // whichever way the frame's y axis runs. At least 1 high, so the line does not vanish
            // at small scales.
            backend.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                              std::max(1.0f, std::fabs(b.y - a.y))},
                             c);
        }
}

} // namespace Pombrel::Game::UI

namespace Quindle
{

// Drops the link tags, adds no colour, and fills the measuring pieces in the same pass, numbered
// by link with -1 for the text between.
std::string HyperlinkText::GetOutputText(const std::string& input)
{
    std::string builder;
    m_HrefInfos.clear();
    m_pieces.clear();
    std::size_t last = 0;
    int link = 0;
    for (auto it = std::sregex_iterator(input.begin(), input.end(), HrefRegex());
         it != std::sregex_iterator(); ++it, ++link)
    {
        const std::smatch& m = *it;
        const std::string before = input.substr(last, static_cast<std::size_t>(m.position(0)) - last);
        builder += before;
        m_pieces.emplace_back(before, -1);
        // Only what is drawn counts: markup makes no characters.
        const int drawn = CodePoints(std::regex_replace(builder, TagRegex(), ""));
        const int linkDrawn = CodePoints(std::regex_replace(m.str(2), TagRegex(), ""));
        HyperlinkInfo info;
        // After "See <b>our</b> " 8 characters are drawn, so a link "page" runs from 32 to 47. The
        // count is taken before the link's own text joins builder; the other order would shift the
        // start by the link's length.
        info.startIndex = drawn * 4;
        info.endIndex = (drawn + linkDrawn) * 4 - 1;
        info.name = m.str(1);
        m_HrefInfos.push_back(std::move(info));
        builder += m.str(2);
        m_pieces.emplace_back(m.str(2), link);
        last = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    const std::string rest = input.substr(last);
    builder += rest;
    m_pieces.emplace_back(rest, -1);
    return builder;
}

// Has the signature of a listener, so it can be put into OnHrefClick as it stands.
void HyperlinkText::OnClickHyperlinkText(const std::string& url)
{
    engine::Url::Open(url);
}

// A text that differs from the last output is new input. An empty output does not count as a
// match, and the next check ends the case where nothing was ever set.
void HyperlinkText::Sync()
{
    if (text == m_OutputText && !m_OutputText.empty()) return;
    if (text.empty() && m_authored.empty()) return;
    m_authored = text;
    SetVerticesDirty();
}

// Works from m_authored, so Sync must have stored a new text there first; text is then replaced by
// the output without link tags.
void HyperlinkText::SetVerticesDirty()
{
    m_OutputText = GetOutputText(m_authored);
    text = m_OutputText;
    m_laidOut.clear();
}

void HyperlinkText::BuildBoxes()
{
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect rect = rt->GetRect();
    if (m_laidOut == m_OutputText && rect.x == m_laidRect.x && rect.y == m_laidRect.y &&
        rect.width == m_laidRect.width && rect.height == m_laidRect.height)
        return;
    m_laidOut = m_OutputText;
    m_laidRect = rect;
    // Only links are asked for, so boxes[i] belongs to link i.
    const auto boxes = LinkBoxes::Measure(*this, m_pieces, static_cast<int>(m_HrefInfos.size()));
    for (std::size_t i = 0; i < m_HrefInfos.size(); ++i)
        m_HrefInfos[i].boxes = boxes[i];
}

bool HyperlinkText::ClickLocal(engine::Vector2 local)
{
    Sync();
    BuildBoxes();
    // Each box is copied because it is widened for this test only; the measured one stays as it
    // is. A 10 by 20 box is tested as 35 by 40, and where two widened boxes overlap the earlier
    // link wins.
    for (const HyperlinkInfo& info : m_HrefInfos)
        for (LinkBox box : info.boxes)
        {
            // A generous hit area: a one-letter link is still easy to tap.
            box.width = std::max(box.width, MinHitWidth);
            box.height = std::max(box.height, MinHitHeight);
            if (box.Contains(local))
            {
                for (const auto& listener : std::vector(OnHrefClick))
                    listener(info.name);
                return true;
            }
        }
    return false;
}

void HyperlinkText::OnPointerClick(engine::ui::PointerEventData& data)
{
    // The boxes are in the label's local space, so the pointer's screen position is converted
    // before the test.
    if (const engine::ui::RectTransform* rt = GetRectTransform())
        ClickLocal(rt->ScreenToLocal(data.position));
}

void HyperlinkText::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    // Brings text up to date before it is drawn, so link tags do not show; no underline is added
    // here.
    Sync();
    BuildBoxes();
    engine::ui::Text::Draw(backend, context);
}

} // namespace Quindle
