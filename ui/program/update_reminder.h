#pragma once

class QWidget;

namespace eh {

class Services;
class WebLinks;

// Once per start: reminds the user to look for an update when 15 days or
// more lie between the stored day and today, either way.
void runUpdateReminder(Services &services, WebLinks &links);

}  // namespace eh
