#pragma once
#include <string_view>

namespace game {

struct EnemyRow;
struct PropRow;
struct BundleRow;

// What a screen row's constructor name stands for: a unit of the roster, a prop, or a bundle.
struct Constructor {
    enum class Kind { none, unit, prop, bundle } kind = Kind::none;
    const EnemyRow* unit = nullptr;
    const PropRow* prop = nullptr;
    const BundleRow* bundle = nullptr;
    explicit operator bool() const { return kind != Kind::none; }
};

// The named constructor of that name (createEnemyGuard, createBgTree1, createGrassBundles ...),
// looked up in one table of every roster, prop and bundle row, made once; none for a name
// that no row has.
Constructor resolveConstructor(std::string_view name);

}  // namespace game
