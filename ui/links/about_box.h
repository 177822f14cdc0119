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

    SvgPicture *picIcon = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblHomePage = nullptr;
    LinkLabel *lblCoBrand = nullptr;
    QFrame *Line2 = nullptr;
    QPushButton *cmdOK = nullptr;

private:
    void buildLayout(const QString &mainHost);
};

}  // namespace eh
