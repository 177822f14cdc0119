#pragma once

#include <string>

#include "result.h"

namespace eh {

// A shared library loaded while the program runs. It stays loaded until
// the process ends: code such as Qt keeps state of its own in it.
class LoadedModule {
public:
    // Loads the module at path (the system's bytes of the name); fails with
    // the system's reason.
    static Result<LoadedModule> load(const std::string &path);

    // The address of the module's function of that (unmangled) name, for
    // the caller to cast to the function's type.
    Result<void *> function(const char *name) const;

private:
    explicit LoadedModule(void *handle)
        : handle_(handle)
    { }
    void *handle_;
};

}  // namespace eh
