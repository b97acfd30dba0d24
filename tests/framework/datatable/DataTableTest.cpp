// Reading tables in both forms, lookups in file order, duplicate ids and the manager's load outcomes.
#include <gtest/gtest.h>

#include <cstring>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/datatable/DataTableBinary.h"
#include "framework/datatable/DataTableManager.h"

namespace
{

using Bytes = std::vector<std::uint8_t>;

// A small row: id, name, value. Text form: note|id|name|value.
class TestRow final : public framework::DataRowBase
{
public:
    int Id() const override { return id; }

    // Splits the line at each bar and keeps empty cells, so columns never shift. Cell 0 is the
    // note and is ignored; the id is cell 1, the name cell 2 and the value cell 3. Bad input
    // leaves by exception, not by a false result: too few cells throw DataRowParseError, and
    // std::stoi throws on a cell that does not begin with a number.
    bool ParseDataRow(std::string_view line, const framework::UserData&) override
    {
        std::vector<std::string> cells;
        std::size_t start = 0;
        while (true)
        {
            const std::size_t bar = line.find('|', start);
            cells.emplace_back(
                line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
            // The test comes after the cell is stored, so the text behind the last bar is kept,
            // and an empty line still gives one empty cell.
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        // The column is one past the end of the line, counted from 1. For an empty line that is
        // column 1, which the "Gaps" table below relies on.
        if (cells.size() < 4) throw framework::DataRowParseError(line.size() + 1, "too few columns");
        id = std::stoi(cells[1]);
        name = cells[2];
        value = std::stoi(cells[3]);
        return true;
    }

    // Reads the fields in the order Record writes them. Bytes left after the last field are not
    // checked, so a longer record still parses.
    bool ParseDataRow(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length,
                      const framework::UserData&) override
    {
        // The reader is confined to this record, so a field that is too long raises an error
        // instead of eating into the next row. Since start is an offset into the whole span,
        // errors carry offsets in the file.
        framework::BinaryReader reader(bytes, start, length);
        id = reader.Read7BitEncodedInt32();
        name = reader.ReadString();
        value = reader.Read7BitEncodedInt32();
        return true;
    }

    int id = 0;
    std::string name;
    int value = 0;
};

// A row class that keeps the base's parsers, which refuse every row.
class NoParserRow final : public framework::DataRowBase
{
public:
    int Id() const override { return 0; }
};

// Builds one binary record: the row's length, then the row. The row goes into a writer of its own
// first, because its size must be known before the prefix can be written. Record(1, "a", 1) is 04
// 01 01 61 01: four row bytes and a prefix, five in all. Several tests below count on those sizes.
Bytes Record(int id, const std::string& name, int value)
{
    framework::BinaryWriter row;
    row.Write7BitEncodedInt32(id);
    row.WriteString(name);
    row.Write7BitEncodedInt32(value);
    framework::BinaryWriter record;
    record.Write7BitEncodedInt32(static_cast<int>(row.Size()));
    record.WriteBytes(row.Bytes());
    return record.TakeBytes();
}

// Joins the records with no header, row count or separator, so a reader can find the next row only
// through the length prefixes.
Bytes File(std::initializer_list<Bytes> records)
{
    Bytes file;
    for (const auto& r : records)
        file.insert(file.end(), r.begin(), r.end());
    return file;
}

// The view does not own its bytes, so the vector must stay alive and unchanged while the span is
// in use.
std::span<const std::uint8_t> Span(const Bytes& b)
{
    return {b.data(), b.size()};
}

// Gives each test a manager that reads from the in-memory map `files` instead of the disk and
// copies every load outcome into `successes` or `failures`. A test fills the map, creates a table,
// calls ReadData and then Update, and looks at the two lists.
class Framework_DataTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registered name is the one the string overload of CreateDataTable takes and the one
        // that error messages and outcomes show.
        manager.RegisterDataRowType<TestRow>("Test.DRRow");
        manager.RegisterDataRowType<NoParserRow>("Test.DRNoParser");
        manager.SetReadBytesFunction(
            [this](const std::string& name, std::string& error) -> std::optional<Bytes>
            {
                const auto it = files.find(name);
                // A missing file is reported through the error text and an empty optional. The
                // manager passes that text on in the failure outcome.
                if (it == files.end())
                {
                    error = "no file '" + name + "'";
                    return std::nullopt;
                }
                return it->second;
            });
        manager.SetLoadSuccessCallback([this](const framework::LoadDataTableSuccessEventArgs& e)
                                       { successes.push_back(e); });
        manager.SetLoadFailureCallback([this](const framework::LoadDataTableFailureEventArgs& e)
                                       { failures.push_back(e); });
    }

