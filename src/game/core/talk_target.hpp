/*
 * Pairs each talk target with its spelling and converts in both directions. Both lookups read the
 * same table, so a name from talkTargetName leads back to the same value through talkTargetNamed
 * as long as the spellings stay distinct.
 */
#pragma once
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// `talkingTo`: whom or what the hero stands beside, which decides what the talk button and the
// end of a scenario lead to.
enum class TalkTarget {
    noOne,
    blacksmith,
    merchant,
    merchantBread,
    crafter,
    skullVendor,
    grandma,
    scavengerNpc,
    bunny,
    flamer,
    oldMan,
    activator,
    circuitActivator,
    energizedCircuitActivator,
    branchActivator,
    lava,
    purple,
    blueFire,
    boneBlocker,
    campfire,
};

// Has one row for each of the 20 enumerators; a new target needs its own row here and a count of
// 21.
inline constexpr NameTable<TalkTarget, 20> kTalkTargetNames = {{
    {TalkTarget::noOne, "noOne"},
    {TalkTarget::blacksmith, "blacksmith"},
    {TalkTarget::merchant, "merchant"},
    {TalkTarget::merchantBread, "merchantBread"},
    {TalkTarget::crafter, "crafter"},
    {TalkTarget::skullVendor, "skullVendor"},
    {TalkTarget::grandma, "grandma"},
    {TalkTarget::scavengerNpc, "scavengerNpc"},
    {TalkTarget::bunny, "bunny"},
    {TalkTarget::flamer, "flamer"},
    {TalkTarget::oldMan, "oldMan"},
    {TalkTarget::activator, "activator"},
    {TalkTarget::circuitActivator, "circuitActivator"},
    {TalkTarget::energizedCircuitActivator, "energizedCircuitActivator"},
    {TalkTarget::branchActivator, "branchActivator"},
    {TalkTarget::lava, "lava"},
    {TalkTarget::purple, "purple"},
    {TalkTarget::blueFire, "blueFire"},
    {TalkTarget::boneBlocker, "boneBlocker"},
    {TalkTarget::campfire, "campfire"},
}};

constexpr std::string_view talkTargetName(TalkTarget t) {
    return nameIn(kTalkTargetNames, t);
}
// The optional leaves room for a name that no row holds, so test it before use. "noOne" has a row
// of its own, so it yields a value and not an empty result.
constexpr std::optional<TalkTarget> talkTargetNamed(std::string_view name) {
    return valueIn(kTalkTargetNames, name);
}

}  // namespace game
