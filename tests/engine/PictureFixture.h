#pragma once

#include "AssetFolder.h"
#include "engine/base/Color.h"
#include "engine/render/Pictures.h"
#include "support/EngineFixture.h"
#include "support/Pixels.h"

namespace torvane {

/// An engine whose only assets are "white.png" (40 x 40) and "flag.png" (400 x 100: red left, blue right).
class PictureFixture : public EngineFixture {
protected:
    PictureFixture() {
        pictures::clear();
        paint("white.png", 40, 40, colors::white, colors::white);
        paint("flag.png", 400, 100, colors::red, colors::blue);
    }
    ~PictureFixture() override { pictures::clear(); }

    /// What the screen shows at a point of the world.
    static Color colorAt(Vec2 world) { return torvane::colorAt(screenshot(), world); }

    AssetFolder assets;

private:
    void paint(const char* name, int width, int height, Color left, Color right) const {
        Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            const Color color = i % width < width / 2 ? left : right;
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
        }
        image.save(assets.path / name);
    }
};

} // namespace torvane
