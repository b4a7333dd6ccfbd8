#include "game/screens/wall_shapes.hpp"

#include "platform/core/log.hpp"

namespace game {

// Placeholder until the wall-shape modules land: no module reads, so screens build without
// their painted walls.

const std::vector<RoofFixture>& RoofShapeSet::get(std::string_view name) const {
    static const std::vector<RoofFixture> kNone;
    auto it = data.find(name);
    return it == data.end() ? kNone : it->second;
}

std::string RoofShapeSet::getFixtureId(std::string_view name, int index) const {
    const auto& list = get(name);
    if (index < 1 || index > static_cast<int>(list.size())) return "";
    return list[static_cast<std::size_t>(index - 1)].pe_fixture_id;
}

RoofShapeSet RoofModule::physicsData(double) const {
    return base;
}

std::optional<RoofModule> parseRoofModule(std::string_view, std::string_view) {
    return {};
}

std::optional<RoofModule> loadRoofModule(const std::filesystem::path&, std::string_view module) {
    platform::log("Wall shapes: module ", module, " is not available yet");
    return {};
}

}  // namespace game
