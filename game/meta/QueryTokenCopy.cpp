// The query token's request, its copy to the clipboard and the toast that tells how it went.
#include "game/meta/QueryTokenCopy.h"

#include "engine/app/Clipboard.h"
#include "engine/core/Log.h"
#include "game/localization/GameText.h"
#include "game/services/web/HttpResponseCache.h"
#include "game/services/web/WebRequestManager.h"
#include "game/ui/MessageManager.h"

namespace Quindle
{

// Counts taps and, at the tenth, posts a token request whose reply handler puts the token on the
// clipboard. Tap resets the caller's count before it calls Request, so the next request takes ten
// further taps whatever became of this one. The reply handler ends in exactly one toast: request
// failed, clipboard refused, or copied.
void QueryTokenCopy::Tap(int& tapCount)
{
    ++tapCount;
    if (tapCount < TapsToCopy) return;
    tapCount = 0;
    Request();
}

void QueryTokenCopy::Request()
{
    WebRequestManager* web = WebRequestManager::Instance();
    // Without a request manager nothing is sent and no toast appears.
    if (!web) return;
    // The handler captures nothing, so it does not matter whether the dialog that was tapped still
    // exists when the reply comes.
    web->Post(HttpResponseCache::Req_Token,
              [](const engine::HttpResponse& response)
              {
                  std::string reason;
                  const std::optional<TokenResponseData> reply =
                      WebRequestManager::Read<TokenResponseData>(response, reason);
                  // A reply without a token has nothing to copy: the clipboard keeps what the player had on
                  // it.
                  if (!reply || reply->token.empty())
                  {
                      // The reason Read gave comes first; without one, the text tells an empty
                      // token from an unreadable reply.
                      engine::Log::Warning(
                          "The query token could not be had: " +
                          (reason.empty()
                               ? std::string(reply ? "the reply has no token" : "the reply could not be read")
                               : reason));
                      MessageManager::Instance().Toast(GameText::Get(RequestFailed));
                      return;
                  }
                  std::string problem;
                  if (!engine::Clipboard::SetText(reply->token, &problem))
                  {
                      engine::Log::Warning("The query token was not copied: " + problem);
                      MessageManager::Instance().Toast(GameText::Get(NoClipboard));
                      return;
                  }
                  engine::Log::Info("The query token is on the clipboard");
                  MessageManager::Instance().Toast(GameText::Get(Copied));
              });
}

} // namespace Quindle
