#pragma once

// The pictures of the memory game: the game's own enemies, bosses and birds, alive but harmless.

namespace torvane {

class Node;

inline constexpr int memoryAvatarKinds = 30;

/// Sized and placed for a tile whose centre is the origin. `GameManager::isMemoryGame` must be set.
Node* createMemoryAvatar(int kind);

} // namespace torvane
