/*
 * Converts points, sizes, rectangles, transforms and colours by plain overloads, without any
 * state.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>
#include <algorithm>

#include "platform/Color.h"
#include "platform/Geometry.h"

/// Between the platform's values and Qt's.
namespace desktop {

inline QPointF ToQt(platform::Vec2 point) {
    return {point.x, point.y};
}

inline QRectF ToQt(const platform::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform ToQt(const platform::Affine& map) {
    // Qt multiplies row vectors, so each axis fills a row: the point (1, 0) lands on `xAxis` plus
    // `origin`.
    return {map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
}

inline QColor ToQt(platform::Color color) {
    // Qt expects parts from 0 to 1, so a brighter value such as 1.2 is cut to 1.
    const auto unit = [](float part) { return std::clamp(part, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline platform::Vec2 FromQt(QPointF point) {
    return {point.x(), point.y()};
}

inline platform::Vec2 FromQt(QSizeF size) {
    return {size.width(), size.height()};
}

inline platform::Rect FromQt(const QRectF& rect) {
    return platform::Rect::Of(FromQt(rect.topLeft()), FromQt(rect.size()));
}

}  // namespace desktop
