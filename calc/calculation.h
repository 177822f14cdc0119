#pragma once

#include <cstdint>

#include "result_page.h"

namespace eh {

// The calculation in its fixed order: PersonalProfile (which ends with
// ShowPersonalDirections), ElementDescription, ShowProfilePictures,
// HouseReading. Each step reads its hand-over values back from the page.
void CalculateReading(ResultPage &page, std::int16_t kua, std::int16_t compassIndex);

}  // namespace eh
