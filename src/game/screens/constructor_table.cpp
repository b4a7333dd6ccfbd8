/*
 * Resolves a constructor name to the roster, prop or bundle row that carries it. The first lookup
 * gathers the rows into one map, and later lookups only search that map.
 */
#include "game/screens/constructor_table.hpp"

#include <map>

#include "game/props/bundles.hpp"
#include "game/props/map_prop.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using Table = std::map<std::string_view, Constructor, std::less<>>;

// The names point into the rows, which live as long as the program.
Table makeTable() {
    Table table;
    for (const EnemyRow* row : rosterRows()) {
        if (!row->constructor.empty()) {
            table.emplace(row->constructor,
                          Constructor{.kind = Constructor::Kind::unit, .unit = row});
        }
    }
    // emplace leaves an existing key alone, so a name found in two lists stays with the one read
    // first: unit before prop, prop before bundle.
    for (const PropRow* row : propRows()) {
        if (!row->constructor.empty()) {
            table.emplace(row->constructor,
                          Constructor{.kind = Constructor::Kind::prop, .prop = row});
        }
    }
    for (const BundleRow& row : bundleRows()) {
        table.emplace(row.name, Constructor{.kind = Constructor::Kind::bundle, .bundle = &row});
    }
    return table;
}

}  // namespace

Constructor resolveConstructor(std::string_view name) {
    static const Table kTable = makeTable();
    auto it = kTable.find(name);
    return it == kTable.end() ? Constructor{} : it->second;
}

}  // namespace game
