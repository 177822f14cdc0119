// Saves a reading under any name and opens it again. The first bytes choose
// the sex, the date, the facing and the schools' rules, the rest is the name
// as typed. Whatever
// the request road accepts, save must either write a file from which open
// reads back exactly what save promised (the name as nameAsStored gives it,
// every other field as given) or refuse only a file too large for open.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "birth_date.h"
#include "house.h"
#include "reading_file.h"
#include "request.h"

namespace {

[[noreturn]] void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "%s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

constexpr std::size_t kChoiceBytes = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < kChoiceBytes)
        return 0;
    constexpr int kYearsListed = eh::kLastListedYear - eh::kFirstListedYear + 1;
    const eh::BirthDate born{1 + data[2] % eh::kDaysListed, 1 + data[3] % 12,
                             eh::kFirstListedYear + data[1] % kYearsListed};
    eh::RequestFields fields;
    fields.name = std::string_view(reinterpret_cast<const char *>(data) + kChoiceBytes, size - kChoiceBytes);
    fields.born = born;
    fields.sex = (data[0] & 1) != 0 ? eh::Sex::Female : eh::Sex::Male;
    fields.compassIndex = (data[0] >> 1) % eh::kCompassCount;
    fields.rules.yearStart = static_cast<eh::YearStart>((data[0] >> 4) % 3);
    fields.rules.kua5 = (data[0] & 0x40) != 0 ? eh::Kua5Rule::BySex : eh::Kua5Rule::Kun;
    const eh::Result<eh::ReadingRequest> request = eh::validateRequest(fields);
    if (!request)
        return 0;

    const eh::StoredName promised = eh::nameAsStored(request->name);
    if (promised.lossy != (promised.name != request->name))
        fail("nameAsStored calls a name lossy that is kept, or the other way round", request->name);

    const std::string plain = eh::serializeReading(*request);
    const eh::Result<std::string> saved = eh::serializeForSaving(*request);
    if (!saved) {
        if (plain.size() <= eh::kLargestReadingFile)
            fail("save refused a file open would take", saved.error().message);
        return 0;
    }
    if (*saved != plain)
        fail("save wrote other bytes than the reading's");
    if (saved->size() > eh::kLargestReadingFile)
        fail("save wrote a file too large for open");

    const eh::Result<eh::ReadingRequest> opened = eh::parseReadingFile(*saved);
    if (!opened)
        fail("open refused a saved file", opened.error().message);
    eh::ReadingRequest expected = *request;
    expected.name = promised.name;
    if (opened->name != expected.name)
        fail("open read another name than save promised", opened->name);
    if (*opened != expected)
        fail("open read other fields than were saved");
    return 0;
}
