/*
 * Breaks a block of text into lines of positioned glyph runs in the constructor; the other methods
 * measure or paint that result. Formats must reach the layout before its lines are broken, and the
 * lines must be placed before they are cut into pieces, because glyph runs carry the position of
 * their line. Lengths are multiplied by `scale` on the way out and points divided by it on the way
 * in. Callers count UTF-8 bytes and the layout UTF-16 units, so positions are converted both ways.
 */
#include "desktop/painting/ShapedText.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <atomic>
#include <cmath>
#include <set>

#include "desktop/painting/Conversions.h"

namespace desktop {
namespace {

/// Below 64, from where Qt stops caching glyphs.
constexpr int REFERENCE_SIZE = 48;
/// The side in pixels of the largest glyph that Qt's painter keeps as pixels.
constexpr qreal LARGEST_CACHED_GLYPH = 64;
/// Half the height of a capital letter, which is also about the middle of an ideograph.
constexpr qreal MIDDLE_ABOVE_BASELINE = 0.364 * REFERENCE_SIZE;
constexpr qreal UNDERLINE_DEPTH = 0.14 * REFERENCE_SIZE;
constexpr qreal UNDERLINE_THICKNESS = 0.07 * REFERENCE_SIZE;
constexpr qreal UNLIMITED_WIDTH = 4e6;
/// Lets a text fit the width that was measured for it, whatever rounding did to that figure.
constexpr qreal WIDTH_TOLERANCE = 0.05;

QFont ReferenceFont(const platform::Font& wanted) {
    QStringList families;
    for (const std::string& family : wanted.families) families.append(QString::fromStdString(family));
    QFont font(families);
    font.setPixelSize(REFERENCE_SIZE);
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QTextOption WrappingOptions() {
    QTextOption options;
    options.setUseDesignMetrics(true);
    options.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    options.setTextDirection(Qt::LeftToRight);
    return options;
}

// Only ASCII digits count, since `DigitPadding` compares just these; `QChar::isDigit` would accept
// those of other scripts too.
bool IsDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

// Bold digits have advances of their own, so the weight must be settled first. If the widest digit
// advances 28 units and this one 22, the padding is 6.
qreal DigitPadding(QFont font, bool bold, QChar digit) {
    if (bold) font.setBold(true);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (char16_t other = u'0'; other <= u'9'; ++other) {
        widest = std::max(widest, metrics.horizontalAdvance(QChar(other)));
    }
    return widest - metrics.horizontalAdvance(digit);
}

qreal ShareOfSlackOnTheLeft(platform::TextAlign align) {
    return align == platform::TextAlign::Left ? 0 : align == platform::TextAlign::Center ? 0.5 : 1;
}

/// `QGlyphRun::boundingRect` gives the line's box, which stacked accents leave.
QRectF InkOf(const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QRectF ink;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    return ink;
}

/// The serial of the text set last.
std::atomic<std::uint64_t> serials;

}  // namespace

// The floor on the size keeps `scale`, by which lengths are divided, above zero; a size of 24
// gives 0.5. `text` has to be declared before `layout`, which is built from it. Replacing one
// character by one keeps the indices equal in both.
ShapedText::ShapedText(const platform::TextBlock& block)
    : serial(++serials),
      text(block.text),
      scale(std::max<qreal>(block.size, 0.01) / REFERENCE_SIZE),
      lineHeight(block.lineHeight * REFERENCE_SIZE),
      layout(QString::fromStdString(text).replace(u'\n', QChar::LineSeparator), ReferenceFont(block.font)) {
    layout.setTextOption(WrappingOptions());
    layout.setCacheEnabled(true);
    const std::vector<Stretch> stretches = SplitIntoStretches(block);
    ApplyFormats(stretches);

    // The first pass breaks at line separators and finds the natural width. The second runs only
    // if that exceeds the wrap width, and measures `longestLine` afresh. Without a wrap width,
    // shorter lines are aligned within the longest one.
    BreakLines(UNLIMITED_WIDTH);
    const qreal width = block.wrapWidth ? std::max<qreal>(*block.wrapWidth / scale, 0) : longestLine;
    if (longestLine > width + WIDTH_TOLERANCE) BreakLines(width + WIDTH_TOLERANCE);
    PlaceLines(block.align, width);

    for (int i = 0; i < layout.lineCount(); ++i) {
        for (const Stretch& stretch : stretches) AddPiece(layout.lineAt(i), stretch);
    }
}

std::vector<ShapedText::Stretch> ShapedText::SplitIntoStretches(const platform::TextBlock& block) const {
    const QString characters = layout.text();
    const auto isTabular = [&](int index) { return block.tabularDigits && IsDigit(characters[index]); };

    // The sorted cuts bound stretches inside which nothing changes. In "a12" with tabular digits
    // and a bold span over the first two characters, the cuts 0, 1, 2, 3 give three stretches, the
    // first two bold. An empty text has the single cut 0 and so no stretch.
    std::set<int> cuts{0, static_cast<int>(characters.size())};
    for (const platform::TextSpan& span : block.spans) cuts.insert({IndexOf(span.begin), IndexOf(span.end)});
    for (int index = 0; index < characters.size(); ++index) {
        if (isTabular(index)) cuts.insert({index, index + 1});
    }

    std::vector<Stretch> stretches;
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        Stretch& stretch = stretches.emplace_back(Stretch{*cut, *std::next(cut)});
        for (const platform::TextSpan& span : block.spans) {
            if (*cut < IndexOf(span.begin) || *cut >= IndexOf(span.end)) continue;
            // Where spans overlap, bold and underline add up, while the last span with a colour
            // wins.
            stretch.bold |= span.bold;
            stretch.underline |= span.underline;
            if (span.color) stretch.color = span.color;
        }
        if (isTabular(*cut))
            stretch.digitPadding = DigitPadding(layout.font(), stretch.bold, characters[*cut]);
    }
    return stretches;
}

void ShapedText::ApplyFormats(const std::vector<Stretch>& stretches) {
    QList<QTextLayout::FormatRange> ranges;
    for (const Stretch& stretch : stretches) {
        QTextCharFormat format;
        if (stretch.bold) format.setFontWeight(QFont::Bold);
        // This tests for presence, not for zero: the widest digit, whose padding is 0, must lose
        // its kerning as well, or pairs of digits would shift the columns.
        if (stretch.digitPadding) {
            // Qt 6.4 cannot ask a font for its own tabular figures.
            format.setFontKerning(false);
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(*stretch.digitPadding);
        }
        // A stretch that is merely coloured or underlined gets no format; `Paint` sees to both
        // from the pieces.
        if (!format.isEmpty()) ranges.append({stretch.begin, stretch.end - stretch.begin, format});
    }
    layout.setFormats(ranges);
}

void ShapedText::BreakLines(qreal width) {
    longestLine = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        longestLine = std::max(longestLine, line.horizontalAdvance());
    }
    layout.endLayout();
}