    static Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

    framework::DataTableManager manager;
    std::map<std::string, Bytes> files;
    std::vector<framework::LoadDataTableSuccessEventArgs> successes;
    std::vector<framework::LoadDataTableFailureEventArgs> failures;
};

} // namespace

TEST_F(Framework_DataTable, LookupsByIdAndPredicateFollowFileOrder)
{
    auto* table = manager.CreateDataTable<TestRow>();
    ASSERT_NE(table, nullptr);
    // The ids are out of numeric order and two rows share the value 2, so a table that sorted by
    // id would give different answers below.
    const Bytes file = File({Record(30, "c", 1), Record(10, "a", 2), Record(20, "b", 2), Record(5, "d", 3)});
    ASSERT_TRUE(table->ParseData(Span(file), {}));

    EXPECT_EQ(table->Count(), 4);
    EXPECT_TRUE(table->HasDataRow(20));
    EXPECT_FALSE(table->HasDataRow(21));
    ASSERT_NE(table->GetDataRow(10), nullptr);
    EXPECT_EQ(table->GetDataRow(10)->name, "a");
    EXPECT_EQ(table->GetDataRow(11), nullptr);

    // The first match is the first in the file, not the smallest id.
    const TestRow* firstTwo = table->GetDataRow([](const TestRow& r) { return r.value == 2; });
    ASSERT_NE(firstTwo, nullptr);
    EXPECT_EQ(firstTwo->id, 10);
    EXPECT_EQ(table->GetDataRow([](const TestRow& r) { return r.value == 9; }), nullptr);

    std::vector<int> ids;
    for (const TestRow* r : table->GetDataRows([](const TestRow& r) { return r.value >= 2; }))
        ids.push_back(r->id);
    // Row 30 has the value 1 and drops out; the other three keep their order in the file.
    EXPECT_EQ(ids, (std::vector<int>{10, 20, 5}));
    ids.clear();
    for (const TestRow* r : table->GetAllDataRows())
        ids.push_back(r->id);
    EXPECT_EQ(ids, (std::vector<int>{30, 10, 20, 5}));
}

TEST_F(Framework_DataTable, BinaryEdgeCases)
{
    // No table ships without rows: an empty file is a cut or unwritten one.
    auto* empty = manager.CreateDataTable<TestRow>("Empty");
    framework::DataTableError error;
    EXPECT_FALSE(empty->ParseData(std::span<const std::uint8_t>(), {}, &error));
    EXPECT_EQ(error.Describe(), "row index 0 at byte 0: the file is empty");
    EXPECT_EQ(empty->Count(), 0);

    // A record of length 0 has no id: the table fails at that record.
    auto* zero = manager.CreateDataTable<TestRow>("Zero");
    const Bytes zeroFile = File({Record(1, "a", 1), Bytes{0x00}});
    EXPECT_FALSE(zero->ParseData(Span(zeroFile), {}, &error));
    EXPECT_EQ(error.rowIndex, 1u);
    // The first record takes bytes 0 to 4 and the zero length is byte 5. The error points at byte
    // 6, where the id would have begun.
    EXPECT_EQ(error.offset, Record(1, "a", 1).size() + 1);
    EXPECT_EQ(zero->Count(), 0) << "a failed read adds no row";

    // Bytes after a record's last field are skipped with the record.
    auto* padded = manager.CreateDataTable<TestRow>("Padded");
    Bytes longRecord = Record(7, "x", 4);
    // The prefix can be raised in place because a length below 128 fits in one byte. It goes from
    // 4 to 6, matching the two bytes appended next.
    longRecord[0] += 2;
    longRecord.push_back(0xEE);
    longRecord.push_back(0xEE);
    const Bytes paddedFile = File({longRecord, Record(8, "y", 5)});
    ASSERT_TRUE(padded->ParseData(Span(paddedFile), {}));
    EXPECT_EQ(padded->Count(), 2);
    // Row 8 is found only if the reader advances by the stated length: its record starts at byte
    // 7, not at byte 5, where the fields of row 7 end.
    EXPECT_EQ(padded->GetDataRow(8)->value, 5);

    // A row length running past the end of the file.
    auto* cut = manager.CreateDataTable<TestRow>("Cut");
    // The prefix claims nine bytes and two follow. The error points at the prefix itself, byte 0.
    const Bytes cutFile = {0x09, 0x01, 0x00};
    EXPECT_FALSE(cut->ParseData(Span(cutFile), {}, &error));
    EXPECT_EQ(error.offset, 0u);
}

