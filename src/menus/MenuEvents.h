#pragma once

#include "engine/input/Events.h"

/// The events that stay on the map.
namespace torvane::events {

inline constexpr Event<> levelListClosed{"levelListClosed"};

// The answers to the quit question.

inline constexpr Event<> closeTheGame{"closeTheGame"};
inline constexpr Event<> removeExitMessageSwallower{"removeExitMessageSwallower"};

// The survey that follows the daily reward, and its answers.

inline constexpr Event<> showRateUsMessage{"showRateUsMessage"};
inline constexpr Event<> likedGame{"likedGame"};
inline constexpr Event<> didntLikeGame{"didntLikeGame"};
inline constexpr Event<> closedSurvey{"closedSurvey"};

// The cues of the pointing hand.

inline constexpr Event<> startLevelSelectionTutorial{"startLevelSelectionTutorial"};
inline constexpr Event<> showMiniGameTutorialHand{"showMiniGameTutorialHand"};

} // namespace torvane::events
