#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace eh {

// Which file a name stood for, to tell later whether it still does: the
// same name may be taken by another file in the meantime.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of the local socket at path (a link there is not followed);
// nothing when there is none or something else has the name.
std::optional<FileIdentity> socketFileIdentity(const QString &path);

// The longest path, in bytes, that a local socket's address holds.
std::size_t longestSocketPath();

}  // namespace eh
