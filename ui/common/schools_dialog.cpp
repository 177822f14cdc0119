#include "schools_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace eh {

namespace {

// A radio button with its one-sentence explanation under it.
QRadioButton *choice(QGroupBox *group, const QString &name, const QString &caption,
                     const QString &explanation)
{
    auto *layout = static_cast<QVBoxLayout *>(group->layout());
    auto *button = new QRadioButton(caption, group);
    button->setObjectName(name);
    layout->addWidget(button);
    button->setAccessibleDescription(explanation);
    auto *text = new QLabel(explanation, group);
    text->setObjectName(name + QStringLiteral("Text"));
    text->setWordWrap(true);
    text->setIndent(20);
    layout->addWidget(text);
    return button;
}

QGroupBox *group(QWidget *parent, const QString &name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setLayout(new QVBoxLayout);
    return box;
}

}  // namespace

SchoolsDialog::SchoolsDialog(const SchoolRules &rules, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgSchools"));
    setWindowTitle(tr("Settings"));
    auto *layout = new QVBoxLayout(this);

    QGroupBox *year = group(this, QStringLiteral("fraYearStart"), tr("When the year starts"));
    optYearStart_[0] = choice(year, QStringLiteral("optYearStart_0"), tr("1 March"),
                              tr("Births in January and February count for the year before."));
    optYearStart_[1] = choice(year, QStringLiteral("optYearStart_1"), tr("Lichun"),
                              tr("The year starts on the day of Lichun, when the sun reaches 315 "
                                 "degrees (3, 4 or 5 February, China Standard Time)."));
    optYearStart_[2] = choice(year, QStringLiteral("optYearStart_2"), tr("Lunar new year"),
                              tr("The year starts on the first day of the Chinese lunar year, "
                                 "between 21 January and 20 February."));
    layout->addWidget(year);

    QGroupBox *kua5 = group(this, QStringLiteral("fraKua5"), tr("Kua number 5"));
    optKua5_[0] = choice(kua5, QStringLiteral("optKua5_0"), tr("Kun for everyone"),
                         tr("Men and women of Kua 5 take the trigram, element, group and "
                            "directions of Kua 2."));
    optKua5_[1] = choice(kua5, QStringLiteral("optKua5_1"), tr("By sex"),
                         tr("Men of Kua 5 take Kua 2's row (Kun), women Kua 8's row (Gen)."));
    layout->addWidget(kua5);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    optYearStart_[static_cast<std::size_t>(rules.yearStart)]->setChecked(true);
    optKua5_[static_cast<std::size_t>(rules.kua5)]->setChecked(true);
}

SchoolRules SchoolsDialog::rules() const
{
    SchoolRules rules;
    for (std::size_t i = 0; i < optYearStart_.size(); ++i) {
        if (optYearStart_[i]->isChecked())
            rules.yearStart = static_cast<YearStart>(i);
    }
    rules.kua5 = optKua5_[1]->isChecked() ? Kua5Rule::BySex : Kua5Rule::Kun;
    return rules;
}

}  // namespace eh
