#include "csv_reader.h"

#include <algorithm>
#include <cstring>

namespace eh::cli {

namespace {

constexpr std::string_view kUnclosedQuote = "a quoted field is not closed";
constexpr std::string_view kTextAfterQuote = "text follows the closing quote of a field";
constexpr std::string_view kFieldTooLong = "a field is longer than 65536 bytes";

enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };

}  // namespace

CsvReader::CsvReader(std::FILE *input, std::size_t blockSize)
    : input_(input)
    , block_(std::max<std::size_t>(1, blockSize))
{ }

bool CsvReader::refill()
{
    if (pos_ < end_)
        return true;
    pos_ = 0;
    end_ = std::fread(block_.data(), 1, block_.size(), input_);
    if (end_ == 0 && std::ferror(input_))
        failed_ = true;
    return end_ > 0;
}

bool CsvReader::nextIs(char c)
{
    return refill() && block_[pos_] == c;
}

void CsvReader::startField(CsvRecord &record)
{
    field_ = nullptr;
    if (record.fieldCount < kMaxStoredFields) {
        if (record.storage.size() <= record.fieldCount)
            record.storage.emplace_back();
        field_ = &record.storage[record.fieldCount];
        field_->clear();
    }
    ++record.fieldCount;
}

void CsvReader::append(CsvRecord &record, const char *text, std::size_t size)
{
    if (!field_ || size == 0)
        return;
    if (field_->size() + size > kMaxFieldBytes) {
        record.problem = kFieldTooLong;
        field_ = nullptr;
        return;
    }
    field_->append(text, size);
}

bool CsvReader::next(CsvRecord &record)
{
    record.fieldCount = 0;
    record.problem = {};
    record.line = line_;
    startField(record);
    State state = State::FieldStart;
    bool anyContent = false;  // an empty line is no record

    // Ends the record at a line end; false when it was an empty line, which
    // is skipped.
    const auto endOfLine = [&] {
        ++line_;
        if (anyContent || record.fieldCount > 1)
            return true;
        record.line = line_;
        record.problem = {};
        record.fieldCount = 0;
        startField(record);
        state = State::FieldStart;
        return false;
    };

    // A line ends at LF or at CR LF; `c` has been consumed.
    const auto endsLine = [&](char c) {
        if (c == '\n')
            return true;
        if (c == '\r' && nextIs('\n')) {
            ++pos_;
            return true;
        }
        return false;
    };

    while (true) {
        if (!refill()) {
            if (state == State::Quoted)
                record.problem = kUnclosedQuote;
            return anyContent || record.fieldCount > 1;
        }
        const char c = block_[pos_];
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                ++pos_;
                anyContent = true;
                state = State::Quoted;
                continue;
            }
            state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted: {
            const char *const begin = block_.data() + pos_;
            const char *const stop = block_.data() + end_;
            const char *at = begin;
            while (at != stop && *at != ',' && *at != '\n' && *at != '\r')
                ++at;
            if (at != begin) {
                anyContent = true;
                append(record, begin, static_cast<std::size_t>(at - begin));
                pos_ += static_cast<std::size_t>(at - begin);
                continue;
            }
            ++pos_;
            if (c == ',') {
                startField(record);
                state = State::FieldStart;
            } else if (endsLine(c)) {
                if (endOfLine())
                    return true;
            } else {
                anyContent = true;  // a carriage return alone is text
                append(record, &c, 1);
            }
            continue;
        }
        case State::Quoted: {
            const char *const begin = block_.data() + pos_;
            const std::size_t size = end_ - pos_;
            const auto *quote = static_cast<const char *>(std::memchr(begin, '"', size));
            const std::size_t run = quote ? static_cast<std::size_t>(quote - begin) : size;
            line_ += static_cast<std::uint64_t>(std::count(begin, begin + run, '\n'));
            append(record, begin, run);
            pos_ += run;
            if (quote) {
                ++pos_;
                state = State::QuoteInQuoted;
            }
            continue;
        }
        case State::QuoteInQuoted:
            if (c == '"') {
                ++pos_;
                append(record, &c, 1);
                state = State::Quoted;
                continue;
            }
            state = State::AfterQuoted;
            [[fallthrough]];
        case State::AfterQuoted:
            ++pos_;
            if (c == ',') {
                startField(record);
                state = State::FieldStart;
            } else if (endsLine(c)) {
                if (endOfLine())
                    return true;
            } else {
                record.problem = kTextAfterQuote;
            }
            continue;
        }
    }
}

}  // namespace eh::cli
