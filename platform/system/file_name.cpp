#include "file_name.h"

#include <sys/stat.h>

namespace eh {

namespace {

constexpr char16_t kFirstByteSurrogate = 0xDC80;
constexpr char16_t kLastByteSurrogate = 0xDCFF;

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const QByteArrayView rest = bytes.sliced(at);
        if (const qsizetype length = sequenceLength(rest); length > 0) {
            name += QString::fromUtf8(rest.first(length));
            at += length;
        } else {
            name += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(rest[0])));
            ++at;
        }
    }
    return name;
}

std::optional<unsigned char> undecodedByte(QChar c)
{
    if (c.unicode() < kFirstByteSurrogate || c.unicode() > kLastByteSurrogate)
        return std::nullopt;
    return static_cast<unsigned char>(c.unicode() - 0xDC00);
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    const auto size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = name.at(i);
        if (const auto byte = undecodedByte(c)) {
            bytes += static_cast<char>(*byte);
        } else if (c.isHighSurrogate() && i + 1 < size && name.at(i + 1).isLowSurrogate()) {
            bytes += QStringView(name).sliced(i, 2).toUtf8();
            ++i;
        } else {
            // A lone surrogate of another kind has no bytes; U+FFFD stands for it.
            bytes += QStringView(name).sliced(i, 1).toUtf8();
        }
    }
    return bytes;
}

bool fileNameExists(const QString &name)
{
    struct stat status { };
    return ::stat(encodeFileName(name).constData(), &status) == 0;
}

}  // namespace eh
