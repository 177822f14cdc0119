#include "fit_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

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

int longestWord(const QString &text, const QFontMetrics &metrics)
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

constexpr const char *kFirstGeometry = "ehFirstGeometry";
constexpr const char *kFirstFont = "ehFirstFont";
constexpr const char *kFirstAlignment = "ehFirstAlignment";
constexpr const char *kRoom = "ehTextRoom";
constexpr const char *kGrownAlignment = "ehGrownAlignment";

}  // namespace

bool showsWholeText(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return true;
        if (!label->wordWrap())
            return label->sizeHint().width() <= label->width() + 1;
        return label->heightForWidth(label->width()) <= label->height()
            && longestWord(shownText(*label), label->fontMetrics()) <= label->contentsRect().width() + 1;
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
    control.setProperty(kRoom, room);
    control.setProperty(kGrownAlignment, static_cast<int>(grownAlignment));
}

void fitText(QWidget &control)
{
    // Back to the layout's place and font, as the text may have changed.
    auto *label = qobject_cast<QLabel *>(&control);
    if (!control.property(kFirstGeometry).isValid()) {
        control.setProperty(kFirstGeometry, control.geometry());
        control.setProperty(kFirstFont, control.font());
        if (label)
            control.setProperty(kFirstAlignment, static_cast<int>(label->alignment()));
    }
    // Only what differs is set again: every font change costs at start-up.
    if (const QRect first = control.property(kFirstGeometry).toRect(); control.geometry() != first)
        control.setGeometry(first);
    if (const auto first = control.property(kFirstFont).value<QFont>(); control.font() != first)
        control.setFont(first);
    if (const auto first = Qt::Alignment(control.property(kFirstAlignment).toInt());
        label && label->alignment() != first)
        label->setAlignment(first);
    if (showsWholeText(control))
        return;
    if (const QRect room = control.property(kRoom).toRect(); !room.isEmpty()) {
        control.setGeometry(room);
        const auto grown = Qt::Alignment(control.property(kGrownAlignment).toInt());
        if (label && grown)
            label->setAlignment(grown);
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
    const QVariant first = control.property(kFirstGeometry);
    return first.isValid()
        && (control.geometry() != first.toRect()
            || control.font() != control.property(kFirstFont).value<QFont>());
}

void fitEveryText(QWidget &root)
{
    for (QLabel *label : root.findChildren<QLabel *>())
        fitText(*label);
    for (QAbstractButton *button : root.findChildren<QAbstractButton *>())
        fitText(*button);
}

}  // namespace eh
