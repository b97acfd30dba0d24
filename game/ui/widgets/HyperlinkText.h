// A label whose "<a href=target>text</a>" links show in the link colour, underlined, and raise onHrefClick
// with their target when clicked; "<quad name=sprite size=40 width=1 />" places a small square picture in the
// line. The link records and the click event are the two small types nested in it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LinkBoxes.h"

namespace Pombrel::Game::UI
{

class HyperlinkText : public engine::ui::Text, public engine::ui::IPointerClickHandler
{
public:
    static constexpr const char* LinkColor = "#F35454";
    // When set, the whole text the label is given is one link to this target (a translated caption that is
    // a link as a whole, such as the consent's "User Agreement").
    std::string wholeTextLink;

    struct HyperlinkInfo
    {
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        std::vector<Quindle::LinkBox> boxes;
    };
    // One text argument: the clicked link's target.
    using HrefClickEvent = std::vector<std::function<void(const std::string&)>>;

    // Loads an image tag's sprite by name when set; otherwise the built-in resources are asked. A slot, since
    // the widgets stand below whatever would hold such pictures; nothing sets it today.
    static inline std::function<std::shared_ptr<const engine::Sprite>(const std::string&)> funLoadSprite;

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    void AddHrefListener(std::function<void(const std::string&)> listener)
    {
        m_OnHrefClick.push_back(std::move(listener));
    }

    // Rewrites the links (colour tags around each link's text) and refills the link records.
    virtual std::string GetOutputText(const std::string& outputText);

    const std::vector<HyperlinkInfo>& HrefInfos() const { return m_HrefInfos; }
    const std::string& OutputText() const { return m_OutputText; }
    const std::vector<engine::Ref<engine::ui::Image>>& QuadImages() const { return m_QuadImages; }
    // Lays the links and pictures out again (the toolkit does it before drawing when the text changed).
    void SetVerticesDirty();
    // A click at a point of the label's local space; true when it hit a link.
    bool ClickLocal(engine::Vector2 local);

    void Update() override
    {
        Sync();
        BuildBoxes();
    }
    void Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    bool Raycast(engine::Vector2 screen) const override { return engine::ui::Graphic::Raycast(screen); }
    // The authored text (the label's text holds what is meshed once the label has seen it).
    const std::string& AuthoredText() const { return m_authored; }

private:
    // A text set on the label since it last looked is taken as the new authored text.
    void Sync();
    void UpdateQuadImage();
    void BuildBoxes();

    std::string m_OutputText;
    std::string m_authored;
    std::string m_laidOut; // the text the boxes were measured for, with its rect
    engine::Rect m_laidRect;
    std::vector<engine::Ref<engine::ui::Image>> m_QuadImages;
    std::vector<int> m_QuadVertexIndices;
    std::vector<HyperlinkInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
    // The text as meshed: links coloured, pictures as room in the line; pieces for measuring.
    std::string m_meshText;
    std::vector<std::pair<std::string, int>> m_pieces;
    std::vector<float> m_quadSizes;
};

} // namespace Pombrel::Game::UI

namespace Quindle
{

// The plainer link label: the link's look is the author's own markup, its hit area at least 35 by 40, and
// OnClickHyperlinkText opens a target as a web address.
class HyperlinkText : public engine::ui::Text, public engine::ui::IPointerClickHandler
{
public:
    static constexpr float MinHitWidth = 35;
    static constexpr float MinHitHeight = 40;

    struct HyperlinkInfo
    {
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        std::vector<LinkBox> boxes;
    };
    using HrefClickEvent = std::vector<std::function<void(const std::string&)>>;
    HrefClickEvent OnHrefClick;

    virtual std::string GetOutputText(const std::string& outputText);
    // Opens the address with the platform's handler for web addresses (the browser).
    static void OnClickHyperlinkText(const std::string& url);

    const std::vector<HyperlinkInfo>& HrefInfos() const { return m_HrefInfos; }
    void SetVerticesDirty();
    bool ClickLocal(engine::Vector2 local);

    void Update() override
    {
        Sync();
        BuildBoxes();
    }
    void Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    bool Raycast(engine::Vector2 screen) const override { return engine::ui::Graphic::Raycast(screen); }
    const std::string& AuthoredText() const { return m_authored; }

private:
    void Sync();
    void BuildBoxes();
    std::string m_OutputText;
    std::string m_authored;
    std::string m_laidOut;
    engine::Rect m_laidRect;
    std::vector<HyperlinkInfo> m_HrefInfos;
    std::vector<std::pair<std::string, int>> m_pieces;
};

} // namespace Quindle
