#pragma once

#include <optional>

#include "flying_stars.h"
#include "house_reading.h"
#include "mountains.h"
#include "profile.h"
#include "reading_request.h"

namespace eh {

// A whole reading: the request and everything computed from it. Its parts
// have headers of their own, so that code which needs one part does not
// depend on all of them.
struct Reading {
    ReadingRequest request;
    Profile profile;
    HouseReading house;
    // The mountain, when the facing was given as a bearing.
    std::optional<FacingMountain> mountain;
    // The house's natal Flying Stars chart, when the request has a bearing
    // and the year the house was completed; the year's and the month's
    // stars are left for chartOn.
    std::optional<FlyingStarsChart> stars;

    friend bool operator==(const Reading &, const Reading &) = default;
};

// The one road from a checked request to its reading.
Reading computeReading(const ReadingRequest &request);

}  // namespace eh
