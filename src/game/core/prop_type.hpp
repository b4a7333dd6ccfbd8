#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// The kind of a map prop, as the tables that treat props by kind know it: the harvest kinds,
// the hero's contact rows, the freeze's puzzle pieces. Its name is the prop's type as the rows
// and the logs spell it. Plain scenery has none.
enum class PropType : std::uint8_t {
    none,
    // ---- harvestables
    flower,
    leaf,
    cactus,
    tree,
    campTree,
    skull,
    bone,
    // ---- destructibles and chests
    rock,
    crate,
    spaceShip,
    torch,
    treasure,
    // ---- puzzle pieces and talk spots
    campFire,
    lava,
    purple,
    blueFire,
    blueFireDmg,
    bomb,
    skullHeadActivator,
    Story,
    dirtStory,
    // ---- mechanisms
    activator,
    circuitActivator,
    energizedCircuitActivator,
    floorButton,
    ridge,
    hand,
    // ---- blockers
    blocker,
    branchActivator,
    // ---- a screen's own walls
    roof,
    wall,
};

inline constexpr NameTable<PropType, 32> kPropTypeNames = {{
    {PropType::none, ""},
    {PropType::flower, "flower"},
    {PropType::leaf, "leaf"},
    {PropType::cactus, "cactus"},
    {PropType::tree, "tree"},
    {PropType::campTree, "campTree"},
    {PropType::skull, "skull"},
    {PropType::bone, "bone"},
    {PropType::rock, "rock"},
    {PropType::crate, "crate"},
    {PropType::spaceShip, "spaceShip"},
    {PropType::torch, "torch"},
    {PropType::treasure, "treasure"},
    {PropType::campFire, "campFire"},
    {PropType::lava, "lava"},
    {PropType::purple, "purple"},
    {PropType::blueFire, "blueFire"},
    {PropType::blueFireDmg, "blueFireDmg"},
    {PropType::bomb, "bomb"},
    {PropType::skullHeadActivator, "skullHeadActivator"},
    {PropType::Story, "Story"},
    {PropType::dirtStory, "dirtStory"},
    {PropType::activator, "activator"},
    {PropType::circuitActivator, "circuitActivator"},
    {PropType::energizedCircuitActivator, "energizedCircuitActivator"},
    {PropType::floorButton, "floorButton"},
    {PropType::ridge, "ridge"},
    {PropType::hand, "hand"},
    {PropType::blocker, "blocker"},
    {PropType::branchActivator, "branchActivator"},
    {PropType::roof, "roof"},
    {PropType::wall, "wall"},
}};

constexpr std::string_view propTypeName(PropType t) {
    return nameIn(kPropTypeNames, t);
}
constexpr std::optional<PropType> propTypeNamed(std::string_view name) {
    return valueIn(kPropTypeNames, name);
}

}  // namespace game
