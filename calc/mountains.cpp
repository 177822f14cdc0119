// The 24 mountains and where a bearing lies among them.
#include "mountains.h"

#include "house.h"

namespace eh {

FacingMountain facingMountain(const Bearing &bearing)
{
    FacingMountain facing;
    facing.bearing = bearing;
    const int tenths = bearing.tenths();
    facing.mountain = mountainIndex(tenths);
    // Where the bearing lies in its range, 0 at the lower edge, cut to
    // tenths. The lower margin ends on a tenth that the bearing may pass by
    // its finer decimals; the upper margin starts on one, which the cut
    // bearing reaches exactly when the bearing does.
    const int within = (tenths + kRangeWidth / 2) % kRangeWidth;
    const int own = compassIndexForBearing(tenths);
    if (within < kEdgeMargin || (within == kEdgeMargin && bearing.finerDigits().empty()))
        facing.neighbourCompassIndex = (own + 7) % 8;  // the range before, counter-clockwise
    else if (kRangeWidth - within <= kEdgeMargin)
        facing.neighbourCompassIndex = (own + 1) % 8;
    return facing;
}

std::string mountainText(int mountain)
{
    const Mountain &m = kMountains[static_cast<std::size_t>(mountain)];
    return std::string(m.name) + " (" + std::string(m.character) + ")";
}

}  // namespace eh
