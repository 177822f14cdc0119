// The 24 mountains and the warning for a bearing close to the edge of its
// compass range.
#include "mountains.h"

#include "house.h"
#include "translate_noop.h"
#include "wording.h"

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

std::optional<int> parseBearingTenths(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 3 || (point != std::string_view::npos && fraction.size() != 1))
        return std::nullopt;
    int tenths = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        tenths = tenths * 10 + (c - '0');
    }
    tenths *= 10;
    if (!fraction.empty()) {
        if (fraction[0] < '0' || fraction[0] > '9')
            return std::nullopt;
        tenths += fraction[0] - '0';
    }
    if (tenths >= kTenthsInCircle)
        return std::nullopt;
    return tenths;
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

std::string edgeWarningText(const FacingMountain &facing, const Wording &wording)
{
    if (!facing.nearEdge())
        return {};
    const House &neighbour = houseFor(*facing.neighbourCompassIndex);
    return wording.format(
        "eh::Schools",
        EH_TRANSLATE_NOOP("eh::Schools",
                          "The bearing %1\u00B0 lies within 3\u00B0 of the edge of its compass range: "
                          "the house could face the neighbouring range %2 (%3)."),
        {bearingText(facing.bearingTenths), std::string(neighbour.compassRange),
         wording.direction(neighbour.facing)});
}

}  // namespace eh
