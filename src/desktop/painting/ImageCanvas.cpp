#include "desktop/painting/ImageCanvas.h"

#include <utility>

#include "desktop/painting/ClipScope.h"
#include "desktop/painting/Conversions.h"
#include "desktop/painting/ShapePainter.h"
#include "desktop/video/VideoPicture.h"

namespace desktop {
namespace {

/// The part of a shape that nothing shows through, which may be empty.
platform::Rect SolidPart(const platform::Shape& shape) {
    if (const auto* box = std::get_if<platform::BoxShape>(&shape)) {
        const bool isOpaque = box->fill.color.a >= 1 && box->fill.fadeTo.value_or(platform::WHITE).a >= 1;
        if (isOpaque) return box->rect.Grown(-box->radius);
    } else if (const auto* picture = std::get_if<platform::PictureShape>(&shape)) {
        if (picture->tint.a >= 1 && dynamic_cast<const VideoPicture*>(picture->picture.get()))
            return picture->rect;
    }
    return {};
}

/// Whether the command is sure to leave nothing of what was in the area.
bool Hides(const platform::DrawCommand& command, const QRect& area) {
    const platform::Rect solid = SolidPart(command.shape);
    if (solid.IsEmpty() || command.opacity < 1) return false;
    const platform::Affine& transform = command.transform;
    if (transform.xAxis.y != 0 || transform.yAxis.x != 0 || transform.xAxis.x <= 0 || transform.yAxis.y <= 0)
        return false;

    const auto covers = [&](const platform::Rect& rect) {
        return !rect.IsEmpty() && SnapToPixels(ToQt(rect)).contains(area);
    };
    if (command.clip && !covers(command.clip->rect.Grown(-command.clip->radius))) return false;
    return covers(transform.Map(solid));
}

/// The commands that show in the area, back to front.
std::vector<const platform::DrawCommand*> VisibleIn(const QRect& area, const platform::DisplayList& frame) {
    std::vector<const platform::DrawCommand*> visible;
    for (const platform::DrawCommand& command : frame) {
        if (!PixelBounds(command).intersects(area)) continue;
        if (Hides(command, area)) visible.clear();
        visible.push_back(&command);
    }
    return visible;
}

}  // namespace

void ImageCanvas::Show(platform::DisplayList frame) {
    damage.AddDifference(shown, frame);
    shown = std::move(frame);
    if (Repair()) ++paintedFrames;
}

void ImageCanvas::Resize(QSize size) {
    if (size == image.size()) return;
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    Invalidate();
}

void ImageCanvas::Settle() {
    Repair();
}

bool ImageCanvas::Repair() {
    rasters.BeginFrame();
    const Damage owed = std::exchange(damage, {});
    bool painted = false;
    for (const QRect& damaged : owed.Areas()) {
        const QRect area = damaged & image.rect();
        if (area.isEmpty()) continue;
        Paint(area);
        if (onPainted) onPainted(area);
        painted = true;
    }
    return painted;
}

void ImageCanvas::Paint(const QRect& area) {
    const auto visible = VisibleIn(area, shown);
    QPainter painter(&image);
    if (visible.empty() || !Hides(*visible.front(), area)) painter.fillRect(area, Qt::black);

    ShapePainter shapes(painter, rasters);
    std::optional<ClipScope> clip;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const platform::DrawCommand& command = *visible[i];
        if (i == 0 || command.clip != visible[i - 1]->clip) clip.emplace(painter, image, area, command.clip);
        if (shapes.Paint(command) == ShapePainter::Quality::Draft) damage.Add(PixelBounds(command));
    }
}

}  // namespace desktop
