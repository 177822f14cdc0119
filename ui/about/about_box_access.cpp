// The about box for the keyboard and for screen readers.
#include <QPushButton>

#include "about_box.h"
#include "svg_picture.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

void AboutBox::setUpKeyboardAndNames(const WebLinks &links)
{
    // OK keeps the first focus; Tab goes on to the links.
    setTabOrder(cmdOk_, lblHomePage_);
    setTabOrder(lblHomePage_, lblCoBrand_);
    cmdOk_->setFocus();
    picIcon_->setAccessibleName(programTitle());
    lblHomePage_->setAccessibleDescription(
        tr("Opens %1 in your web browser").arg(links.forumHomeUrl().toString()));
    lblCoBrand_->setAccessibleDescription(
        tr("Opens %1 in your web browser").arg(links.fullBrandPageUrl().toString()));
}

}  // namespace eh
