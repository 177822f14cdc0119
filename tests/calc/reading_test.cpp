// computeReading: from the inputs of a reading request to the whole typed
// reading, for the readings whose result window was recorded before the
// calculation had types.

#include <gtest/gtest.h>

#include "reading.h"
#include "recorded_readings.h"
#include "request.h"

namespace eh {
namespace {

TEST(ComputeReading, RecordedReadings)
{
    for (const RecordedReading &r : kRecorded) {
        SCOPED_TRACE(r.name);
        const Result<ReadingRequest> request = validateRequest(fieldsOf(r));
        ASSERT_TRUE(request.ok()) << request.error().message;

        const Reading reading = computeReading(*request);
        EXPECT_EQ(reading.request, *request);
        EXPECT_EQ(reading.request.countedYear, r.countedYear);
        EXPECT_EQ(reading.profile.kua, r.kua);
        EXPECT_EQ(trigramName(reading.profile.trigram), r.trigram);
        EXPECT_EQ(colourName(reading.profile.colour), r.colour);
        EXPECT_EQ(reading.house.compassIndex, r.compassIndex);
        EXPECT_EQ(trigramName(reading.house.trigram), r.houseTrigram);
        EXPECT_EQ(reading.house.compassRange, r.compassRange);
        EXPECT_EQ(ratingName(reading.house.rating), r.rating);
    }
}

}  // namespace
}  // namespace eh
