// A busy frame: 2,000 display objects (half of them animated sprites, some rotated, some
// tinted) with 500 timers and 200 transitions running. The update (one engine step without
// drawing) and the software render at content size are measured apart.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/assets.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/render/asset_queries.hpp"
#include "platform/render/renderer.hpp"

namespace {

using namespace platform;

void writeSheet(const std::filesystem::path& file, int w, int h) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            bool clear = (x % 24 < 3) || (y % 24 < 2);  // transparent margins like real sprites
            row[x] = clear ? 0
                           : 0xFF000000u | Uint32((x * 7) & 0xFF) << 16 |
                                 Uint32((y * 5) & 0xFF) << 8 | 0x60u;
        }
    }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// One busy screen, built once per asset setting.
struct BusyFrame {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    int fired = 0;

    explicit BusyFrame(bool withAssets) {
        setLogSink([](std::string_view) {});  // placeholders log once per path; keep it quiet
        std::string tmpl = (std::filesystem::temp_directory_path() / "gloam-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        if (withAssets) {
            writeSheet(dir / "Characters" / "enemy.png", 96, 96);  // 16 frames of 24 by 24
            writeSheet(dir / "Background" / "tree.png", 32, 48);
        }
        setAssetRoot(dir);
        installAssetQueries();
        engine = std::make_unique<Engine>();
        renderer = Renderer::headless();
        build();
    }

    ~BusyFrame() {
        renderer.reset();
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void build() {
        Group& layer = engine->stage().sceneLayer();
        auto sheet = newImageSheet("Characters/enemy.png",
                                   {.frameWidth = 24, .frameHeight = 24, .numFrames = 16});
        for (int i = 0; i < 2000; ++i) {
            double x = (i * 37) % 400 - 8, y = (i * 53) % 232 - 8;
            ObjPtr o;
            if (i % 2 == 0) {
                auto s = newSprite(
                    layer, sheet,
                    {{.name = "walk", .start = 1 + (i % 4) * 4, .count = 4, .time = 400}});
                s->play();
                if (i % 8 == 0) s->xScale = -1;
                o = s;
            } else if (i % 10 < 7) {
                o = newImageRect(layer, "Background/tree.png", 32, 48);
            } else if (i % 10 < 9) {
                auto r = newRect(layer, 0, 0, 20, 6);
                r->setFillColor(0.8f, 0.1f, 0.1f);
                r->setStrokeColor(0, 0, 0);
                r->strokeWidth = 1;
                o = r;
            } else {
                o = newText(layer, {.text = "Lv " + std::to_string(i % 40), .fontSize = 7});
            }
            o->x = x;
            o->y = y;
            if (i % 15 == 0) o->rotation = (i * 13) % 360;
            if (i % 3 == 0) o->setFillColor(1, 0.6f, 0.6f);
            if (i % 50 == 0) o->brightness = 1;
            if (i < 500) {
                engine->timers().performWithDelay(
                    *o, 50 + i % 450, [this] { ++fired; }, 0);
            }
            if (i >= 500 && i < 700) {
                engine->transitions().to(
                    *o, {.x = x + 10, .alpha = 0.5, .time = 300.0 + i % 200, .iterations = 0});
            }
        }
    }
};

BusyFrame& busy(bool withAssets) {
    static BusyFrame real(true);
    static BusyFrame missing(false);
    return withAssets ? real : missing;
}

void BM_BusyFrameUpdate(benchmark::State& state) {
    BusyFrame& f = busy(true);
    for (auto _ : state) f.engine->step();
    benchmark::DoNotOptimize(f.fired);
}
BENCHMARK(BM_BusyFrameUpdate)->Unit(benchmark::kMillisecond);

void BM_BusyFrameRender(benchmark::State& state) {
    BusyFrame& f = busy(state.range(0) != 0);
    f.engine->step();
    for (auto _ : state) f.renderer->render(f.engine->stage());
    state.SetLabel(state.range(0) ? "real images" : "placeholders");
}
BENCHMARK(BM_BusyFrameRender)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
