#include "reading_file_open.h"

#include <string>
#include <string_view>
#include <utility>

#include "reading_file.h"
#include "regular_file.h"
#include "translate_noop.h"

namespace eh {

namespace {

// Each line is marked for translation; the programs translate a message
// line by line, values kept.
constexpr std::string_view kCheckTheFile = EH_TRANSLATE_NOOP("eh::ReadingFile", "Please Check The File.");

Error refuse(Error why)
{
    return above(kCheckTheFile, about(std::move(why), InputField::File));
}

Error refuse(std::string_view why)
{
    return refuse(failure(std::string(why)));
}

}  // namespace

Result<ReadingRequest> openReadingFile(const std::string &path)
{
    if (!path.ends_with("eih"))
        return refuse(EH_TRANSLATE_NOOP("eh::ReadingFile",
                                        "The file name does not end in \"eih\" (in small letters)."));

    // Nothing is read before the file is known to be regular (a pipe or
    // device is refused without waiting) and small enough.
    Result<RegularFile> file = RegularFile::open(path);
    if (!file)
        return refuse(file.error());
    if (file->size() > kLargestReadingFile)
        return refuse(EH_TRANSLATE_NOOP("eh::ReadingFile", "The file is too large to be a saved reading."));

    // The file may grow while it is read; one byte over the limit is enough
    // to refuse it.
    Result<std::string> contents = file->read(kLargestReadingFile + 1);
    if (!contents)
        return refuse(contents.error());
    if (contents->size() > kLargestReadingFile)
        return refuse(EH_TRANSLATE_NOOP("eh::ReadingFile", "The file is too large to be a saved reading."));

    Result<ReadingRequest> parsed = parseReadingFile(*contents);
    if (!parsed)
        return refuse(parsed.error());
    return parsed;
}

}  // namespace eh
