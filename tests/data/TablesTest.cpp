/*
 * Feeds small texts to the two CSV readers and to the reader of level headers, and compares what
 * comes out. The helpers write the text into a temporary folder at the front of the search path,
 * parse it by name and return plain values. The cases pin down how odd, damaged and huge input is
 * read, which content files may depend on.
 */
#include "data/CsvReader.h"
#include "data/LvlHeaders.h"
#include "driver/TempFolder.h"
#include "engine/storage/Files.h"
#include "support/DriverTest.h"

namespace hexpot {
namespace {

using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

class TablesTest : public DriverTest {
protected:
    TablesTest() { Files::get().prependSearchPath(folder.path()); }

    template <class Reader>
    Rows valuesOf(const std::string& text) {
        // The same name serves every case, so a reader that kept its results by file name would
        // fail.
        folder.write("table.csv", text);
        Rows rows;
        for (const CsvRecord& record : Reader::getInstance()->parserCsvFile("table.csv")) {
            rows.emplace_back();
            for (const auto& [key, value] : record) {
                rows.back().push_back(value);
            }
        }
        return rows;
    }

    std::vector<LevelData> headersOf(const std::string& json) {
        folder.write("levelHeaders.json", json);
        LvlHeaders headers;
        headers.readJson();
        return headers.getData();
    }

    TempFolder folder;
};

TEST_F(TablesTest, FieldsAreSplitByTheDialect) {
    // The first two lines that are not blank are title and keys, and give no row. Rows are padded
    // to the widest line, the title included. A quote counts only at the start of a field, and one
    // left open ends with its line. A carriage return is kept as text, so "\r" alone is not a
    // blank line. A zero byte ends the file, and the s suffix keeps what follows it in the string.
    const std::pair<std::string, Rows> cases[] = {
        {"", {}},
        {"title\nkey", {}},
        {"\n\ntitle\n\nk,l\n\n1,2\n\n", {{"1", "2"}}},
        {"t\nk\na,\n,,c\nd", {{"a", "", ""}, {"", "", "c"}, {"d", "", ""}}},
        {"t\nk\n\"a,\"\"b\"\"\"tail,c\"d", {{"a,\"b\"tail", "c\"d"}}},
        {"t\nk\n\"open,end\n\"\"\n\"", {{"open,end"}, {""}, {""}}},
        {"t\r\nk,l\r\n1,2\r\n\r\n", {{"1", "2\r"}, {"\r", ""}}},
        {"wide,title,line\nk\n1", {{"1", "", ""}}},
        {"t\nk\n1\0\n2"s, {{"1"}}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(valuesOf<CCSVReader>(text), rows) << text;
    }
    EXPECT_TRUE(CCSVReader::getInstance()->parserCsvFile("absent.csv").empty());
}

TEST_F(TablesTest, TheOtherReaderDropsTheLastColumn) {
    folder.write("table.csv", "title\nx,y,note\n-12,0.5\r,first\n");
    const CsvRecordList records = CSVReader::getInstance()->parserCsvFile("table.csv");
    ASSERT_EQ(records, (CsvRecordList{{{"x", "-12"}, {"y", "0.5\r"}}}));
    EXPECT_EQ(intAt(records[0], 0), -12);
    // The number is read up to the carriage return that ends the field.
    EXPECT_EQ(floatAt(records[0], 1), 0.5f);
    // An index past the last column gives 0.
    EXPECT_EQ(intAt(records[0], 2), 0);
    EXPECT_EQ(valuesOf<CSVReader>(""), Rows{});
}

TEST_F(TablesTest, HostileSizesExhaustNeitherStackNorMemory) {
    constexpr std::size_t kHuge = 1'000'000;
    // A million nested arrays would exhaust the stack of a parser that calls itself without a
    // limit. The commas below make a title so wide that padding each row to it would cost far more
    // memory than the file.
    EXPECT_TRUE(headersOf(std::string(kHuge, '[')).empty());
    EXPECT_EQ(valuesOf<CCSVReader>(std::string(kHuge, ',') + "\nk\n1\n2"), Rows{});
    EXPECT_EQ(driver.takeBadContent().size(), 1);
}

TEST_F(TablesTest, AHeaderWithoutAKnownModeKeepsTheOneBeforeAndWrongTypesAreSkipped) {
    // Header 1 has no mode and none before it, so it is Classic. "Save" with a capital and the
    // number 1 are not known modes, so headers 3 and 4 keep the wheel of header 2.
    const std::vector<LevelData> expected{{1, LevelMode::Classic}, {2, LevelMode::Wheel}, {3, LevelMode::Wheel},
                                          {4, LevelMode::Wheel},   {5, LevelMode::Save},  {6, LevelMode::Hit}};
    EXPECT_EQ(headersOf(R"({"levelHeaders": [
        {"id": 1, "levelHeader": {}},
        {"id": 2, "levelHeader": {"gameData": "wheel"}},
        {"id": 3, "levelHeader": {"gameData": "Save"}},
        7, null, {"id": 9}, {"id": "9", "levelHeader": {"gameData": "hit"}}, {"id": 9, "levelHeader": "hit"},
        {"id": 4, "levelHeader": {"gameData": 1}},
        {"id": 5, "levelHeader": {"gameData": "save"}},
        {"id": 6, "levelHeader": {"gameData": "hit"}}]})"),
              expected);
    for (const char* broken : {"", "{", "[]", "{}", R"({"levelHeaders": {}})"}) {
        EXPECT_TRUE(headersOf(broken).empty()) << broken;
    }
}

} // namespace
} // namespace hexpot
