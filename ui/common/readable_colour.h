#pragma once

#include <QColor>

class QWidget;

namespace eh {

// WCAG 2's relative luminance of a colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor &colour);
// WCAG 2's contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// The contrast ratio a text needs to read (WCAG AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// The design colour where it reads on background; otherwise the design
// colour mixed towards white or black, whichever reads, just far enough.
QColor readableOn(const QColor &design, const QColor &background);

// The colour painted behind a widget: its own fill, or the fill of the
// nearest ancestor that paints one.
QColor backgroundBehind(const QWidget *widget);

// Gives a widget's text its design colour (a link's blue, a value's maroon)
// where that reads on what lies behind it, and the nearest colour that reads
// where it does not, as on a dark desktop; kept so when the palette changes.
void setDesignTextColour(QWidget *widget, const QColor &colour);

}  // namespace eh
