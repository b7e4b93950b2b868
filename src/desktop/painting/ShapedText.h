#pragma once

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <cstdint>

#include "platform/Typesetter.h"

namespace desktop {

/// A text set without hinting at one reference size and scaled from there, so that its lines break at the
/// same places in a window of any size. Its private lengths are at that reference size, and its indices
/// count UTF-16 units.
class ShapedText final : public platform::TextLayout {
public:
    explicit ShapedText(const platform::TextBlock& block);

    platform::Vec2 Size() const override;
    platform::Rect InkBounds() const override;
    bool SplitsAWord() const override;
    bool LacksGlyphs() const override;
    platform::Rect CaretAt(std::size_t position) const override;
    std::size_t PositionAt(platform::Vec2 point) const override;

    /// With its top left corner at the painter's origin. Spans with a colour keep only the alpha of `color`.
    void Paint(QPainter& painter, platform::Color color) const;
    /// Whether the painter would draw its glyphs as outlines, which takes Qt a millisecond or more for a
    /// title, since they are too large for its cache of glyphs.
    bool IsTooLargeToCache(const QTransform& transform) const;
    /// Tells this text from every other that the process sets.
    std::uint64_t Serial() const { return serial; }

private:
    /// Characters that are set alike.
    struct Stretch {
        int begin = 0;
        int end = 0;
        bool bold = false;
        bool underline = false;
        std::optional<platform::Color> color;
        /// What a tabular digit lacks of the widest one.
        std::optional<qreal> digitPadding;
    };

    /// The part of a stretch that lies on one line.
    struct Piece {
        QList<QGlyphRun> runs;
        QPointF offset;
        QRectF underline;
        std::optional<platform::Color> color;
    };

    std::vector<Stretch> SplitIntoStretches(const platform::TextBlock& block) const;
    void ApplyFormats(const std::vector<Stretch>& stretches);
    void BreakLines(qreal width);
    void PlaceLines(platform::TextAlign align, qreal width);
    void AddPiece(const QTextLine& line, const Stretch& stretch);
    qreal Baseline(const QTextLine& line) const;
    int IndexOf(std::size_t position) const;

    std::uint64_t serial;
    std::string text;
    qreal scale;
    qreal lineHeight;
    QTextLayout layout;
    qreal longestLine = 0;
    std::vector<Piece> pieces;
    QRectF ink;
};

}  // namespace desktop
