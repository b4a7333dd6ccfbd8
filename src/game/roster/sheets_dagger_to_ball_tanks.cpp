// The daggers, hunters, warriors, casters, gunners, ghouls, spitters, summoners, wasps, bats and
// ball tanks: their sheets and sequences.
#include "game/roster/sequence_sets.hpp"

namespace game {
namespace {

using S = SequenceRow;
const std::vector<SequenceSet> kSets = {};

}  // namespace

std::span<const SequenceSet> daggerToBallTankSequenceSets() {
    return kSets;
}

}  // namespace game
