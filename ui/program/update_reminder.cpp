#include "update_reminder.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdlib>

#include "services.h"
#include "settings_text.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

void store(Services &services, qint64 install, const QDate &today)
{
    services.writeSetting(kSection, scrambled(QStringLiteral("Install")),
                          scrambled(QString::number(install)));
    services.writeSetting(kSection, scrambled(QStringLiteral("Duration")),
                          scrambled(today.toString(kDateFormat)));
}
}  // namespace

void runUpdateReminder(Services &services, WebLinks &links)
{
    const QDate today = services.today();
    const QString storedText
        = unscrambled(services.readSetting(kSection, scrambled(QStringLiteral("Duration"))));
    const QDate stored = QDate::fromString(storedText, kDateFormat);
    // A first run, or a stored day that cannot be read: start counting today
    // rather than never reminding again.
    if (!stored.isValid()) {
        store(services, 1, today);
        return;
    }
    const qint64 daysAhead = today.daysTo(stored);
    if (daysAhead >= -14 && daysAhead <= 14)
        return;

    const MessageAnswer answer = services.showMessage(
        nullptr,
        {programTitle(),
         QCoreApplication::translate(
             "eh::UpdateReminder",
             "There maybe an update to this software available\rDo you want to check for an "
             "update?"),
         MessageIcon::Information, MessageButtons::YesNo});
    store(services, std::llabs(daysAhead) - 1, today);
    if (answer == MessageAnswer::Yes)
        links.openUpdatePage();
}

}  // namespace eh
