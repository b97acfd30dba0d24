// The policy panel and its plain page.
#include "game/ui/web/PolicyWebView.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/AppInfo.h"
#include "game/ui/BackKey.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIFormSetup.h"
#include "game/ui/web/WebAddress.h"
#include "game/ui/web/WebPageSurface.h"
#include "game/ui/web/WebPages.h"
#include "game/ui/widgets/FormArt.h"
#include "sdk/webview/WebViews.h"

namespace Quindle
{

namespace
{
// Over every form group, the flying effects, the start-up failure panel, the vendors' stand-in screens (the
// banner, 32000) and the full-screen page (32500): the panel is the top of the screen while it is open.
constexpr int PanelSortingOrder = 32600;
} // namespace

int PolicyWebView::TopMargin(int screenHeight)
{
    return static_cast<int>(static_cast<float>(screenHeight) * 0.104166664f);
}

void PolicyWebView::Awake()
{
    BuildPanel();
}

void PolicyWebView::BuildPanel()
{
    engine::GameObject* root = engine::ui::CreateRootCanvas("PolicyWebView", PanelSortingOrder);
    engine::DontDestroyOnLoad(root);
    if (auto* scaler = root->GetComponent<engine::ui::CanvasScaler>())
        scaler->referenceResolution = {static_cast<float>(UIFormSetup::ReferenceWidth),
                                       static_cast<float>(UIFormSetup::ReferenceHeight)};
    FormBuilder::DimMask(*root);
    // The band over the page: exactly the page's top margin, with the close button at its right.
    RoundedBox& band = FormBuilder::Box(*root, "Band", FormBuilder::Top, {0, 0}, {0, 0}, FormStyle::HeaderTop,
                                        FormStyle::HeaderBottom, 0);
    engine::ui::RectTransform& bandRect = engine::ui::RectOf(band.GetGameObject());
    bandRect.SetAnchors({0, 1 - TopMargin(1 << 20) / static_cast<float>(1 << 20)}, {1, 1});
    bandRect.SetSizeDelta({0, 0});
    bandRect.SetAnchoredPosition({0, 0});
    engine::ui::Button& close = FormBuilder::CloseButton(band.GetGameObject(), "CloseBtn");
    FormBuilder::Place(close.GetGameObject(), {1, 0.5f}, {-40, 0}, {120, 120});
    const engine::Ref<PolicyWebView> self(this);
    close.onClick.AddListener(
        [self]
        {
            if (PolicyWebView* p = self.Get()) p->OnCloseBtnClick();
        });
    root->SetActive(false);
    policyWebView = root;
}

bool PolicyWebView::IsOpen() const
{
    const engine::GameObject* panel = policyWebView.Get();
    return panel && panel->ActiveSelf();
}

void PolicyWebView::OpenURL(const std::string& url)
{
    std::string why;
    if (!WebPages::MayShow(url, &why))
    {
        engine::Log::Warning("A policy page was not opened: " + why + ": " + engine::Http::UrlForLog(url));
        return;
    }
    if (m_view) OnCloseBtnClick();
    if (engine::GameObject* panel = policyWebView.Get()) panel->SetActive(true);
    m_view = sdk::webview::WebViews::Create();
    // A plain page: the view's scope stays empty, so no page of it has the bridge. Where it may go is the
    // same rule as for the full-screen page.
    m_view->allowNavigation = [](const std::string& to)
    {
        std::string refused;
        if (WebPages::MayShow(to, &refused)) return true;
        engine::Log::Warning("The policy page may not go to " + engine::Http::UrlForLog(to) + ": " + refused);
        return false;
    };
    m_view->SetLanguage(WebPages::LanguageTag());
    m_view->SetZoom(WebPages::Zoom(engine::Screen::Width(), engine::Screen::Height()));
    m_view->SetApplication("Quindle", AppInfo::Version);
    m_view->Show();
    m_view->SetMargins({0, TopMargin(engine::Screen::Height()), 0, 0});
    // The back key closes the panel as its close button does.
    const engine::Ref<PolicyWebView> self(this);
    m_backKey = BackKey::Instance()->Hold(
        [self]
        {
            if (self) self->OnCloseBtnClick();
        });
    m_view->Load(url);
    // Drawn in the game's frame just over the panel, below its band.
    m_surface = WebPageSurface::Create(*m_view, PanelSortingOrder + 1,
                                       []
                                       {
                                           const int top = TopMargin(engine::Screen::Height());
                                           return sdk::webview::WebViewFrame{0, top, engine::Screen::Width(),
                                                                             engine::Screen::Height() - top};
                                       });
    m_screenHeight = engine::Screen::Height();
}

void PolicyWebView::OnCloseBtnClick()
{
    if (m_backKey && BackKey::HasInstance()) BackKey::Instance()->Release(m_backKey);
    m_backKey = 0;
    if (engine::GameObject* panel = policyWebView.Get()) panel->SetActive(false);
    if (engine::GameObject* surface = m_surface.Get())
    {
        WebPageSurface::Release(surface);
        engine::Destroy(surface);
    }
    m_surface = nullptr;
    if (!m_view) return;
    m_view->Hide();
    m_view->allowNavigation = nullptr;
    m_retired = std::move(m_view);
}

void PolicyWebView::Update()
{
    m_retired.reset();
    if (!m_view) return;
    // The page keeps its inset when the window changes size.
    if (m_screenHeight != engine::Screen::Height())
    {
        m_screenHeight = engine::Screen::Height();
        m_view->SetMargins({0, TopMargin(m_screenHeight), 0, 0});
    }
    m_view->Pump();
}

void PolicyWebView::OnDestroy()
{
    OnCloseBtnClick();
    m_retired.reset();
    if (engine::GameObject* panel = policyWebView.Get()) engine::Destroy(panel);
}

} // namespace Quindle
