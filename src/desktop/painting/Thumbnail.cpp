/*
 * Scales each command of a frame down to the thumbnail's size and paints the result on an image
 * canvas.
 */
#include "desktop/painting/Thumbnail.h"

#include "desktop/painting/ImageCanvas.h"
#include "desktop/painting/PixelPicture.h"

namespace desktop {

platform::Pixels PaintThumbnail(platform::DisplayList frame, platform::Vec2 frameSize, int width) {
    // 1920 by 1080 at width 320 gives 180; a very flat frame keeps one row.
    const int height = std::max(1, qRound(width * frameSize.y / frameSize.x));
    const platform::Vec2 scale = platform::Vec2(width, height) / frameSize;
    const auto shrink = platform::Affine::Scale(scale);
    for (platform::DrawCommand& command : frame) {
        command.transform = shrink * command.transform;
        // The clip is scaled apart from the command's transform.
        if (command.clip) command.clip = {shrink.Map(command.clip->rect), command.clip->radius * scale.x};
    }
    ImageCanvas canvas;
    canvas.Resize({width, height});
    canvas.Show(std::move(frame));
    return *PixelsOf(canvas.Image());
}

}  // namespace desktop
