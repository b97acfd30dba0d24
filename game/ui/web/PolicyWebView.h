// The policy panel: a plain page (no bridge) under a band with a close button, the page inset from the top
// of the screen by 200/1920 of its height.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "sdk/webview/IWebView.h"

namespace Quindle
{

class PolicyWebView : public MonoSingleton<PolicyWebView>
{
public:
    // The page's top margin in pixels on a screen `screenHeight` pixels high (single precision, truncated).
    static int TopMargin(int screenHeight);

    void OpenURL(const std::string& url);
    void OnCloseBtnClick();

    bool IsOpen() const;
    sdk::webview::IWebView* View() const { return m_view.get(); }
    engine::GameObject* Panel() const { return policyWebView.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildPanel();

    engine::Ref<engine::GameObject> policyWebView;
    std::unique_ptr<sdk::webview::IWebView> m_view;
    std::unique_ptr<sdk::webview::IWebView> m_retired;
    engine::Ref<engine::GameObject> m_surface;
    int m_screenHeight = 0;
    int m_backKey = 0; // the back key, held while the panel shows
};

} // namespace Quindle