void ShapedText::PlaceLines(platform::TextAlign align, qreal width) {
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const qreal slack = width - line.horizontalAdvance();
        // A line is positioned by its top, so its ascent is taken off the wanted baseline. A
        // fallback font with a taller ascent thus leaves the rows evenly spaced.
        line.setPosition({slack * ShareOfSlackOnTheLeft(align), Baseline(line) - line.ascent()});
    }
}

void ShapedText::AddPiece(const QTextLine& line, const Stretch& stretch) {
    const int begin = std::max(stretch.begin, line.textStart());
    const int end = std::min(stretch.end, line.textStart() + line.textLength());
    if (begin >= end) return;

    // Letter spacing widens a digit on its right; moving the glyph by half of it centres the
    // digit. With a padding of 6 it shifts by 3.
    Piece piece{.runs = line.glyphRuns(begin, end - begin),
                .offset = {stretch.digitPadding.value_or(0) / 2, 0},
                .color = stretch.color};
    if (stretch.underline) {
        const qreal left = line.cursorToX(begin);
        piece.underline = {left, Baseline(line) + UNDERLINE_DEPTH, line.cursorToX(end) - left,
                           UNDERLINE_THICKNESS};
        ink |= piece.underline;
    }
    for (const QGlyphRun& run : piece.runs) ink |= InkOf(run).translated(piece.offset);
    pieces.push_back(std::move(piece));
}

