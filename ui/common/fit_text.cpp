#include "fit_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "text_estimate.h"

namespace eh {

namespace {

// Chinese and full-width punctuation: a line may break before and after it
// (and after a hyphen, as everywhere).
bool breaksAround(QChar c)
{
    const char16_t code = c.unicode();
    return c.script() == QChar::Script_Han || (code >= 0x3000 && code <= 0x303F)
        || (code >= 0xFF00 && code <= 0xFFEF);
}

// A label with a buddy shows its access key underlined, without the "&".
QString shownText(const QLabel &label)
{
    QString text = label.text();
    if (label.buddy() != nullptr)
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(QLatin1Char('&'))
            .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestWordOf(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    QString word;
    const auto endWord = [&] {
        widest = std::max(widest, metrics.horizontalAdvance(word));
        word.clear();
    };
    for (const QChar c : text) {
        const bool wide = breaksAround(c);
        if (c.isSpace() || wide)
            endWord();
        if (!c.isSpace())
            word += c;
        if (wide || c == QLatin1Char('-'))
            endWord();
    }
    endWord();
    return widest;
}

// The width a button leaves for its text.
int textRoom(const QAbstractButton &button)
{
    const QStyle *style = button.style();
    if (qobject_cast<const QRadioButton *>(&button))
        return button.width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button)
            - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    if (qobject_cast<const QCheckBox *>(&button))
        return button.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button)
            - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    return button.width() - 4;
}

// A cheap first look. QLabel lays a text out to measure it, which costs
// several times more; by the generous letter-by-letter measure most texts are
// seen to fit at once, and only the others are laid out.
bool clearlyFits(const QLabel &label)
{
    const QString text = shownText(label);
    if (label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return false;
    if (label.minimumWidth() > label.width() || label.minimumHeight() > label.height())
        return false;
    const QRect contents = label.contentsRect();
    int indent = std::max(label.indent(), 0);
    if (label.indent() < 0 && label.frameWidth() > 0)
        indent = std::max(QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')), 0);
    const int extra = 2 * label.margin() + indent;
    // One pixel kept back for rounding.
    const qreal width = contents.width() - extra - 1;
    if (!label.wordWrap())
        return !text.contains(QLatin1Char('\n')) && letterAdvance(text, label.font()) <= width;
    // Lines are as tall as the label's own font only where no letter comes
    // from a fallback font.
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; }))
        return false;
    const std::optional<int> lines = wrappedLines(text, label.font(), width);
    if (!lines)
        return false;
    // Lines stand one leading apart, as QLabel sets them.
    const QFontMetricsF metrics(label.font());
    const qreal height = *lines * metrics.height() + (*lines - 1) * std::max(metrics.leading(), 0.0);
    return std::ceil(height) + extra <= contents.height();
}

// What fitText keeps about a control it has moved or given a room: its
// layout's place and font, and the room it may grow into. A control that is
// still where its layout put it needs no record, and most never get one: a
// record costs more to keep than a text to measure.
struct FitMemory {
    bool known = false;
    QRect firstGeometry;
    QFont firstFont;
    Qt::Alignment firstAlignment;
    QRect room;
    Qt::Alignment grownAlignment;
};

// The records, by control; a control's record goes with it. A hash look-up
// costs a small part of a dynamic property's, and most controls are asked
// after without having one. Widgets live on the GUI thread only.
// Node-based, so a record stays where it is while others come and go.
std::unordered_map<const QWidget *, FitMemory> &memories()
{
    static std::unordered_map<const QWidget *, FitMemory> records;
    return records;
}

FitMemory *memoryOf(const QWidget &control)
{
    const auto found = memories().find(&control);
    return found == memories().end() ? nullptr : &found->second;
}

FitMemory &newMemory(QWidget &control)
{
    const QWidget *key = &control;
    QObject::connect(&control, &QObject::destroyed, [key] { memories().erase(key); });
    return memories()[key];
}

// The record of a control seen for the first time: its place and font now
// are its layout's.
void learnFirstPlace(const QWidget &control, FitMemory &memory)
{
    if (memory.known)
        return;
    memory.known = true;
    memory.firstGeometry = control.geometry();
    memory.firstFont = control.font();
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        memory.firstAlignment = label->alignment();
}

}  // namespace

int widestWord(const QLabel &label)
{
    return widestWordOf(shownText(label), label.fontMetrics());
}

bool showsWholeText(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return true;
        if (clearlyFits(*label))
            return true;
        if (!label->wordWrap())
            return label->sizeHint().width() <= label->width() + 1;
        return label->heightForWidth(label->width()) <= label->height()
            && widestWord(*label) <= label->contentsRect().width() + 1;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(text) <= textRoom(*button);
    }
    return true;
}

void setTextRoom(QWidget &control, const QRect &room, Qt::Alignment grownAlignment)
{
    FitMemory *memory = memoryOf(control);
    if (!memory)
        memory = &newMemory(control);
    memory->room = room;
    memory->grownAlignment = grownAlignment;
}

void fitText(QWidget &control)
{
    auto *label = qobject_cast<QLabel *>(&control);
    FitMemory *memory = memoryOf(control);
    // Back to the layout's place and font, as the text may have changed.
    // Only what differs is set again: every font change costs.
    if (memory && memory->known) {
        if (control.geometry() != memory->firstGeometry)
            control.setGeometry(memory->firstGeometry);
        if (control.font() != memory->firstFont)
            control.setFont(memory->firstFont);
        if (label && label->alignment() != memory->firstAlignment)
            label->setAlignment(memory->firstAlignment);
    }
    if (showsWholeText(control))
        return;
    if (!memory)
        memory = &newMemory(control);
    learnFirstPlace(control, *memory);
    if (!memory->room.isEmpty()) {
        control.setGeometry(memory->room);
        if (label && memory->grownAlignment)
            label->setAlignment(memory->grownAlignment);
        if (showsWholeText(control))
            return;
    }
    constexpr double kSmallestPoints = 6.0;
    QFont font = control.font();
    while (!showsWholeText(control) && font.pointSizeF() - 0.25 >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control.setFont(font);
    }
}

bool leftItsLayout(const QWidget &control)
{
    const FitMemory *memory = memoryOf(control);
    return memory && memory->known
        && (control.geometry() != memory->firstGeometry || control.font() != memory->firstFont);
}

void fitEveryText(QWidget &root)
{
    for (QLabel *label : root.findChildren<QLabel *>())
        fitText(*label);
    for (QAbstractButton *button : root.findChildren<QAbstractButton *>())
        fitText(*button);
}

}  // namespace eh
