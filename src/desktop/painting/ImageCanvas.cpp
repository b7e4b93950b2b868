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

bool IsUpright(const platform::Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 && transform.yAxis.y > 0;
}

/// Whether the command's clip, if it has one, lets it reach all of the area.
bool ClipSpans(const platform::DrawCommand& command, const QRect& area) {
    if (!command.clip) return true;
    const platform::Rect inside = command.clip->rect.Grown(-command.clip->radius);
    return !inside.IsEmpty() && SnapToPixels(ToQt(inside)).contains(area);
}

/// Whether the command's part reaches over all of the area, whatever it shows there.
bool Covers(const platform::DrawCommand& command, const platform::Rect& part, const QRect& area) {
    if (!IsUpright(command.transform) || !ClipSpans(command, area)) return false;
    const platform::Rect mapped = command.transform.Map(part);
    return !mapped.IsEmpty() && SnapToPixels(ToQt(mapped)).contains(area);
}

/// Whether the command is sure to leave nothing of what was in the area.
bool Hides(const platform::DrawCommand& command, const QRect& area, const RasterCache& rasters) {
    if (command.opacity < 1) return false;
    if (const QRect opaque = OpaquePixels(command, rasters); !opaque.isEmpty())
        return opaque.contains(area) && ClipSpans(command, area);
    const platform::Rect solid = SolidPart(command.shape);
    return !solid.IsEmpty() && Covers(command, solid, area);
}

bool IsPlainVideo(const platform::DrawCommand& command) {
    const auto* picture = std::get_if<platform::PictureShape>(&command.shape);
    return picture && picture->tint == platform::WHITE && command.opacity >= 1 &&
           dynamic_cast<const VideoPicture*>(picture->picture.get());
}

/// A plain, square colour over all of the area, which the video fills.
bool IsVeilOver(const platform::DrawCommand& command, const platform::DrawCommand& video, const QRect& area,
                const RasterCache& rasters) {
    const auto* box = std::get_if<platform::BoxShape>(&command.shape);
    const bool isPlain =
        box && !box->fill.fadeTo && box->radius <= 0 && (box->borderWidth <= 0 || box->border.a <= 0);
    return isPlain && Covers(command, box->rect, area) && Hides(video, area, rasters);
}

/// The commands that show in the area, back to front.
std::vector<const platform::DrawCommand*> VisibleIn(const QRect& area, const platform::DisplayList& frame,
                                                    const RasterCache& rasters) {
    std::vector<const platform::DrawCommand*> visible;
    for (const platform::DrawCommand& command : frame) {
        if (!PixelBounds(command).intersects(area)) continue;
        if (Hides(command, area, rasters)) visible.clear();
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
    const auto visible = VisibleIn(area, shown, rasters);
    QPainter painter(&image);
    if (visible.empty() || !Hides(*visible.front(), area, rasters)) painter.fillRect(area, Qt::black);

    ShapePainter shapes(painter, rasters);
    std::optional<ClipScope> clip;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const platform::DrawCommand& command = *visible[i];
        if (i == 0 || command.clip != visible[i - 1]->clip) clip.emplace(painter, image, area, command.clip);
        // Mixing the shades over a video into its pixels spares a pass over the whole area for each.
        Veil veil;
        while (IsPlainVideo(command) && i + 1 < visible.size() &&
               IsVeilOver(*visible[i + 1], command, area, rasters)) {
            const platform::DrawCommand& shade = *visible[++i];
            const platform::Color color = std::get<platform::BoxShape>(shade.shape).fill.color;
            veil.Add(color.WithAlpha(color.a * shade.opacity));
        }
        if (shapes.Paint(command, veil) == ShapePainter::Quality::Draft) damage.Add(PixelBounds(command));
    }
}

}  // namespace desktop
