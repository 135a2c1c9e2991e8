/*
 * Draws a node tree in two passes. The first walks the visible nodes, works out each one's canvas
 * from its parent's, and records strokes in tree order; the second sorts these by global z and
 * lets the nodes draw. Stroke canvases point into clip lines that the painter owns, so it must
 * outlive both passes.
 */
#include "engine/render/Painter.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>

namespace torvane {
namespace {

/// Flattens a tree into drawing order, with what each node inherits from those above it.
class Painter {
public:
    void collect(const Node& node, const Canvas& inherited) {
        if (!node.isVisible())
            return;
        Canvas own = inherited.transformed(node.getNodeToParentTransform())
                         .tinted(ColorF::from(node.getColor(), node.getOpacity()));
        // The shader is not inherited, while close-ups, once enabled, stay on for the whole
        // subtree.
        own.shader = node.getShader();
        own.closeUps = inherited.closeUps || node.isCloseUpsEnabled();

        const auto& children = node.getChildren();
        const Canvas forChildren = children.empty() ? own : passDown(node, own);
        auto child = children.begin();
        // Relies on children being in ascending local z: it stops at the first that is not
        // negative.
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
            collect(**child, forChildren);
        if (own.color.a > 0)
            strokes.push_back({&node, own});
        for (; child != children.end(); ++child)
            collect(**child, forChildren);
    }

    void drawAll(float opacity) {
        const auto globalZ = [](const Stroke& stroke) { return stroke.node->getGlobalZOrder(); };
        // Stable, so that strokes of equal global z keep their tree order.
        if (!std::ranges::is_sorted(strokes, {}, globalZ))
            std::ranges::stable_sort(strokes, {}, globalZ);
        for (const Stroke& stroke : strokes)
            stroke.node->draw(stroke.canvas.tinted({1, 1, 1, opacity}));
    }

private:
    struct Stroke {
        const Node* node;
        Canvas canvas;
    };

    Canvas passDown(const Node& node, Canvas canvas) {
        canvas.color = node.cascade(canvas.color);
        std::vector<Vec2> window = node.getClipCorners();
        if (window.size() < 3)
            return canvas;
        for (Vec2& corner : window)
            corner = canvas.transform.apply(corner);
        // Clipping keeps the left of each line, so a clockwise window would cut everything away.
        if ((window[1] - window[0]).cross(window[2] - window[1]) < 0) // mirrored on the way to the screen
            std::ranges::reverse(window);

        std::vector<Vec2>& lines = clips.emplace_back(canvas.clip.begin(), canvas.clip.end());
        // Edges join the inherited ones, so nested clips intersect: two windows of 4 corners give
        // 16 points.
        for (std::size_t i = 0; i < window.size(); ++i)
            lines.insert(lines.end(), {window[i], window[(i + 1) % window.size()]});
        canvas.clip = lines;
        return canvas;
    }

    std::vector<Stroke> strokes;
    // A deque, as adding at its end leaves the vectors that clip spans point into where they are.
    std::deque<std::vector<Vec2>> clips;
};

} // namespace

void paint(const Node& root, DrawList& list, float opacity) {
    Painter painter;
    painter.collect(root, {.list = &list});
    painter.drawAll(opacity);
}

} // namespace torvane
