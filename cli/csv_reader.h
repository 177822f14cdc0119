#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eh::cli {

// One record of a CSV input.
struct CsvRecord {
    // Only the first fieldCount strings belong to this record; the vector
    // keeps its strings from record to record so that reading allocates
    // nothing once it has warmed up.
    std::vector<std::string> storage;
    std::size_t fieldCount = 0;  // fields found, even past the stored ones
    std::uint64_t line = 0;  // physical line on which the record starts
    std::string_view problem;  // why the record is malformed; empty if it is not

    std::span<const std::string> fields() const
    {
        return {storage.data(), std::min(fieldCount, storage.size())};
    }
};

// Reads CSV as RFC 4180 defines it, record by record, from a stream read in
// large blocks, so memory stays the same whatever the size of the input.
// Fields may be quoted, and a quoted field may hold separators, doubled
// quotes and line breaks. Records end at LF or CR LF; a last record needs no
// line end. Empty lines are no records. A quote inside an unquoted field is
// kept as it is.
class CsvReader {
public:
    static constexpr std::size_t kDefaultBlockSize = std::size_t{1} << 20;
    // Larger fields or more fields than any sensible row has mark the record
    // as malformed instead of growing memory.
    static constexpr std::size_t kMaxFieldBytes = 64 * 1024;
    static constexpr std::size_t kMaxStoredFields = 64;

    explicit CsvReader(std::FILE *input, std::size_t blockSize = kDefaultBlockSize);

    // Reads the next record into `record`; false at the end of the input.
    bool next(CsvRecord &record);
    // True when reading stopped because of an input error.
    bool failed() const { return failed_; }

private:
    bool refill();
    bool nextIs(char c);
    void startField(CsvRecord &record);
    void append(CsvRecord &record, const char *text, std::size_t size);

    std::FILE *input_;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t line_ = 1;
    std::string *field_ = nullptr;  // the field being read, if it is stored
    bool failed_ = false;
};

}  // namespace eh::cli
