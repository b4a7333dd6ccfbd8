/*
 * Reads wall-shape modules from JSON, checks their records and turns them into platform fixtures.
 * loadRoofModule reads the file and hands its text to parseRoofModule, which passes each record
 * through readFixture and keeps the usable ones in file order. The helpers that read a field
 * return an empty string for success, or else a piece of a sentence that their callers complete
 * into one log line. A module keeps its shapes at scale 1; physicsData gives out scaled copies,
 * whose records toFixtureDef converts.
 */
#include "game/screens/wall_shapes.hpp"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "game/props/prop_outline.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/json.hpp"

namespace game {
namespace {

using nlohmann::json;

// The value of a material field, or what is wrong with it. Absent fields keep the export's
// values (density 2, friction 0, bounce 0); the solver takes no negative material.
std::string readMaterial(const json& record, const char* field, double& out) {
    // On an absent or refused field `out` is left as it was, which is how the defaults of
    // RoofFixture survive.
    auto it = record.find(field);
    if (it == record.end()) return {};
    if (!it->is_number()) return std::string("a \"") + field + "\" that is not a number";
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < 0) return std::string("a \"") + field + "\" below 0 or endless";
    out = v;
    return {};
}

// Serves both the unsigned 16-bit masks and the signed group index: -1 is refused for maskBits but
// taken for groupIndex, and 65536 is refused for both.
template <class Int>
std::string readBits(const json& filter, const char* field, Int& out) {
    auto it = filter.find(field);
    if (it == filter.end()) return {};
    if (!it->is_number_integer())
        return std::string("a filter \"") + field + "\" that is not whole";
    using Limits = std::numeric_limits<Int>;
    // An unsigned value is compared as unsigned, because one above the signed 64-bit maximum would
    // turn negative if read as signed and could pass the check.
    if (it->is_number_unsigned() ? it->get<std::uint64_t>() > std::uint64_t{Limits::max()}
                                 : (it->get<std::int64_t>() < std::int64_t{Limits::min()} ||
                                    it->get<std::int64_t>() > std::int64_t{Limits::max()})) {
        return std::string("a filter \"") + field + "\" out of range";
    }
    out = static_cast<Int>(it->get<std::int64_t>());
    return {};
}

std::string readFilter(const json& record, RoofFixture::Filter& out) {
    auto it = record.find("filter");
    if (it == record.end()) return {};
    if (!it->is_object()) return "a \"filter\" that is not an object";
    // The braces run all three reads before the loop looks at a result, so a bad maskBits still
    // leaves categoryBits and groupIndex written. The first problem in this order is the one
    // reported.
    for (std::string problem :
         {readBits(*it, "categoryBits", out.categoryBits), readBits(*it, "maskBits", out.maskBits),
          readBits(*it, "groupIndex", out.groupIndex)}) {
        if (!problem.empty()) return problem;
    }
    return {};
}

// The outline of a polygon record: the checks the solver needs, so a bad record never reaches
// it (a polygon it cannot take would abort the game).
std::string readShape(const json& shape, std::vector<double>& out, bool& concave) {
    if (!shape.is_array()) return "a \"shape\" that is not a list of numbers";
    std::vector<double> numbers;
    numbers.reserve(shape.size());
    for (const json& n : shape) {
        if (!n.is_number()) return "a \"shape\" that is not a list of numbers";
        numbers.push_back(n.get<double>());
    }
    if (numbers.size() % 2 == 1) {
        return "an odd count of numbers (" + std::to_string(numbers.size()) + ") in \"shape\"";
    }
    const OutlineCheck check = checkOutline(numbers);
    // An empty vertex list is the sign of refusal; a concave outline is accepted and flagged. What
    // is stored is the record's own numbers, not the checked vertices.
    if (check.vertices.empty()) return "an outline the solver refuses: " + check.problem;
    concave = check.concave;
    out = std::move(numbers);
    return {};
}

std::string readRadius(const json& radius, std::optional<double>& out) {
    if (!radius.is_number()) return "a \"radius\" that is not a number";
    const double r = radius.get<double>();
    if (!std::isfinite(r) || r <= 0) return "a \"radius\" that is not above 0";
    out = r;
    return {};
}

// Fills `out` from one record, or says why the record cannot be a fixture.
std::string readFixture(const json& record, RoofFixture& out, bool& concave) {
    // Each message starts with a verb, since the caller puts the shape name and record number
    // before it: readMaterial's `a "density" below 0 or endless` gains "has " here and is logged
    // as `record 3 has a "density" below 0 or endless; skipped`. On failure `out` may be half
    // filled, so the caller must drop it.
    if (!record.is_object()) return "is not an object";
    if (auto id = record.find("pe_fixture_id"); id != record.end()) {
        if (!id->is_string()) return "has a \"pe_fixture_id\" that is not a string";
        out.pe_fixture_id = id->get<std::string>();
    }
    for (std::string problem :
         {readMaterial(record, "density", out.density),
          readMaterial(record, "friction", out.friction),
          readMaterial(record, "bounce", out.bounce), readFilter(record, out.filter)}) {
        if (!problem.empty()) return "has " + problem;
    }
    // Exactly one of the two must be present, as toFixtureDef picks circle or polygon by whether
    // the radius is set.
    auto shape = record.find("shape");
    auto radius = record.find("radius");
    if (shape != record.end() && radius != record.end()) return "has both \"shape\" and \"radius\"";
    if (shape == record.end() && radius == record.end())
        return "has neither \"shape\" nor \"radius\"";
    std::string problem = shape != record.end() ? readShape(*shape, out.shape, concave)
                                                : readRadius(*radius, out.radius);
    return problem.empty() ? problem : "has " + problem;
}

bool readFile(const std::filesystem::path& path, std::string& out, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "no such file";
        return false;
    }
    // When file_size fails it returns the largest value, which also passes the comparison, so ec
    // is asked first to tell a failure from an oversized file.
    if (std::filesystem::file_size(path, ec) > kMaxRoofModuleBytes || ec) {
        why = ec ? ec.message() : "larger than a module can be";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace

const std::vector<RoofFixture>& RoofShapeSet::get(std::string_view name) const& {
    // Static, so that the reference returned for an unknown name outlives the call.
    static const std::vector<RoofFixture> kNone;
    auto it = data.find(name);
    return it == data.end() ? kNone : it->second;
}

std::vector<RoofFixture> RoofShapeSet::get(std::string_view name) && {
    auto it = data.find(name);
    // The list is moved out, so a named set passed through std::move loses it.
    return it == data.end() ? std::vector<RoofFixture>{} : std::move(it->second);
}

std::string RoofShapeSet::getFixtureId(std::string_view name, int index) const {
    const auto& list = get(name);
    // Index 1 is list[0]; 0, negatives and anything past the size give "".
    if (index < 1 || index > static_cast<int>(list.size())) return "";
    return list[static_cast<std::size_t>(index - 1)].pe_fixture_id;
}

RoofShapeSet RoofModule::physicsData(double scale) const {
    // Works on a copy, leaving base untouched. At scale 0.5 a vertex at (120, -40) becomes (60,
    // -20); only shape and radius change, while density, friction, bounce and filter stay.
    RoofShapeSet set = base;
    for (auto& [name, list] : set.data) {
        for (RoofFixture& f : list) {
            for (double& v : f.shape) v *= scale;
            if (f.radius) *f.radius *= scale;
        }
    }
    return set;
}

std::string roofShapeName(std::string_view module) {
    constexpr std::string_view kPrefix = "roof";
    // The bare word "roof" is refused too, as it would leave nothing to put between "map" and
    // "Roof".
    if (!module.starts_with(kPrefix) || module.size() == kPrefix.size()) return "";
    return "map" + std::string(module.substr(kPrefix.size())) + "Roof";
}

platform::FixtureDef toFixtureDef(const RoofFixture& f) {
    platform::FixtureDef def;
    if (f.radius) {
        def = platform::FixtureDef::circle(*f.radius);
    } else {
        std::vector<platform::Point> corners;
        // Takes the numbers in pairs, so six give three corners; the bound keeps i + 1 inside the
        // list.
        for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2)
            corners.push_back({f.shape[i], f.shape[i + 1]});
        def = platform::FixtureDef::polygon(std::move(corners));
    }
    def.density = f.density;
    def.friction = f.friction;
    def.bounce = f.bounce;
    def.filter = {.categoryBits = f.filter.categoryBits,
                  .maskBits = f.filter.maskBits,
                  .groupIndex = f.filter.groupIndex};
    return def;
}

// Only text that does not parse, or whose top level is not an object, loses the whole module; a
// bad list or record costs just itself.
std::optional<RoofModule> parseRoofModule(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    // The same rules as a save's: a module nests four deep, far below the limit.
    std::optional<json> doc = platform::parseJson(
        std::string(text), file, {.maxBytes = kMaxRoofModuleBytes, .maxDepth = 16});
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        platform::log(file, ": expected an object of fixture lists by shape name");
        return std::nullopt;
    }
    RoofModule module;
    for (const auto& [name, records] : doc->items()) {
        if (!records.is_array()) {
            platform::log(file, ": \"", name, "\" is not a list of fixtures; skipped");
            continue;
        }
        // Creates the entry before any record is read, so a name whose records are all skipped
        // still exists with an empty list.
        std::vector<RoofFixture>& list = module.base.data[name];
        for (std::size_t i = 0; i < records.size(); ++i) {
            RoofFixture fixture;
            bool concave = false;
            if (std::string problem = readFixture(records[i], fixture, concave); !problem.empty()) {
                // Counts records as they stand in the file. Skipped ones leave no gap in the list:
                // if record 2 is dropped, record 3 becomes element 2 for getFixtureId.
                platform::log(file, ": \"", name, "\" record ", i + 1, " ", problem, "; skipped");
                continue;
            }
            if (concave) {
                platform::log(file, ": \"", name, "\" record ", i + 1,
                              " is not convex; the wall takes its convex hull");
            }
            list.push_back(std::move(fixture));
        }
    }
    return module;
}

std::optional<RoofModule> loadRoofModule(const std::filesystem::path& contentFolder,
                                         std::string_view module) {
    const std::filesystem::path path = contentFolder / "body" / (std::string(module) + ".json");
    std::string text, why;
    if (!readFile(path, text, why)) {
        platform::log(path.string(), ": cannot read the wall-shape module (", why,
                      "); the screen stands without its painted walls");
        return std::nullopt;
    }
    std::optional<RoofModule> loaded = parseRoofModule(text, path.string());
    if (!loaded) return std::nullopt;
    // parseRoofModule leaves the name empty, so it is set here.
    loaded->name = std::string(module);
    // A missing list is only logged: the module is still returned, and get of that name then
    // yields an empty list.
    if (const std::string shape = roofShapeName(module);
        loaded->base.data.find(shape) == loaded->base.data.end()) {
        platform::log(path.string(), ": no fixture list \"", shape,
                      "\"; the screen stands without its painted walls");
    }
    return loaded;
}

}  // namespace game
