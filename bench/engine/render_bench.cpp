// A busy frame: 2,000 display objects (half of them animated sprites, some rotated, some
// tinted) with 500 timers and 200 transitions running. The update (one engine step without
// drawing) and the software render at content size are measured apart, the render with the
// sprite sheet and the tree as real PNG files (written into a temporary asset folder at set-up)
// and with no files at all (every image a placeholder).
//
// The render is timed against its bare twin, the same draw list straight through SDL on an SDL
// software renderer of the same size (bare_frame.hpp): BM_BusyFrameRender draws the engine's
// frame and the twin's in turns and reports `ratio_to_bare` (bare_ratio.hpp); it checks first
// that the engine really loaded the images (`images`, `placeholders`) and reports the share of
// pixels in which the two frames differ (`pixels_off`). BM_BusyFrameRenderBare times the twin
// alone. The update has no twin: timers, transitions and sprite clocks are the engine's own,
// with no library underneath to compare against.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bare_frame.hpp"
#include "bare_ratio.hpp"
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
    bool withAssets;
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    int fired = 0;

    explicit BusyFrame(bool withAssets) : withAssets(withAssets) {
        setLogSink([](std::string_view) {});  // placeholders log once per path; keep it quiet
        std::string tmpl = (std::filesystem::temp_directory_path() / "gloam-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        if (withAssets) {
            writeSheet(dir / "Characters" / "enemy.png", 96, 96);  // 16 frames of 24 by 24
            writeSheet(dir / "Background" / "tree.png", 32, 48);
        }
        use();
        installAssetQueries();
        engine = std::make_unique<Engine>();
        renderer = Renderer::headless();
        build();
    }

    // The asset root is one for the process: each frame points it at its own folder before use
    // (the renderer's cache starts again when the root changes).
    void use() { setAssetRoot(dir); }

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
    f.use();
    for (auto _ : state) f.engine->step();
    benchmark::DoNotOptimize(f.fired);
}
BENCHMARK(BM_BusyFrameUpdate)->Unit(benchmark::kMillisecond);

// Points the asset root at the frame's folder and draws it once, so that every texture is made
// before timing; false (and the benchmark skipped) when the images did not load as they should.
bool prepareRender(benchmark::State& state, BusyFrame& f) {
    state.SetLabel(f.withAssets ? "real images" : "placeholders");
    f.use();
    f.engine->step();
    f.renderer->render(f.engine->stage());
    const render::CacheCounts counts = f.renderer->cacheCounts();
    state.counters["images"] = static_cast<double>(counts.images);
    state.counters["placeholders"] = static_cast<double>(counts.placeholders);
    const bool loaded = counts.images == 2 && counts.placeholders == 0;
    const bool missing = counts.images == 0 && counts.placeholders > 0;
    if (f.withAssets ? !loaded : !missing) {
        state.SkipWithError(f.withAssets ? "the image files did not load"
                                         : "images loaded from an empty folder");
        return false;
    }
    return true;
}

// The twin of the frame as it stands; nullptr (and the benchmark skipped) when it cannot draw
// every object of the scene or read other files than the engine did.
std::unique_ptr<BareFrame> bareTwin(benchmark::State& state, BusyFrame& f) {
    auto bare = std::make_unique<BareFrame>(f.engine->stage(), f.renderer->frameWidth(),
                                            f.renderer->frameHeight());
    if (!bare->ready() || bare->skipped() > 0 || bare->filesLoaded() != (f.withAssets ? 2 : 0)) {
        state.SkipWithError("the bare twin cannot draw this scene as the engine does");
        return nullptr;
    }
    return bare;
}

void BM_BusyFrameRender(benchmark::State& state) {
    BusyFrame& f = busy(state.range(0) != 0);
    if (!prepareRender(state, f)) return;
    auto bare = bareTwin(state, f);
    if (!bare) return;
    bare->draw();
    const double off = differingShare(*f.renderer, bare->frame());
    state.counters["pixels_off"] = off;
    if (off > 0.001) {
        state.SkipWithError("the bare twin draws another picture");
        return;
    }
    Stage& stage = f.engine->stage();
    BareRatio ratio(state);
    for (auto _ : state) ratio.iteration([&] { f.renderer->render(stage); }, [&] { bare->draw(); });
}
BENCHMARK(BM_BusyFrameRender)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BusyFrameRenderBare(benchmark::State& state) {
    BusyFrame& f = busy(state.range(0) != 0);
    if (!prepareRender(state, f)) return;
    auto bare = bareTwin(state, f);
    if (!bare) return;
    state.counters["images"] = bare->filesLoaded();
    state.counters["placeholders"] = bare->placeholders();
    for (auto _ : state) bare->draw();
}
BENCHMARK(BM_BusyFrameRenderBare)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
