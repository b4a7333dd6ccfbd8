// A wall-shape module's text through its loader: every fixture it keeps is one the solver takes
// (a polygon of 3 to 8 finite vertices with some area, or a circle), with material it accepts,
// and every scale builds the same lists without touching the module.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/props/prop_outline.hpp"
#include "game/screens/wall_shapes.hpp"
#include "max_len.hpp"
#include "quiet_log.hpp"

namespace {

void checkFixture(const game::RoofFixture& f) {
    for (double m : {f.density, f.friction, f.bounce}) {
        if (!std::isfinite(m) || m < 0) fuzz::fail();
    }
    if (f.radius) {
        if (!f.shape.empty() || !std::isfinite(*f.radius) || *f.radius <= 0) fuzz::fail();
        return;
    }
    if (f.shape.size() % 2 != 0) fuzz::fail();
    const game::OutlineCheck check = game::checkOutline(f.shape);
    if (check.vertices.empty() || check.unpaired) fuzz::fail();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::answerLimitQuery(game::kMaxRoofModuleBytes);
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<game::RoofModule> module = game::parseRoofModule(text, "fuzzed module");
    if (!module) return 0;
    const game::RoofShapeSet once = module->physicsData(1);
    if (!(once == module->base)) fuzz::fail();
    const game::RoofShapeSet twice = module->physicsData(2);
    for (const auto& [name, list] : module->base.data) {
        const auto& scaled = twice.get(name);
        if (scaled.size() != list.size()) fuzz::fail();
        for (std::size_t i = 0; i < list.size(); ++i) {
            checkFixture(list[i]);
            if (scaled[i].shape.size() != list[i].shape.size()) fuzz::fail();
            if (twice.getFixtureId(name, static_cast<int>(i) + 1) != list[i].pe_fixture_id)
                fuzz::fail();
        }
    }
    if (!(module->physicsData(1) == once)) fuzz::fail();
    return 0;
}
