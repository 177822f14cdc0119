#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace eh::test {

// Sets or clears an environment variable for one test.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const std::optional<QByteArray> &value)
        : name_(name)
        , old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~EnvironmentValue() { set(old_); }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char *name_;
    std::optional<QByteArray> old_;
};

}  // namespace eh::test
