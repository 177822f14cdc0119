#include "pdf_output.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "language.h"
#include "loaded_module.h"
#include "own_executable.h"
#include "pdf_module.h"

#ifndef EH_PDF_MODULE_FROM_BINDIR
#error "EH_PDF_MODULE_FROM_BINDIR must name the module's installed folder relative to the command's"
#endif

namespace eh::cli {

Status writePdf(const Reading &reading, const std::string &path, bool replaceReadOnly)
{
    // Beside the command in the build tree; in its own folder once installed.
    const Result<std::string> ownFolder = ownExecutableFolder();
    const std::string folder = ownFolder ? *ownFolder : std::string(".");
    std::string tried;
    std::optional<LoadedModule> module;
    for (const std::string &candidate :
         {folder + "/" + kPdfModuleFile, folder + "/" + EH_PDF_MODULE_FROM_BINDIR + "/" + kPdfModuleFile}) {
        Result<LoadedModule> loaded = LoadedModule::load(candidate);
        if (loaded) {
            module = std::move(*loaded);
            break;
        }
        tried += "\n" + loaded.error().message;
    }
    if (!module)
        return failure("The PDF writer of eighthouse-cli could not be loaded:" + tried);
    const Result<void *> function = module->function(kPdfModuleFunction);
    if (!function)
        return failure("The PDF writer of eighthouse-cli is damaged: it has no "
                       + std::string(kPdfModuleFunction));
    const auto write = reinterpret_cast<WriteReadingPdf>(*function);
    std::array<char, 1024> reason{};
    if (!write(reading, readerWording(), path.c_str(), replaceReadOnly, reason.data(), reason.size()))
        return failure(reason.data(), InputField::File);
    // The module stays loaded: Qt keeps state of its own until the process ends.
    return Done{};
}

}  // namespace eh::cli