qreal ShapedText::Baseline(const QTextLine& line) const {
    // Centres capitals in the row: at a line height of 1.5 the row is 72 units, and the first
    // baseline lies at 36 + 17.47 = 53.47.
    return (line.lineNumber() + 0.5) * lineHeight + MIDDLE_ABOVE_BASELINE;
}

int ShapedText::IndexOf(std::size_t position) const {
    // Decoding the bytes before the position counts their UTF-16 units: after "é", byte 2 is index
    // 1. A position within a character can decode to replacement characters, hence the second
    // limit.
    const QString before = QString::fromUtf8(text.data(), std::min(position, text.size()));
    return static_cast<int>(std::min(before.size(), layout.text().size()));
}

platform::Vec2 ShapedText::Size() const {
    // `lineHeight` is a multiple of the font size: three lines of size 20 at 1.2 are 3 * 57.6 * 20
    // / 48 = 72 high.
    return FromQt(QSizeF(longestLine, layout.lineCount() * lineHeight) * scale);
}

platform::Rect ShapedText::InkBounds() const {
    return FromQt(QRectF(ink.topLeft() * scale, ink.size() * scale));
}

bool ShapedText::SplitsAWord() const {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, layout.text());
    // The first line starts no break. Any later one must start where Unicode allows a break, or
    // the layout had to cut a word that was too long for the width.
    for (int i = 1; i < layout.lineCount(); ++i) {
        const int start = layout.lineAt(i).textStart();
        // The finder misses a forced break between a digit and a bracket.
        if (layout.text().at(start - 1) == QChar::LineSeparator) continue;
        breaks.setPosition(start);
        if (!breaks.isAtBoundary()) return true;
    }
    return false;
}

bool ShapedText::LacksGlyphs() const {
    // Glyph 0 is what a font shows for a character that it lacks.
    const auto hasGap = [](const QGlyphRun& run) { return run.glyphIndexes().contains(0u); };
    return std::ranges::any_of(pieces,
                               [&](const Piece& piece) { return std::ranges::any_of(piece.runs, hasGap); });
}

platform::Rect ShapedText::CaretAt(std::size_t position) const {
    const int index = IndexOf(position);
    const QTextLine line = layout.lineForTextPosition(index);
    const QPointF top(line.cursorToX(index), line.lineNumber() * lineHeight);
    return FromQt(QRectF(top * scale, QSizeF(0, lineHeight * scale)));
}

std::size_t ShapedText::PositionAt(platform::Vec2 point) const {
    // Points above or below the text fall to the first or last row. At size 24 and line height
    // 1.5, y = 80 gives 80 / 0.5 / 72 = 2.2, the third row.
    const qreal row = std::clamp<qreal>(point.y / scale / lineHeight, 0, layout.lineCount() - 1);
    int index = layout.lineAt(static_cast<int>(row)).xToCursor(point.x / scale);
    // An index inside a surrogate pair or a cluster moves back to its start, so that the prefix
    // encodes whole characters.
    if (!layout.isValidCursorPosition(index)) index = layout.previousCursorPosition(index);
    const QString before = QString::fromStdString(text).left(index);
    return std::min<std::size_t>(before.toUtf8().size(), text.size());
}

bool ShapedText::IsTooLargeToCache(const QTransform& transform) const {
    // The root of the determinant is the mean scale of the transform: size 40 is too large at a
    // scale of 2 (80 pixels), but not at 1.5 (60).
    return REFERENCE_SIZE * scale * std::sqrt(std::abs(transform.determinant())) > LARGEST_CACHED_GLYPH;
}

void ShapedText::Paint(QPainter& painter, platform::Color color) const {
    // The painter stays scaled afterwards, so a caller that paints on has to save and restore it.
    painter.scale(scale, scale);
    for (const Piece& piece : pieces) {
        const QColor pen = ToQt(piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color);
        painter.setPen(pen);
        for (const QGlyphRun& run : piece.runs) painter.drawGlyphRun(piece.offset, run);
        if (!piece.underline.isEmpty()) painter.fillRect(piece.underline, pen);
    }
}

}  // namespace desktop
