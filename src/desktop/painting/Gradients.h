#pragma once

#include <QBrush>
#include <QImage>

#include "platform/Canvas.h"

/// Two ways to paint a `Fill` that has a second colour.
namespace desktop {

/// Stretches over whatever shape it fills, under any transform. Slow, and it shows bands on a large area.
QBrush GradientBrush(const platform::Fill& fill);

/// The size of a tile that, repeated, covers a box with the gradient: a strip of rows, where
/// the direction allows.
QSize GradientTileSize(const platform::Fill& fill, QSize box);

/// The gradient as pixels, dithered against banding.
QImage GradientTile(const platform::Fill& fill, QSize size);

}  // namespace desktop
