#pragma once

#include <QIcon>
#include <QString>

namespace eh {

// An icon drawn from an SVG resource through QSvgRenderer, at whatever size
// it is asked for. QIcon given an .svg file name instead looks for an icon
// engine plugin first, and loading plugins is what a program's start can
// least afford.
QIcon svgIcon(const QString &resourcePath);

}  // namespace eh
