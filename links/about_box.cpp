#include "about_box.h"

#include "web_links.h"

namespace eh {

AboutBox::AboutBox(WebLinks &, QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zephyr Eight House Feng Shui v1.0"));
}

}  // namespace eh
