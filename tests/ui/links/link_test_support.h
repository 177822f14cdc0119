#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <memory>

#include "fake_services.h"
#include "program.h"

namespace eh::test {

// Host names that can only come from this configuration.
inline SiteConfig testSites()
{
    return {QStringLiteral("www.main.test"), QStringLiteral("help.main.test"),
            QStringLiteral("prog.main.test"), QStringLiteral("http://www.main.test/our-catalogue.html")};
}

// A program with scripted services, made anew for every test.
struct ProgramHarness {
    std::unique_ptr<FakeServices> services = std::make_unique<FakeServices>();
    std::unique_ptr<Program> program = std::make_unique<Program>(*services, testSites());

    ~ProgramHarness()
    {
        program.reset();
        // Windows that unloaded themselves go now, before the services.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace eh::test
