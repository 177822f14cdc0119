#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "result_page.h"

namespace eh {

struct KuaProfile {
    std::string_view trigram;
    std::string_view element;
    std::string_view colour;
    std::string_view group;
};

std::optional<KuaProfile> KuaProfileFor(std::int16_t kua);

void PersonalProfile(ResultPage &page, std::int16_t kua);

}  // namespace eh
