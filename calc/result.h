#pragma once

#include <string>
#include <utility>
#include <variant>

namespace eh {

// The input an error is about, so that a window can put the focus there.
enum class InputField { None, Name, BirthDate, Sex, Facing, Completed, File };

// Why something could not be done, in words for the user.
struct Error {
    std::string message;
    InputField field = InputField::None;

    friend bool operator==(const Error &, const Error &) = default;
};

// The value of an operation that can fail, or its Error. The one shape of
// failure in the program (std::expected is not usable with every compiler
// the project builds with).
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value)  // NOLINT(google-explicit-constructor): a value is a success
        : state_(std::in_place_index<0>, std::move(value))
    { }
    Result(Error error)  // NOLINT(google-explicit-constructor): an Error is a failure
        : state_(std::in_place_index<1>, std::move(error))
    { }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T &value() & { return std::get<0>(state_); }
    const T &value() const & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    const Error &error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

// Success of an operation that has no value.
struct Done {
    friend bool operator==(Done, Done) = default;
};
using Status = Result<Done>;

inline Error failure(std::string message, InputField field = InputField::None)
{
    return {std::move(message), field};
}

}  // namespace eh
