#include "saved_reading.h"

#include <QByteArray>
#include <QFile>

#include "atomic_file.h"
#include "reading_file.h"

namespace eh::cli {

std::optional<std::string> SaveReading(const std::string &path, const Reading &reading)
{
    Reading stored = reading;
    stored.name = NameAsStored(reading.name).name;
    const std::string bytes = SerializeReading(stored);
    const auto failure = writeFileAtomically(QFile::decodeName(QByteArray::fromStdString(path)),
                                             QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (failure)
        return failure->toStdString();
    return std::nullopt;
}

}  // namespace eh::cli
