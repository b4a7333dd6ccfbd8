#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/fixture_def.hpp"

namespace game {

// One fixture of a roof's wall outline, in the layout the shape editor exports: a convex
// polygon (or, which the format allows, a circle) with its physical settings.
struct RoofFixture {
    std::string pe_fixture_id;
    double density = 2, friction = 0, bounce = 0;
    struct Filter {
        std::uint16_t categoryBits = 1, maskBits = 0xFFFF;
        std::int16_t groupIndex = 0;
        bool operator==(const Filter&) const = default;
    } filter;
    // x1, y1, x2, y2 ... of 3 to 8 vertices, clockwise on screen, in map units from the roof
    // image's centre (x to the right, y down). Empty when the fixture is a circle.
    std::vector<double> shape;
    std::optional<double> radius;

    bool operator==(const RoofFixture&) const = default;
};

// What physicsData hands a screen: the fixture lists by shape name (the roof image's stem).
struct RoofShapeSet {
    std::map<std::string, std::vector<RoofFixture>, std::less<>> data;

    // The list of that name in order (element 1 first); empty when the set has none. Asked of a
    // set about to go (physicsData(1).get(name)), it hands over a copy rather than a reference
    // into the dying set.
    const std::vector<RoofFixture>& get(std::string_view name) const&;
    std::vector<RoofFixture> get(std::string_view name) &&;
    // The id of record `index` (from 1) of that list; "" when there is no such record.
    std::string getFixtureId(std::string_view name, int index) const;

    bool operator==(const RoofShapeSet&) const = default;
};

// One wall-shape module ("roofCenter" is data/body/roofCenter.json), as read from its file.
struct RoofModule {
    std::string name;
    RoofShapeSet base;  // at scale 1

    // A fresh set at `scale` on every call, so scaling never accumulates.
    RoofShapeSet physicsData(double scale = 1) const;
};

// The fixture list a module holds for its screen: "roofCenter" holds "mapCenterRoof" (the roof
// image's stem, from "map" on). Empty for a name that is not a roof module's.
std::string roofShapeName(std::string_view module);

// A record as one element of the roof's static body: its polygon (or circle about the image's
// centre), material and filter.
platform::FixtureDef toFixtureDef(const RoofFixture& fixture);

// Reads a module's text. A record that is not a usable fixture is skipped with a log line
// naming the file and the record; text that is not a module gives nullopt, logged the same way.
std::optional<RoofModule> parseRoofModule(std::string_view text, std::string_view fileName);

// A module is a few dozen polygons; a file far larger than that is not one, and is not read.
inline constexpr std::size_t kMaxRoofModuleBytes = std::size_t{1} << 20;

// Reads `<contentFolder>/body/<module>.json`; nullopt (logged) when it is missing or unreadable.
std::optional<RoofModule> loadRoofModule(const std::filesystem::path& contentFolder,
                                         std::string_view module);

}  // namespace game
