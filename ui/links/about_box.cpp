#include "about_box.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "web_links.h"
#include "widgets.h"

namespace eh {

AboutBox::AboutBox(WebLinks &links, QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout(links.sites().mainHost);

    connect(lblHomePage, &LinkLabel::clicked, this, [&links] { links.OpenForumHome(); });
    connect(lblCoBrand, &LinkLabel::clicked, this, [&links] { links.OpenFullBrandPage(); });
    // OK is both the default and the cancel button: Enter clicks it, and
    // Escape rejects the dialog, which closes it just the same.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the screen rather than on the window that opened it.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace eh
