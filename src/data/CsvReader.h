#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/Singleton.h"

// The game's tables. A file's first line is a comment, its second holds the keys, and each later one is a record.
namespace hexpot {

/// (key, value) pairs in column order.
using CsvRecord = std::vector<std::pair<std::string, std::string>>;
/// Every record of one list has the same number of columns.
using CsvRecordList = std::vector<CsvRecord>;

// A column's value. One that the record lacks reads as empty; a number is read as far as it goes, or is 0.
std::string textAt(const CsvRecord& record, std::size_t column);
int intAt(const CsvRecord& record, std::size_t column);
float floatAt(const CsvRecord& record, std::size_t column);

/// Reads a table with all its columns. A missing file gives no records.
class CCSVReader : public Singleton<CCSVReader> {
public:
    CsvRecordList parserCsvFile(const std::string& file) const;
};

/// Reads a table without its last column. A missing file gives no records.
class CSVReader : public Singleton<CSVReader> {
public:
    CsvRecordList parserCsvFile(const std::string& file) const;
};

} // namespace hexpot
