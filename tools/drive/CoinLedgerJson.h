#pragma once

#include <string>

namespace torvane {

/// Every level's coin ledger, its star thresholds and what it pays at worst, and the coins and hit points of every
/// enemy that a level sends in, as one JSON object. Needs the game to be started.
std::string coinLedgerJson();

} // namespace torvane
