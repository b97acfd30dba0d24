// What the picture and page tests share: a loopback server of pictures and videos the test makes, a
// settings store in a scratch folder, the null renderer, and a pump of the network and the cache.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/storage/Preferences.h"
#include "framework/setting/SettingManager.h"
#include "game/core/UIServices.h"
#include "game/ui/web/WebImageManager.h"

namespace web_test
{

// A small PNG of one colour.
inline std::string PngBytes(int size = 8, engine::render::Color32 colour = {200, 40, 40, 255})
{
    // The picture goes through a file in its own scratch folder because the image is saved to a
    // path; the bytes are then read back whole. If the read fails the result is an empty string,
    // so a test would serve an empty body.
    test::ScratchDir dir;
    engine::render::Image image(size, size, colour);
    const std::string path = (dir.Path() / "p.png").string();
    image.SavePNG(path);
    auto bytes = engine::FileUtil::ReadAllBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The start of an MP4 file: enough for the type check; the player is not asked to play it here.
inline std::string Mp4Bytes()
{
    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end. It is split after \x18 since the f of "ftyp" is itself a hex digit and
    // would join the escape. 0x18 is 24, the size of this whole box.
    std::string box("\0\0\0\x18"
                    "ftypisom\0\0\x02\0isomiso2",
                    24);
    return box + std::string(1000, 'v');
}

// The answer to one path. Status and body come first so that {200, bytes} is enough for a PNG.
struct Route
{
    int status = 200;
    std::string body;
    std::string type = "image/png";
};

// Answers on its own threads while the test runs on the main one, so both maps are touched only
// under m_mutex.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        m_server.Get(".*",
                     [this](const httplib::Request& req, httplib::Response& res)
                     {
                         // A path nobody registered answers 404, yet it still counts as a hit
                         // below.
                         Route route{404, "missing", "text/plain"};
                         {
                             std::lock_guard lock(m_mutex);
                             ++m_hits[req.path];
                             // The route is copied under the lock, so the answer can be built
                             // after it is released even if Serve replaces the entry.
                             if (auto it = m_routes.find(req.path); it != m_routes.end()) route = it->second;
                         }
                         res.status = route.status;
                         res.set_content(route.body, route.type);
                     });
        // One request per connection: no idle keep-alive connection lingers when the server is
        // stopped.
        m_server.set_keep_alive_max_count(1);
        // The system picks a free port, and binding before the thread starts means Url has the
        // number from the beginning.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Without this wait a very short test could call stop() before listening has begun, and
        // join() would then wait on a server that starts afterwards.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer()
    {
        // Stopping comes first, since it is what makes the thread's listen call return.
        m_server.stop();
        m_thread.join();
    }
    void Serve(const std::string& path, Route route)
    {
        std::lock_guard lock(m_mutex);
        m_routes[path] = std::move(route);
    }
    int Hits(const std::string& path)
    {
        std::lock_guard lock(m_mutex);
        // Indexing adds a zero for a path that was never asked for, which is why this method is
        // not const.
        return m_hits[path];
    }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    std::map<std::string, int> m_hits;
};

class WebTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        settings.RemoveAllSettings();
        Quindle::UIServices::Managers managers;
        managers.setting = &settings;
        Quindle::UIServices::Set(managers);
        // The manager is used through static calls, so what the previous test left in it is
        // dropped before the new renderer and folder are set.
        Quindle::WebImageManager::Reset();
        Quindle::WebImageManager::SetRenderer(&renderer);
        Quindle::WebImageManager::SetDataFolder(dir.Path().string());
    }
    void TearDown() override
    {
        // The renderer and the settings are members of this fixture, so the pointers handed out in
        // SetUp are taken back before they are destroyed. The server is still running at this
        // point.
        Quindle::WebImageManager::Reset();
        Quindle::WebImageManager::SetRenderer(nullptr);
        Quindle::UIServices::Clear();
        engine::Http::Shutdown();
        engine::Preferences::Close();
    }
    // Pumps the network (and the cache's queue, frame by frame) until `done` or five seconds.
    bool PumpUntil(const std::function<bool()>& done, bool cacheFrames = true, float dt = 0.1f)
    {
        // The limit is real time, while dt is what the cache is told has passed. At 0.1 s a frame
        // and about 2 ms a turn, long waits inside the cache pass quickly.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end)
        {
            engine::Http::Pump();
            if (cacheFrames) Quindle::WebImageManager::LateUpdate(dt);
            // Checked after the pumping, so at least one frame has run even when the condition
            // already held.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    engine::Engine engine;
    test::ScratchDir dir;
    framework::SettingManager settings;
    engine::render::NullRenderBackend renderer;
    LoopbackServer server;
};

} // namespace web_test
