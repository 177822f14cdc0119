#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace eh {

class LinkLabel;
class Program;

// frmMain: where a reading is requested.
class InputWindow : public QWidget {
    Q_OBJECT
public:
    explicit InputWindow(Program &program);

    // Checks the inputs; shows the first failing check's message.
    bool ValidateInput();
    // Puts the values of an opened reading into the controls.
    void showOpenedValues(const QString &name, bool male, const QString &month, const QString &day,
                          const QString &year, int compassIndex);
    // Brings one of the two offer labels to the front.
    void bringOfferToFront(bool fullBrand);

    // Controls, named as in the layout.
    QLineEdit *txtName = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QComboBox *cboCompass = nullptr;
    std::array<QRadioButton *, 2> optSex{};
    QPushButton *cmdProceed = nullptr;
    QPushButton *cmdOpen = nullptr;
    LinkLabel *Label14 = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void fillLists();
    void proceed();
    void showMessage(const QString &text, bool critical);

    Program &program_;
    QButtonGroup *sexGroup_ = nullptr;
};

}  // namespace eh
