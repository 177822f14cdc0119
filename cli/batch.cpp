#include "batch.h"

#include <array>
#include <optional>
#include <string>

#include "csv_reader.h"
#include "json_line.h"
#include "messages.h"
#include "out_buffer.h"
#include "request_text.h"
#include "terminal_text.h"

namespace eh::cli {

namespace {

constexpr std::array<std::string_view, 4> kColumns{"name", "sex", "born", "facing"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using ColumnOrder = std::array<std::size_t, kColumns.size()>;

bool sameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string_view trimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Where each column is, from a header that names the four columns once each,
// in any order and letter case; a spreadsheet's byte order mark is allowed.
std::optional<ColumnOrder> readHeader(const CsvRecord &header)
{
    if (!header.problem.empty() || header.fieldCount != kColumns.size())
        return std::nullopt;
    ColumnOrder order{};
    std::array<bool, kColumns.size()> seen{};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        std::string_view name = header.fields()[i];
        if (i == 0 && name.starts_with(kByteOrderMark))
            name.remove_prefix(kByteOrderMark.size());
        name = trimSpaces(name);
        bool known = false;
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            if (!seen[column] && sameLetters(name, kColumns[column])) {
                seen[column] = true;
                order[column] = i;
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return order;
}

void refuseRow(OutBuffer &errors, std::uint64_t line, std::string_view why)
{
    std::string &text = errors.text();
    text.append(kProgramName)
        .append(": line ")
        .append(std::to_string(line))
        .append(": ")
        .append(escapeControls(why, LineFeeds::Keep))
        .append("\n");
    errors.flushIfFull();
}

}  // namespace

BatchOutcome runBatch(std::FILE *input, OutBuffer &out, OutBuffer &errors, const SchoolRules &rules,
                      bool rulesGiven)
{
    BatchOutcome outcome;
    CsvReader reader(input);
    CsvRecord record;

    if (!reader.next(record)) {
        outcome.inputFailed = reader.failed();
        outcome.headerRefused = !reader.failed();
        if (outcome.headerRefused)
            errors.text().append(
                complaint("the input is empty; its first line must be the header name,sex,born,facing"));
        return outcome;
    }
    const auto order = readHeader(record);
    if (!order) {
        outcome.headerRefused = true;
        refuseRow(errors, record.line, "the header must name the columns name,sex,born,facing");
        return outcome;
    }

    JsonLineWriter writer(rulesGiven);
    while (reader.next(record)) {
        if (!record.problem.empty()) {
            ++outcome.refused;
            refuseRow(errors, record.line, record.problem);
            continue;
        }
        if (record.fieldCount != kColumns.size()) {
            ++outcome.refused;
            refuseRow(errors, record.line,
                      "expected 4 fields (name,sex,born,facing), found " + std::to_string(record.fieldCount));
            continue;
        }
        const auto fields = record.fields();
        const RequestText request{fields[(*order)[0]], fields[(*order)[1]], fields[(*order)[2]],
                                  fields[(*order)[3]], rules};
        const Result<ReadingRequest> built = buildRequest(request);
        if (!built) {
            ++outcome.refused;
            refuseRow(errors, record.line, built.error().message);
            continue;
        }
        writer.append(out.text(), *built);
        out.flushIfFull();
        ++outcome.written;
    }
    outcome.inputFailed = reader.failed();
    return outcome;
}

}  // namespace eh::cli
