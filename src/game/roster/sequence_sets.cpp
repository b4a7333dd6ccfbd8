/*
 * Turns a set's name into the sheet and sequence list for one unit. The lookup scans the five
 * groups in order, then the set's own rows are added before its base's, so earlier entries shadow
 * later ones. Each call builds a fresh list, which is why two units of one set can differ in pace.
 */
#include "game/roster/sequence_sets.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

// The first match wins, so names must be unique across all five groups. The pointer refers to the
// group's own storage, not to the temporary span.
const SequenceSet* findSet(std::string_view name) {
    for (auto group :
         {fighterSequenceSets(), daggerToBallTankSequenceSets(), activatorToSpiderSequenceSets(),
          bossSequenceSets(), harmlessSequenceSets()}) {
        for (const SequenceSet& set : group) {
            if (set.name == name) return &set;
        }
    }
    return nullptr;
}

bool named(const std::vector<platform::SequenceData>& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s.name == name; });
}

// Adds the set's sequences that `out` does not hold yet (a derived set's own come first and
// win). A name repeated within the set's own list is the sheet's double definition: the first
// one is kept.
void addRows(const SequenceSet& set, std::vector<platform::SequenceData>& out) {
    // Kept apart from `out` so that a base name the derived set has overridden is skipped without
    // being logged as a double.
    std::vector<std::string_view> seen;
    for (const SequenceRow& row : set.sequences) {
        // One draw per row, shared by all its names: the blob's "idle" gets 500 plus 10 to 200.
        // Only the upper bound is tested, so a range from 0, like the ghoul's, still draws.
        const double time =
            row.time + (row.randomTo > 0 ? platform::random(row.randomFrom, row.randomTo) : 0);
        for (std::string_view name : row.names) {
            if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
                platform::logOnce(
                    "sequence twice:" + std::string(set.name) + ":" + std::string(name),
                    "sheet " + std::string(set.name) + " names \"" + std::string(name) +
                        "\" twice; the first definition is kept");
                continue;
            }
            seen.push_back(name);
            if (named(out, name)) continue;
            out.push_back({.name = std::string(name),
                           .start = row.start,
                           .count = row.count,
                           .frames = row.frames,
                           .time = time,
                           .loopCount = row.loops});
        }
    }
}

}  // namespace

ResolvedSheet resolveSequenceSet(std::string_view name) {
    const SequenceSet* set = findSet(name);
    if (!set) {
        return {.path = std::string(name),
                .sheet = {.frameWidth = 32, .frameHeight = 32, .numFrames = 1},
                .sequences = {{.name = "idle"}, {.name = "death", .loopCount = kOnce}}};
    }
    // Only one level is followed: a base's own base is not looked up.
    const SequenceSet* base = set->base.empty() ? nullptr : findSet(set->base);
    ResolvedSheet out{.path = std::string(set->path), .sheet = set->sheet, .lacks = set->lacks};
    // Width 0 means no layout was given; the base's is then taken whole. `path` and `lacks` are
    // not inherited.
    if (base && out.sheet.frameWidth == 0) out.sheet = base->sheet;
    addRows(*set, out.sequences);
    if (base) addRows(*base, out.sequences);
    return out;
}

}  // namespace game
