#include "saved_reading.h"

#include <QByteArray>

#include "atomic_file.h"
#include "file_name.h"
#include "reading_file.h"

namespace eh::cli {

Status saveReading(const std::string &path, const ReadingRequest &request, bool replaceReadOnly)
{
    // The writer leaves out the same letters that nameAsStored does.
    const Result<std::string> file = serializeForSaving(request);
    if (!file)
        return file.error();
    const std::string &bytes = *file;
    return writeFileAtomically(decodeFileName(path),
                               QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                               replaceReadOnly ? ReadOnlyFile::Replace : ReadOnlyFile::Refuse);
}

}  // namespace eh::cli
