#include "about_box.h"

#include <QPushButton>

#include "fit_text.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

AboutBox::AboutBox(WebLinks &links, QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout(links.sites().mainHost);
    setUpKeyboardAndNames(links);
    fitEveryText(*this);

    connect(lblHomePage_, &LinkLabel::clicked, this, [&links] { links.openForumHome(); });
    connect(lblCoBrand_, &LinkLabel::clicked, this, [&links] { links.openFullBrandPage(); });
    // OK is both the default and the cancel button: Enter clicks it, and
    // Escape rejects the dialog, which closes it just the same.
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the screen rather than on the window that opened it.
    centreOnScreen(this, parent ? parent->screen() : nullptr);
}

}  // namespace eh
