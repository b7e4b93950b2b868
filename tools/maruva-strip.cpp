// Joins screenshots side by side into one strip, each scaled to the same height, for the README.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace {

// In pixels, both between two shots and around the strip's edge.
constexpr int GAP = 24;
const QColor PAPER{0xE4, 0xEA, 0xF0};

QImage Scaled(const std::string& path, int height) {
    const QImage shot(QString::fromStdString(path));
    // A null image tells the caller that the file could not be read.
    if (shot.isNull()) return {};
    return shot.scaledToHeight(height, Qt::SmoothTransformation);
}

// Rounds the corners by clipping, so the paper already painted shows through them. The radius
// follows the width: a shot 350 pixels wide gets corners of 25.
void DrawRounded(QPainter& painter, const QImage& shot, int x) {
    QPainterPath outline;
    const qreal radius = shot.width() / 14.0;
    // The outline has to match the place and size of the drawn image, or the clip would cut into
    // the shot.
    outline.addRoundedRect(QRectF(x, GAP, shot.width(), shot.height()), radius, radius);
    painter.save();
    painter.setClipPath(outline);
    painter.drawImage(x, GAP, shot);
    painter.restore();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Joins screenshots into one strip."};
    std::string out;
    int height = 720;
    std::vector<std::string> shots;
    cli.add_option("--out", out, "The strip to write, as PNG")->required();
    cli.add_option("--height", height, "The height of each shot in pixels")->check(CLI::Range(64, 4096));
    cli.add_option("shots", shots, "The screenshots, left to right")->required();
    CLI11_PARSE(cli, argc, argv);

    QGuiApplication app(argc, argv);
    std::vector<QImage> scaled;
    // Starts with the left margin, and each shot then adds its width and the gap to its right. Two
    // shots of 300 pixels give 24 + 324 + 324 = 672.
    int width = GAP;
    for (const std::string& path : shots) {
        scaled.push_back(Scaled(path, height));
        if (scaled.back().isNull()) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        width += scaled.back().width() + GAP;
    }

    QImage strip(width, height + 2 * GAP, QImage::Format_RGB32);
    // A new `QImage` holds undefined pixels, so the whole strip is filled before anything is
    // drawn.
    strip.fill(PAPER);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Advances by the same amounts as the sum for `width`, so the last shot ends one gap before
    // the right edge.
    int x = GAP;
    for (const QImage& shot : scaled) {
        DrawRounded(painter, shot, x);
        x += shot.width() + GAP;
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    if (!strip.save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
