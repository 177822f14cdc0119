// The calculation sequence of a reading, run once the input is accepted.

#include "calculation.h"

#include "element_text.h"
#include "house.h"
#include "pictures.h"
#include "profile.h"

namespace eh {

void CalculateReading(ResultPage &page, std::int16_t kua, std::int16_t compassIndex)
{
    PersonalProfile(page, kua);  // ends with ShowPersonalDirections
    ElementDescription(page);
    ShowProfilePictures(page);
    HouseReading(page, compassIndex);
}

}  // namespace eh
