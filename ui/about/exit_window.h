#pragma once

#include <QWidget>

#include "tell_a_friend.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace eh {

class LinkLabel;
class Services;
class SvgPicture;
class WebLinks;

// The window shown when the user leaves the program: a support appeal and a
// refer-a-friend form. Closing it ends the program.
class ExitWindow : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load step: the appeal is chosen here.
    ExitWindow(Services &services, WebLinks &links);

    // Shows the window above all others without taking the focus.
    void showTopmost();
    int appealIndex() const { return appealIndex_; }

    // The message box's text as the form sends it: line breaks as CR LF.
    QString messageText() const;
    void setMessageText(const QString &text);

    // The four support appeals, one of which is shown.
    static QString appeal(int index);

Q_SIGNALS:
    // The user asked to leave the program (the Close button).
    void exitRequested();
    // The user closed the window with its close box.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void setUpKeyboardAndNames();
    void connectControls();
    // The text of one of the five form boxes, and its placeholder.
    QString boxText(const QObject *box) const;
    void setBoxText(QObject *box, const QString &text);
    QString placeholderOf(const QObject *box) const;
    bool isAddressBox(const QObject *box) const;
    void forumBoxClicked();
    void submit();

    Services &services_;
    WebLinks &links_;
    TellAFriend tellAFriend_;
    int appealIndex_ = 0;

    // Controls; each keeps its layout name as its object name.
    QPushButton *cmdClose_ = nullptr;
    QCheckBox *forumBox_ = nullptr;
    SvgPicture *picture_ = nullptr;
    QLabel *titleLabel_ = nullptr;
    QLabel *appealLabel_ = nullptr;
    QGroupBox *referralFrame_ = nullptr;
    QLineEdit *txtName_ = nullptr;
    QLineEdit *txtEmail_ = nullptr;
    QLineEdit *txtFriendEmail_ = nullptr;
    QLineEdit *txtFriendName_ = nullptr;
    QPlainTextEdit *txtMessage_ = nullptr;
    QPushButton *cmdSubmit_ = nullptr;
    QGroupBox *programsFrame_ = nullptr;
    QLabel *programsLabel_ = nullptr;
    LinkLabel *lblGoToHome_ = nullptr;
};

}  // namespace eh
