#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/Canvas.h"

namespace desktop {

/// Keeps a painter within a clip and an area while it lives. Qt's own rounded clips are jagged and slow, so
/// this one clips to the rectangle, and at its end puts back what the corners held outside their arcs.
class ClipScope {
public:
    ClipScope(QPainter& painter, const QImage& target, const QRect& area,
              const std::optional<platform::Clip>& clip);
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope();

private:
    struct Corner {
        QPoint position;
        QImage outside;
    };

    QPainter& painter;
    std::vector<Corner> corners;
};

}  // namespace desktop
