/*
 * Turns a table file into records in stages: the text is cut into non-empty lines, each line into
 * fields, and the lines are then brought to one width so that every value can be paired with the
 * key above it. The two readers differ only in how many columns they drop.
 */
#include "data/CsvReader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "data/Prelude.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace hexpot {
namespace {

using Fields = std::vector<std::string>;

constexpr char kSeparator = ',';
constexpr char kQuote = '"';
constexpr std::size_t kKeyLine = 1;
/// Every record is as wide as the widest line, so one damaged line could otherwise fill the memory.
constexpr std::size_t kMostColumns = 64;

/// The lines that are not empty. A carriage return is an ordinary character.
std::vector<std::string_view> StringSplit(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // The minimum turns "not found" into the text's size. Without it, end + 1 would wrap to 0
        // on a last line that has no newline, and the loop would start over.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            lines.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return lines;
}

/// Appends the text up to the next separator to the field, and returns where that is.
std::size_t advplain(std::string_view line, std::size_t start, std::string& field) {
    const std::size_t end = std::min(line.find(kSeparator, start), line.size());
    field += line.substr(start, end - start);
    return end;
}

/// The same for a field that opens with a quote, in which two quotes stand for one.
std::size_t advquoted(std::string_view line, std::size_t start, std::string& field) {
    for (std::size_t i = start + 1; i < line.size(); ++i) {
        // A quote moves i on to the character after it. A second quote there is appended once and
        // the field goes on; anything else means the field has closed, and the rest up to the
        // separator is plain text. So "a""b"c gives a"bc.
        if (line[i] == kQuote && !line.substr(++i).starts_with(kQuote)) {
            return advplain(line, i, field);
        }
        field += line[i];
    }
    return line.size();
}

Fields split(std::string_view line) {
    Fields fields;
    // The bound includes line.size(), so a separator at the end of the line yields one more, empty
    // field: "a," gives two.
    for (std::size_t start = 0; start <= line.size(); ++start) {
        const auto advance = line.substr(start).starts_with(kQuote) ? advquoted : advplain;
        start = advance(line, start, fields.emplace_back());
    }
    return fields;
}

std::vector<Fields> openFile(const std::string& file) {
    const std::string bytes = Files::get().read(file).value_or("");
    std::vector<Fields> lines;
    for (const std::string_view line : StringSplit(std::string_view(bytes).substr(0, bytes.find('\0')))) {
        lines.push_back(split(line));
    }
    return lines;
}

CsvRecordList readRecords(const std::string& file, std::size_t droppedColumns) {
    std::vector<Fields> lines = openFile(file);
    std::size_t width = 0;
    for (const Fields& line : lines) {
        width = std::max(width, line.size());
    }
    if (width > kMostColumns) {
        logBadContent("%s: a line has %zu columns, and may have %zu", file.c_str(), width, kMostColumns);
        return {};
    }
    // A split line has at least one field, so dropping one column cannot take the width below
    // zero. With lines of 3 and 5 fields and one column dropped, both end up with 4.
    for (Fields& line : lines) {
        line.resize(width - droppedColumns);
    }

    CsvRecordList records;
    // With fewer than three lines this never runs, so the key line is not touched when it is
    // absent. Keys are copied because each record needs them, while values are moved.
    for (std::size_t row = kKeyLine + 1; row < lines.size(); ++row) {
        CsvRecord& record = records.emplace_back();
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            record.emplace_back(lines[kKeyLine][column], std::move(lines[row][column]));
        }
    }
    return records;
}

} // namespace

std::string textAt(const CsvRecord& record, std::size_t column) {
    return column < record.size() ? record[column].second : std::string();
}

int intAt(const CsvRecord& record, std::size_t column) {
    // The wider type lets the clamp see a number too large for int: 3000000000 reads as
    // 2147483647.
    const long long value = std::strtoll(textAt(record, column).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float floatAt(const CsvRecord& record, std::size_t column) {
    return std::strtof(textAt(record, column).c_str(), nullptr);
}

CsvRecordList CCSVReader::parserCsvFile(const std::string& file) const {
    return readRecords(file, 0);
}

CsvRecordList CSVReader::parserCsvFile(const std::string& file) const {
    return readRecords(file, 1);
}

} // namespace hexpot
