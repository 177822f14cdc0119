/*
 * Opens a shared library with dlopen, resolving every symbol at once and keeping them local, then
 * looks up function addresses with dlsym; each failure carries the loader's dlerror text.
 */
#include "loaded_module.h"

#include <dlfcn.h>

namespace eh {

namespace {

// The loader's own words for the last failure.
Error loaderReason()
{
    const char *reason = ::dlerror();
    return failure(reason ? reason : "unknown error");
}

}  // namespace

Result<LoadedModule> LoadedModule::load(const std::string &path)
{
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return loaderReason();
    return LoadedModule(handle);
}

Result<void *> LoadedModule::function(const char *name) const
{
    ::dlerror();
    // dlerror was cleared just before this call, so a null result reports this lookup's reason and
    // not an earlier one.
    void *address = ::dlsym(handle_, name);
    if (!address)
        return loaderReason();
    return address;
}

}  // namespace eh
