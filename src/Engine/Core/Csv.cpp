/*
 * Turns CSV text into maps in two stages. RecordReader pushes the lines through libcsv, whose
 * callbacks collect cells and close records, each stamped with the current line. ParseCsv then
 * takes the first record as the header, and RowOf pairs each later record with it.
 */
#include "Engine/Core/Csv.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <csv.h>
#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // spreadsheets like to write one
constexpr std::string_view kListSuffix = "[]";
constexpr char kListSeparator = ';';

struct Record {
  std::vector<std::string> cells;
  Origin origin;
};

/// Feeds libcsv a line at a time, because it does not count lines itself.
class RecordReader {
 public:
  explicit RecordReader(const std::string& file) : origin_(Origin::In(file)) {
    // With CSV_STRICT, csv_parse stops early at a misplaced quotation mark, which Feed sees as a
    // short count. CSV_STRICT_FINI makes csv_fini fail when a quoted cell is still open.
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
  }
  // The parser owns a buffer that csv_free releases; a copy would release it twice.
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;
  ~RecordReader() { csv_free(&parser_); }

  std::vector<Record> Read(std::string_view text) {
    for (const std::string_view line : Split(text, '\n')) {
      ++origin_.line;
      // Split removed the newline, so it is fed back. It ends the record, or becomes part of the
      // cell inside quotes. Blank lines give no record, since libcsv skips them.
      if (!Feed(line) || !Feed("\n")) throw DataError(origin_, "a quotation mark is out of place");
    }
    if (csv_fini(&parser_, OnCell, OnRecordEnd, this) != 0) throw DataError(origin_, "a quoted cell is never closed");
    // Moves the records out, so a reader serves for one text.
    return std::move(records_);
  }

 private:
  bool Feed(std::string_view text) {
    return csv_parse(&parser_, text.data(), text.size(), OnCell, OnRecordEnd, this) == text.size();
  }

  static void OnCell(void* text, size_t size, void* reader) {
    static_cast<RecordReader*>(reader)->cells_.emplace_back(std::string_view(static_cast<const char*>(text), size));
  }

  static void OnRecordEnd(int /*terminator*/, void* reader) {
    RecordReader& self = *static_cast<RecordReader*>(reader);
    // The exchange leaves cells_ empty for the next record. One that spans several lines gets the
    // line on which it ends.
    self.records_.push_back({std::exchange(self.cells_, {}), self.origin_});
  }

  csv_parser parser_{};
  Origin origin_;
  std::vector<std::string> cells_;
  std::vector<Record> records_;
};

Value ListIn(std::string_view cell, Origin origin) {
  Value::List items;
  // Without this an empty cell could become a list of one empty item.
  if (cell.empty()) return items;
  for (const std::string_view item : Split(cell, kListSeparator)) items.push_back(Value(Trim(item)).At(origin));
  return items;
}

Value RowOf(const Record& record, const Record& header) {
  if (record.cells.size() != header.cells.size()) {
    throw DataError(record.origin,
                    fmt::format("expected {} cells, found {}", header.cells.size(), record.cells.size()));
  }
  Value::Map entries;
  for (size_t i = 0; i < header.cells.size(); ++i) {
    std::string_view column = header.cells[i];
    const bool isList = column.ends_with(kListSuffix);
    // The suffix only marks the type: a column headed drops[] becomes the entry drops.
    if (isList) column.remove_suffix(kListSuffix.size());
    const Value cell = isList ? ListIn(record.cells[i], record.origin) : Value(record.cells[i]);
    entries.emplace_back(column, cell.At(record.origin));
  }
  return Value(std::move(entries)).At(record.origin);
}

}  // namespace

Value::List ParseCsv(std::string_view text, const std::string& file) {
  // Otherwise the mark would become part of the first column's name.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::vector<Record> records = RecordReader(file).Read(text);
  if (records.empty()) return {};

  const Record& header = records.front();
  for (const std::string& column : header.cells) {
    if (std::ranges::count(header.cells, column) > 1) {
      throw DataError(header.origin, fmt::format("there are two columns named '{}'", column));
    }
  }
  Value::List rows;
  // Dropping the first record is valid because the empty case has returned above. A table with
  // only a header gives no rows.
  for (const Record& record : std::span(records).subspan(1)) rows.push_back(RowOf(record, header));
  return rows;
}

}  // namespace Engine
