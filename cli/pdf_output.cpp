#include "pdf_output.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string>

#include "language.h"
#include "pdf_module.h"

#ifndef EH_PDF_MODULE_FROM_BINDIR
#error "EH_PDF_MODULE_FROM_BINDIR must name the module's installed folder relative to the command's"
#endif

namespace eh::cli {

namespace {

// The folder of the running command, from the kernel's link to it.
std::string commandFolder()
{
    std::array<char, PATH_MAX> buffer{};
    const ssize_t size = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (size <= 0)
        return ".";
    const std::string path(buffer.data(), static_cast<std::size_t>(size));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

Status writePdf(const Reading &reading, const std::string &path, bool replaceReadOnly)
{
    // Beside the command in the build tree; in its own folder once installed.
    const std::string folder = commandFolder();
    std::string tried;
    void *module = nullptr;
    for (const std::string &candidate :
         {folder + "/" + kPdfModuleFile, folder + "/" + EH_PDF_MODULE_FROM_BINDIR + "/" + kPdfModuleFile}) {
        module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module)
            break;
        tried += "\n" + std::string(::dlerror());
    }
    if (!module)
        return failure("The PDF writer of eighthouse-cli could not be loaded:" + tried);
    const auto write = reinterpret_cast<WriteReadingPdf>(::dlsym(module, kPdfModuleFunction));
    if (!write)
        return failure("The PDF writer of eighthouse-cli is damaged: it has no "
                       + std::string(kPdfModuleFunction));
    std::array<char, 1024> reason{};
    if (!write(reading, readerWording(), path.c_str(), replaceReadOnly, reason.data(), reason.size()))
        return failure(reason.data(), InputField::File);
    // The module stays loaded: Qt keeps state of its own until the process ends.
    return Done{};
}

}  // namespace eh::cli
