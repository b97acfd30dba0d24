// The picture caches: a loader shown a picture the cache holds, the loader's memory hit, and the start of
// a run that restores 100 pictures from disk.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/Preferences.h"
#include "engine/video/VideoDecoder.h"
#include "framework/setting/SettingManager.h"
#include "game/core/UIServices.h"
#include "game/ui/web/ImageLoader.h"
#include "game/ui/web/PrefsListHelper.h"
#include "game/ui/web/Sha1Helper.h"
#include "game/ui/web/WebImageLoader.h"
#include "game/ui/web/WebImageManager.h"

using namespace Quindle;

namespace
{
class Shown : public WebImageLoader
{
public:
    engine::render::TexturePtr last;
    void SetDefaultTexture() override {}
    void SetTexture(const engine::render::TexturePtr& texture) override { last = texture; }
};

struct Rig
{
    Rig()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        folder = std::filesystem::temp_directory_path() / "quindle-web-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Preferences::Open(folder);
        UIServices::Managers managers;
        managers.setting = &settings;
        UIServices::Set(managers);
        WebImageManager::Reset();
        WebImageManager::SetRenderer(&renderer);
        WebImageManager::SetDataFolder(folder.string());
    }
    ~Rig()
    {
        WebImageManager::Reset();
        UIServices::Clear();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }
    // `count` 64x64 pictures on disk under their addresses, listed as the cache lists them.
    std::vector<std::string> PicturesOnDisk(int count)
    {
        std::filesystem::create_directories(WebImageManager::CachePath());
        std::vector<std::string> urls;
        for (int i = 0; i < count; ++i)
        {
            const std::string url = "https://cdn.example.invalid/banner" + std::to_string(i) + ".png";
            engine::render::Image image(64, 64, {static_cast<std::uint8_t>(i), 90, 160, 255});
            image.SavePNG(WebImageManager::CachePath() + "/" + Sha1Helper::Sha1Hex(url));
            urls.push_back(url);
        }
        PrefsListHelper::Save(WebImageManager::UrlsPref, urls);
        return urls;
    }

    engine::Engine engine;
    std::filesystem::path folder;
    framework::SettingManager settings;
    engine::render::NullRenderBackend renderer;
};
} // namespace

// A loader asking for a picture the cache holds: found by address and shown at once (target: under 5 us).
static void BM_WebImageCacheHit(benchmark::State& state)
{
    Rig rig;
    const std::vector<std::string> urls = rig.PicturesOnDisk(1);
    WebImageManager::Init(8);
    Shown& loader = engine::GameObject::Create("loader")->AddComponent<Shown>();
    for (auto _ : state)
    {
        loader.Load(urls[0]);
        benchmark::DoNotOptimize(loader.last);
    }
}
BENCHMARK(BM_WebImageCacheHit);

// The picture and video loader's memory hit.
static void BM_ImageLoaderMemoryHit(benchmark::State& state)
{
    Rig rig;
    const std::vector<std::string> urls = rig.PicturesOnDisk(1);
    PrefsListHelper::Save(ImageLoader::LocalCacheKey, urls);
    ImageLoader* loader = ImageLoader::Instance();
    loader->GetImageAutoLoad(urls[0], false);
    for (auto _ : state)
        benchmark::DoNotOptimize(loader->GetImageAutoLoad(urls[0], false));
    ImageLoader::DestoryInstance();
}
BENCHMARK(BM_ImageLoaderMemoryHit);

// A start that restores 100 cached 64x64 pictures from disk, decoded into textures (target: under 30 ms).
static void BM_WebImageCacheStartWith100(benchmark::State& state)
{
    Rig rig;
    rig.PicturesOnDisk(100);
    for (auto _ : state)
    {
        WebImageManager::Reset();
        WebImageManager::Init(8);
    }
    state.counters["restored"] =
        static_cast<double>(WebImageManager::Find("https://cdn.example.invalid/banner99.png") != nullptr);
}
BENCHMARK(BM_WebImageCacheStartWith100)->Unit(benchmark::kMillisecond);

// One 540x960 frame of the shipped clip decoded, uploaded into its texture and drawn (target: under 4 ms,
// so a 30 fps clip costs under an eighth of a core).
static void BM_VideoFrameDecodeAndDraw(benchmark::State& state)
{
    std::string error;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960, &error);
    auto decoder = engine::video::VideoDecoders::Create(&error);
    const std::string clip = std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/Video/promo.mp4";
    if (!renderer || !decoder || !decoder->Open(clip))
    {
        state.SkipWithError(("no video: " + error).c_str());
        return;
    }
    std::vector<std::uint8_t> rgba;
    double at = 0;
    decoder->Next(rgba, at);
    engine::render::TexturePtr texture = renderer->CreateTexture(decoder->Width(), decoder->Height(), rgba);
    for (auto _ : state)
    {
        if (!decoder->Next(rgba, at))
        {
            state.PauseTiming();
            decoder->Open(clip);
            decoder->Next(rgba, at);
            state.ResumeTiming();
        }
        renderer->UpdateTexture(*texture, rgba);
        renderer->BeginFrame(engine::Color::black());
        renderer->DrawTexture(*texture, {0, 0, 540, 960});
        renderer->EndFrame();
    }
}
BENCHMARK(BM_VideoFrameDecodeAndDraw)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