TEST_F(Framework_DataTable, DuplicateIdFailsTheWholeTable)
{
    auto* table = manager.CreateDataTable<TestRow>();
    const Bytes file = File({Record(1, "a", 1), Record(2, "b", 1), Record(1, "again", 1)});
    framework::DataTableError error;
    EXPECT_FALSE(table->ParseData(Span(file), {}, &error));
    // The two good rows read before the duplicate are dropped as well: a table holds all of its
    // rows or none.
    EXPECT_EQ(table->Count(), 0);
    // Row indexes count from 0, so the third record has index 2.
    EXPECT_EQ(error.rowIndex, 2u);
    EXPECT_NE(error.message.find("duplicate id 1"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("Test.DRRow"), std::string::npos) << error.message;
}

TEST_F(Framework_DataTable, TextFormSkipsCommentsAndKnowsItsLineEnds)
{
    auto* table = manager.CreateDataTable<TestRow>();
    // Mixes all three line ends: \r\n, \n and a lone \r after the second row. The commented line
    // also carries id 2, so reading it as a row would clash with the real row 2. The last newline
    // closes the third row and does not open an empty one.
    const std::string text = "# a header\r\nfirst|1|a|10\r\n#|2|commented|0\nsecond|2|b|20\rthird|3|c|30\n";
    ASSERT_TRUE(table->ParseData(std::string_view(text), {}));
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->GetDataRow(2)->name, "b");
    EXPECT_EQ(table->GetDataRow(3)->value, 30);

    // Every line that is not a comment is a row: an empty line in the middle is a bad row, on its own line.
    auto* gaps = manager.CreateDataTable<TestRow>("Gaps");
    framework::DataTableError error;
    EXPECT_FALSE(gaps->ParseData(std::string_view("x|1|a|1\n\nx|2|b|2\n"), {}, &error));
    EXPECT_FALSE(error.binary);
    EXPECT_EQ(error.line, 2u);
    EXPECT_EQ(error.column, 1u);

    // Comments alone, nothing at all, or text that is not UTF-8: refused with the line.
    for (const char* bad : {"# only a header\n", "", "x|1|caf\xC3|1\n"})
    {
        // The text's length, 16, 0 or 11, gives each table its own name. A repeated name would
        // yield a null pointer, and the next line dereferences the result.
        auto* refused =
            manager.CreateDataTable<TestRow>(std::string("Refused") + std::to_string(std::strlen(bad)));
        EXPECT_FALSE(refused->ParseData(std::string_view(bad), {}, &error)) << bad;
        EXPECT_EQ(refused->Count(), 0);
    }
    // `error` still holds the result of the last text in the loop. Seven bytes, "x|1|caf", come
    // before the 0xC3, whose continuation byte is missing, so the column is 8.
    EXPECT_EQ(error.line, 1u);
    EXPECT_EQ(error.column, 8u) << "the cut sequence's first byte";

    // A duplicate points at the id column of its line.
    auto* dup = manager.CreateDataTable<TestRow>("Dup");
    EXPECT_FALSE(dup->ParseData(std::string_view("#\nx|1|a|1\nlonger|1|b|2\n"), {}, &error));
    // Comment lines count towards the line number although they give no row.
    EXPECT_EQ(error.line, 3u);
    // "longer|" is seven characters, so the id starts at column 8. The longer note shows that the
    // column is worked out for this line; after "x|" it would be 3.
    EXPECT_EQ(error.column, 8u);
}

