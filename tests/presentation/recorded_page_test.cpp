// The result window's salutation and rating for the readings recorded
// before the calculation had types.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "reading.h"
#include "recorded_readings.h"
#include "request.h"
#include "result_page.h"

namespace eh {
namespace {

std::string capitals(std::string_view text)
{
    std::string result(text);
    for (char &ch : result) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return result;
}

TEST(ResultPage, RecordedReadingsShowTheirSalutationAndRating)
{
    for (const RecordedReading &r : kRecorded) {
        SCOPED_TRACE(r.name);
        const Result<ReadingRequest> request = validateRequest(fieldsOf(r));
        ASSERT_TRUE(request.ok()) << request.error().message;

        const ResultPage page = renderResultPage(computeReading(*request));
        EXPECT_EQ(page.lblName.caption, r.nameCaption);
        EXPECT_EQ(page.rating.caption, capitals(r.rating));
    }
}

}  // namespace
}  // namespace eh
