#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace eh {

class LinkLabel;
class SvgPicture;
class WebLinks;

// frmAbout: what the program is, with links to the maker's pages.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(WebLinks &links, QWidget *parent);

private:
    void buildLayout(const QString &mainHost);
    void setUpKeyboardAndNames(const WebLinks &links);

    // Controls; each keeps its layout name as its object name.
    SvgPicture *picIcon_ = nullptr;
    QLabel *aboutLabel_ = nullptr;
    QLabel *titleLabel_ = nullptr;
    QLabel *offerLabel_ = nullptr;
    LinkLabel *lblHomePage_ = nullptr;
    LinkLabel *lblCoBrand_ = nullptr;
    QFrame *line_ = nullptr;
    QPushButton *cmdOk_ = nullptr;
};

}  // namespace eh
