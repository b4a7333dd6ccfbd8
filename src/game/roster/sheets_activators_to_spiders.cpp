// The activators', tooth walkers', blobs', ticks', slimes' and spiders' sheets and sequences.
#include "game/roster/sequence_sets.hpp"

namespace game {
namespace {

using S = SequenceRow;
const std::vector<SequenceSet> kSets = {};

}  // namespace

std::span<const SequenceSet> activatorToSpiderSequenceSets() {
    return kSets;
}

}  // namespace game