TEST_F(Framework_DataTable, ManagerReportsOutcomesOnTheNextUpdate)
{
    files["Assets/T/Good.bytes"] = File({Record(1, "a", 1)});
    files["Assets/T/Good.txt"] = Text("x|1|a|1\nx|2|b|2\n");
    // The content is text, so treating the ending without regard to case would send it to the
    // binary parser.
    files["Assets/T/Upper.BYTES"] = Text("x|4|upper|1\n"); // only the exact ".bytes" means binary
    files["Assets/T/Dup.bytes"] = File({Record(5, "a", 1), Record(5, "b", 1)});

    auto* good = manager.CreateDataTable("Test.DRRow");
    // The second argument is added to the row type's name after a dot: this table reports itself
    // as "Test.DRRow.Text".
    auto* text = manager.CreateDataTable("Test.DRRow", "Text");
    auto* upper = manager.CreateDataTable("Test.DRRow", "Upper");
    auto* dup = manager.CreateDataTable("Test.DRRow", "Dup");
    auto* missing = manager.CreateDataTable("Test.DRRow", "Missing");
    ASSERT_TRUE(good && text && upper && dup && missing);
    EXPECT_EQ(manager.CreateDataTable("Test.DRRow"), nullptr) << "a table is created once";
    EXPECT_EQ(manager.CreateDataTable("Test.DRUnknown"), nullptr);

    // Only the address of the token travels as user data, so comparing pointers later shows that
    // it came through unchanged. The token must outlive the Update call.
    const int token = 42;
    manager.ReadData(*good, "Assets/T/Good.bytes", 100, &token);
    // The std::string is spelled out because std::any_cast needs the exact stored type; a bare
    // literal would be stored as a const char*.
    manager.ReadData(*text, "Assets/T/Good.txt", 100, std::string("text"));
    manager.ReadData(*upper, "Assets/T/Upper.BYTES", 100);
    manager.ReadData(*dup, "Assets/T/Dup.bytes", 100, &token);
    manager.ReadData(*missing, "Assets/T/Missing.bytes", 100, &token);
    EXPECT_TRUE(successes.empty() && failures.empty()) << "outcomes wait for the next update";
    // Failed reads wait in the same queue as good ones: three successes and two failures.
    EXPECT_EQ(manager.PendingOutcomeCount(), 5u);

    manager.Update();
    // Within each list the outcomes come in the order of the ReadData calls, which the indexes
    // below depend on.
    ASSERT_EQ(successes.size(), 3u);
    EXPECT_EQ(successes[0].dataTableName, "Test.DRRow");
    EXPECT_EQ(successes[0].dataTableAssetName, "Assets/T/Good.bytes");
    EXPECT_EQ(std::any_cast<const int*>(successes[0].userData), &token);
    EXPECT_EQ(successes[1].dataTableName, "Test.DRRow.Text");
    EXPECT_EQ(std::any_cast<std::string>(successes[1].userData), "text");
    EXPECT_EQ(text->Count(), 2);
    EXPECT_EQ(upper->Count(), 1);

    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].dataTableAssetName, "Assets/T/Dup.bytes");
    EXPECT_NE(failures[0].errorMessage.find("Test.DRRow.Dup"), std::string::npos) << failures[0].errorMessage;
    EXPECT_NE(failures[0].errorMessage.find("duplicate id 5"), std::string::npos) << failures[0].errorMessage;
    EXPECT_EQ(std::any_cast<const int*>(failures[0].userData), &token);
    EXPECT_NE(failures[1].errorMessage.find("no file 'Assets/T/Missing.bytes'"), std::string::npos);
    EXPECT_EQ(manager.PendingOutcomeCount(), 0u);

    // The lookup by row class finds the tables that were created by name, so both ways lead to the
    // same objects.
    EXPECT_EQ(manager.GetDataTable<TestRow>(), good);
    EXPECT_EQ(manager.GetDataTable<TestRow>("Text"), text);
}

TEST_F(Framework_DataTable, ReadPastTheEndOfARowNamesTableRowAndOffset)
{
    Bytes shortRecord = Record(2, "abc", 7);
    // The row is 02 03 61 62 63 07, six bytes. With the prefix lowered to 4 the record ends after
    // "ab", while the string's own length still asks for three bytes.
    shortRecord[0] -= 2; // the record now ends inside its string
    files["Assets/T/Short.bytes"] = File({Record(1, "a", 1), shortRecord});
    auto* table = manager.CreateDataTable<TestRow>();
    manager.ReadData(*table, "Assets/T/Short.bytes", 100);
    manager.Update();
    ASSERT_EQ(failures.size(), 1u);
    const std::string& message = failures[0].errorMessage;
    EXPECT_NE(message.find("Test.DRRow"), std::string::npos) << message;
    EXPECT_NE(message.find("row index 1"), std::string::npos) << message;
    // Row 0 takes 5 bytes; then the length, the id and the string length: the string starts at byte 8.
    EXPECT_NE(message.find("at byte 8"), std::string::npos) << message;
}

TEST_F(Framework_DataTable, RowClassWithoutParsersRefusesRows)
{
    files["Assets/T/Any.bytes"] = File({Record(1, "a", 1)});
    // An empty file has no row to hand to a parser, so this load must fail for its own reason and
    // not because the row class refuses rows.
    files["Assets/T/None.bytes"] = {};
    auto* any = manager.CreateDataTable<NoParserRow>();
    auto* none = manager.CreateDataTable<NoParserRow>("None");
    manager.ReadData(*any, "Assets/T/Any.bytes", 100);
    manager.ReadData(*none, "Assets/T/None.bytes", 100);
    manager.Update();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(successes.size(), 0u);
    // Both messages are searched, so the check does not depend on which failure is reported first.
    const bool emptyNamed = failures[0].errorMessage.find("the file is empty") != std::string::npos ||
                            failures[1].errorMessage.find("the file is empty") != std::string::npos;
    EXPECT_TRUE(emptyNamed) << "an empty file is refused for being empty";
}
