#pragma once

#include <bitset>
#include <utility>
#include <vector>

#include "core/slot.h"

// How many pairs of periods fit side by side in a week (a teacher's, a
// section's: no two of them on one period). A pair may start at some slots
// of the week (by code) and never runs into the next day.
using PairStarts = std::bitset<Slot::CodeMax + 1>;

// Pairs of one kind: the slots they may start at, how many are wanted.
using PairKind = std::pair<PairStarts, int>;

// The most that fit where any of them may start: from the first start on.
int fitSideBySide(const PairStarts& starts);

// The most that fit where each kind's pairs may start only at its own
// slots, and no more of a kind than wanted: slot by slot, the counts of
// each kind that can be reached. With too many counts to follow (more
// than 1024) or more than 32 kinds, fitSideBySide() over every kind's
// slots: never fewer than fit.
int mostSideBySide(const std::vector<PairKind>& kinds);
