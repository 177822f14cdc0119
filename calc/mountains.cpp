// The 24 mountains and the warning for a bearing close to the edge of its
// compass range.
#include "mountains.h"

#include "house.h"

namespace eh {

FacingMountain facingMountain(int bearingTenths)
{
    FacingMountain facing;
    facing.bearingTenths = bearingTenths;
    facing.mountain = mountainIndex(bearingTenths);
    // Where the bearing lies in its range, 0 at the lower edge.
    const int within = (bearingTenths + kRangeWidth / 2) % kRangeWidth;
    const int own = compassIndexForBearing(bearingTenths);
    if (within <= kEdgeMargin)
        facing.neighbourCompassIndex = (own + 7) % 8;  // the range before, counter-clockwise
    else if (kRangeWidth - within <= kEdgeMargin)
        facing.neighbourCompassIndex = (own + 1) % 8;
    return facing;
}

std::string bearingText(int bearingTenths)
{
    return std::to_string(bearingTenths / 10) + "." + std::to_string(bearingTenths % 10);
}

std::string mountainText(int mountain)
{
    const Mountain &m = kMountains[static_cast<std::size_t>(mountain)];
    return std::string(m.name) + " (" + std::string(m.character) + ")";
}

std::string edgeWarningText(const FacingMountain &facing)
{
    if (!facing.nearEdge())
        return {};
    const House &neighbour = houseFor(*facing.neighbourCompassIndex);
    return "The bearing " + bearingText(facing.bearingTenths)
        + "\u00B0 lies within 3\u00B0 of the edge of its compass range: the house could face the "
          "neighbouring range "
        + std::string(neighbour.compassRange) + " (" + std::string(directionName(neighbour.facing)) + ").";
}

}  // namespace eh
