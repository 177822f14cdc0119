#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace eh {

class LinkLabel;
class Program;

// The window shown when the user leaves the program: a support appeal and a
// refer-a-friend form. Closing it ends the program.
class ExitWindow : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load step: the appeal is chosen here.
    explicit ExitWindow(Program &program);

    // Shows the window above all others without taking the focus.
    void showTopmost();
    int appealIndex() const { return appealIndex_; }

    QPushButton *cmdClose = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QPushButton *cmdSubmit = nullptr;
    LinkLabel *lblGoToHome = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Program &program_;
    int appealIndex_ = 0;
};

}  // namespace eh
