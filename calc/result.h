#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eh {

// The input an error is about, so that a window can put the focus there.
enum class InputField { None, Name, BirthDate, Sex, Facing, Completed, File };

// One line of a message that carries values: its English words with %1,
// %2... where the values go, marked for translation where it is written, and
// the values. A translation replaces the words and keeps the values.
struct Phrase {
    std::string pattern;
    std::vector<std::string> values;

    // The pattern with the values in their places.
    std::string english() const;

    friend bool operator==(const Phrase &, const Phrase &) = default;
};

// Why something could not be done, in words for the user.
struct Error {
    // The whole message in English, as the command line prints it.
    std::string message;
    InputField field = InputField::None;
    // The message's lines, where some carry values: a translation takes
    // them one by one. Empty: each line of message is translated as it
    // stands.
    std::vector<Phrase> phrases = {};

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

inline std::string Phrase::english() const
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            if (const auto place = static_cast<std::size_t>(pattern[i + 1] - '1'); place < values.size()) {
                text += values[place];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

inline Error failure(std::string message, InputField field = InputField::None)
{
    return {std::move(message), field, {}};
}

// A failure whose message carries values.
inline Error failure(Phrase phrase, InputField field = InputField::None)
{
    std::string message = phrase.english();
    return {std::move(message), field, {std::move(phrase)}};
}

// The same failure, about another input.
inline Error about(Error error, InputField field)
{
    error.field = field;
    return error;
}

// A failure whose message is a line of its own above another's.
inline Error above(std::string_view firstLine, Error why)
{
    std::vector<Phrase> phrases{Phrase{std::string(firstLine), {}}};
    if (why.phrases.empty())
        phrases.push_back(Phrase{why.message, {}});
    else
        phrases.insert(phrases.end(), why.phrases.begin(), why.phrases.end());
    return {std::string(firstLine) + "\n" + why.message, why.field, std::move(phrases)};
}

}  // namespace eh
