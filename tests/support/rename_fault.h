#pragma once

#include <QString>

namespace eh::test {

// A save whose last step fails for real, on any file system and for any
// user, root included: while armed, the next rename onto `target` first
// finds a folder holding a file where the target was, as if another program
// had put it there after the new contents were written. The rename then
// fails with EISDIR. Every other rename of the process goes through
// unchanged. Disarms itself when it goes out of scope.
class RenameOntoFolder {
public:
    explicit RenameOntoFolder(const QString &target);
    ~RenameOntoFolder();
    RenameOntoFolder(const RenameOntoFolder &) = delete;
    RenameOntoFolder &operator=(const RenameOntoFolder &) = delete;

    // Whether a rename onto the target was met.
    bool met() const;
};

}  // namespace eh::test
