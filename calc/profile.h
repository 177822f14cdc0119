#pragma once

#include "names.h"

namespace eh {

struct KuaProfile {
    Trigram trigram;
    Element element;
    Colour colour;
    Group group;

    friend constexpr bool operator==(const KuaProfile &, const KuaProfile &) = default;
};

// The profile row of a Kua number 1 to 9.
KuaProfile kuaProfile(int kua);

}  // namespace eh
