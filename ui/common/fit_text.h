#pragma once

#include <QRect>
#include <Qt>

class QLabel;
class QWidget;

namespace eh {

// Whether a label, button, radio button or check box shows its whole text at
// its present size and font: a wrapping label within its height and without
// a word wider than itself (Chinese breaks between any two characters).
bool showsWholeText(const QWidget &control);

// The width of the longest word of a label's text as shown (an access key's
// "&" left out): a wrapping label cannot break it. Chinese text breaks
// between any two characters.
int widestWord(const QLabel &label);

// The free space around a control (in its parent's pixels) that it may grow
// into when its text does not fit, and the alignment its text then takes.
void setTextRoom(QWidget &control, const QRect &room, Qt::Alignment grownAlignment = {});

// For texts in another language than the one the layout was drawn for: a
// control whose text does not fit first grows into its room, if it has one,
// and if the text still does not fit, its font shrinks step by step, down to
// six points. A text that fits changes nothing, so the English look stays as
// it is. Called again after the text changes, it starts from the control's
// first place and font.
void fitText(QWidget &control);

// Whether fitText has moved the control from its layout's place or font.
bool leftItsLayout(const QWidget &control);

// fitText for every label and button under root.
void fitEveryText(QWidget &root);

}  // namespace eh
