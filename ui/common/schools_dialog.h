#pragma once

#include <QDialog>

#include <array>

#include "school_rules.h"

class QRadioButton;

namespace eh {

// dlgSchools: the schools' choices, when the counted year starts and which
// row Kua 5 takes. Shows and asks only: the caller reads rules() once the
// dialog is accepted and keeps them.
class SchoolsDialog : public QDialog {
    Q_OBJECT
public:
    SchoolsDialog(const SchoolRules &rules, QWidget *parent);

    // The rules the radio buttons now show.
    SchoolRules rules() const;

private:
    std::array<QRadioButton *, 3> optYearStart_{};
    std::array<QRadioButton *, 2> optKua5_{};
};

}  // namespace eh
