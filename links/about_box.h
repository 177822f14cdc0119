#pragma once

#include <QDialog>

class QPushButton;

namespace eh {

class LinkLabel;
class WebLinks;

// frmAbout: what the program is, with links to the maker's pages.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(WebLinks &links, QWidget *parent);

    LinkLabel *lblHomePage = nullptr;
    LinkLabel *lblCoBrand = nullptr;
    QPushButton *cmdOK = nullptr;
};

}  // namespace eh
