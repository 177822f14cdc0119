#include "rename_fault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cstdio>
#include <string>

namespace {

std::string armedTarget;
bool renameMet = false;

}  // namespace

// Takes the place of the C library's rename in the test program, so that
// the code under test calls it unchanged. renameat does the real work.
extern "C" int rename(const char *from, const char *to) noexcept
{
    if (!armedTarget.empty() && armedTarget == to) {
        armedTarget.clear();
        renameMet = true;
        ::unlink(to);
        if (::mkdir(to, 0700) == 0) {
            const std::string inside = std::string(to) + "/kept";
            const int fd = ::open(inside.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
        }
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace eh::test {

RenameOntoFolder::RenameOntoFolder(const QString &target)
{
    armedTarget = QFile::encodeName(target).toStdString();
    renameMet = false;
}

RenameOntoFolder::~RenameOntoFolder()
{
    armedTarget.clear();
}

bool RenameOntoFolder::met() const
{
    return renameMet;
}

}  // namespace eh::test
