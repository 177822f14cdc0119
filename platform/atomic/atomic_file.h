#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace eh {

// Writes the whole file or nothing: an existing file is replaced only by a
// complete new one. Returns the reason when the file was not written.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &contents);

}  // namespace eh
