#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Sprite;
struct SpriteFrame;

/// Puts a number into a printf pattern such as "crow_%d.png". A doubled percent sign is left as a single one.
std::string formatName(std::string_view pattern, int number);

/// The atlas frames that a pattern names, from 0 (or from 1) up to the first gap. Never empty: when there are none,
/// the first is reported as a missing picture.
std::vector<const SpriteFrame*> collectFrames(std::string_view pattern);

/// A sprite that plays the frames once and removes itself.
Sprite* createOneShot(const std::vector<const SpriteFrame*>& frames, float frameDelay, Vec2 where);

} // namespace torvane
