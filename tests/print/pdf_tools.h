#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace eh::test {

// What a poppler-utils tool printed; `ok` when it ran and exited with 0.
struct ToolOutput {
    bool ok = false;
    std::string out;
};

ToolOutput runTool(const QString &program, const QStringList &arguments);

// pdfinfo's fields by name; a field it did not print is empty.
std::map<std::string, std::string> pdfInfo(const QString &pdf);

// The text of a PDF laid out as on the page, runs of white space made one
// space, so that a caption and the value beside it read as one phrase.
std::string pdfText(const QString &pdf);
// The same with every run of white space, line ends too, made one space.
std::string squeezed(const std::string &text);

// A word of a page and its box, in points from the page's top left corner.
struct PdfWord {
    int page = 0;  // 1 for the first page
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double centreX() const { return (left + right) / 2.0; }
};
std::vector<PdfWord> pdfWords(const QString &pdf);

// One page rendered by pdftoppm at a resolution.
QImage renderedPage(const QString &pdf, int page, int dpi);

}  // namespace eh::test
