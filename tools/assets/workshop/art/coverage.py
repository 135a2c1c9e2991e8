"""Where a picture is wholly opaque, so that the game can draw that part without blending."""

import numpy as np


def opaque_box(image, block=4, least=4096):
    """The largest box of `image` that is wholly opaque, one pixel in from its edge so that filtering reads nothing
    clear, as (left, top, width, height); or None when it is too small to be worth drawing apart."""
    alpha = np.asarray(image.getchannel("A"))
    rows, columns = alpha.shape[0] // block, alpha.shape[1] // block
    if not rows or not columns:
        return None
    # A block counts only when all its pixels are opaque: the box is found on blocks, which is quick and safe.
    solid = (alpha[: rows * block, : columns * block] == 255).reshape(rows, block, columns, block).all(axis=(1, 3))
    best, heights = (0, 0, 0, 0, 0), np.zeros(columns, dtype=int)
    for row in range(rows):
        heights = np.where(solid[row], heights + 1, 0)
        stack = []  # columns of rising heights
        for column in range(columns + 1):
            height = heights[column] if column < columns else 0
            start = column
            while stack and heights[stack[-1]] >= height:
                top = stack.pop()
                start = stack[-1] + 1 if stack else 0
                area = int(heights[top]) * (column - start)
                if area > best[0]:
                    best = (area, start, row + 1 - int(heights[top]), column - start, int(heights[top]))
            stack.append(column)
    _, left, top, width, height = best
    box = (left * block + 1, top * block + 1, width * block - 2, height * block - 2)
    return box if box[2] > 0 and box[3] > 0 and box[2] * box[3] >= least else None
