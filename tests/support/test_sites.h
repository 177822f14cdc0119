#pragma once

#include "web_links.h"

namespace eh::test {

// Host names that can only come from the tests' configuration, so that an
// address built from anything else shows.
inline SiteConfig testSites()
{
    return {QStringLiteral("main.test.example"), QStringLiteral("help.test.example"),
            QStringLiteral("program.test.example"),
            QStringLiteral("http://main.test.example/catalogue.html")};
}

}  // namespace eh::test
