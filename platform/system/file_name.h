#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace eh {

// File names as the system keeps them are bytes, not always UTF-8 (a name
// written under a Latin-1 locale, say). These turn them into a QString and
// back without losing a byte: valid UTF-8 is decoded as usual and each byte
// that is not part of it becomes one of the unpaired surrogates U+DC80 to
// U+DCFF, which encodeFileName turns back into that byte. Qt's own
// QFile::decodeName would put U+FFFD there, naming another file.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(const QString &name);

// The byte a character of a decoded name stands for, if it stands for one
// that was not valid UTF-8.
std::optional<unsigned char> undecodedByte(QChar c);

// Whether anything exists under a decoded name (a dangling link does not).
bool fileNameExists(const QString &name);

}  // namespace eh
