#include "saved_reading.h"

#include <QByteArray>
#include <QFile>

#include "atomic_file.h"
#include "reading_file.h"

namespace eh::cli {

Status saveReading(const std::string &path, const ReadingRequest &request)
{
    // The writer leaves out the same letters that nameAsStored does.
    const Result<std::string> file = serializeForSaving(request);
    if (!file)
        return file.error();
    const std::string &bytes = *file;
    return writeFileAtomically(QFile::decodeName(QByteArray::fromStdString(path)),
                               QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace eh::cli
