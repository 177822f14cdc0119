// The road from a checked request to its reading.
#include "reading.h"

#include "directions.h"
#include "element_text.h"
#include "house.h"
#include "kua.h"
#include "profile.h"

namespace eh {

int profileRow(int kua, Kua5Rule rule, Sex sex)
{
    return kua == 5 && rule == Kua5Rule::BySex && sex == Sex::Female ? 8 : kua;
}

Profile profileReading(int kua, Kua5Rule rule, Sex sex)
{
    const int rowNumber = profileRow(kua, rule, sex);
    const KuaProfile row = kuaProfile(rowNumber);
    Profile profile;
    profile.kua = kua;
    profile.trigram = row.trigram;
    profile.element = row.element;
    profile.colour = kuaProfile(kua).colour;
    profile.group = row.group;
    profile.elementText = elementText(row.element);
    profile.directions = directionsForKua(rowNumber);
    profile.goodCells = goodCellsFor(profile.directions);
    return profile;
}

HouseReading houseReading(int compassIndex, Trigram person)
{
    const House &house = houseFor(compassIndex);
    HouseReading reading;
    reading.compassIndex = compassIndex;
    reading.compassRange = house.compassRange;
    reading.facing = house.facing;
    reading.sitting = house.sitting;
    reading.trigram = house.trigram;
    reading.kua = house.kua;
    reading.rating = ratingFor(compatibility(person, house.trigram));
    reading.directions = directionsForKua(house.kua);
    reading.goodCells = goodCellsFor(reading.directions);
    return reading;
}

Reading computeReading(const ReadingRequest &request)
{
    Reading reading;
    reading.request = request;
    reading.profile
        = profileReading(kuaNumber(request.countedYear, request.sex), request.rules.kua5, request.sex);
    reading.house = houseReading(request.compassIndex, reading.profile.trigram);
    if (request.bearing)
        reading.mountain = facingMountain(*request.bearing);
    if (reading.mountain && request.completedYear)
        reading.stars = houseChart(*request.completedYear, reading.mountain->mountain);
    return reading;
}

}  // namespace eh
