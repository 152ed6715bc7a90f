#include "model/CsvReader.h"

#include "model/Cp1250.h"
#include "model/TextLines.h"

#include <csv.h>

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

char findSeparator(QByteArrayView text)
{
    bool quoted = false;
    bool rowBegun = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == ';' || c == ',' || c == '\t')
                return c;
            if (c == '\r' || c == '\n') {
                if (rowBegun)
                    break;
                continue; // empty lines before the first row
            }
        }
        rowBegun = true;
    }
    return ';';
}

// What libcsv's callbacks fill in while one line after another is fed to it.
struct Reading
{
    CsvTable *table = nullptr;
    const std::function<void(CsvRow &&)> *onRow = nullptr;
    QStringList cells;
    int rowLine = 0;
    bool rowEnded = false;
};

void fieldRead(void *data, size_t size, void *context)
{
    auto *reading = static_cast<Reading *>(context);
    const auto *bytes = static_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    reading->cells.append(reading->table->utf8
                              ? QString::fromUtf8(bytes, length)
                              : Cp1250::toUnicode(QByteArray::fromRawData(bytes, length)));
}

void rowRead(int, void *context)
{
    auto *reading = static_cast<Reading *>(context);
    (*reading->onRow)({reading->rowLine, std::move(reading->cells)});
    reading->cells = QStringList();
    reading->rowEnded = true;
}

// Fields are kept whole: libcsv would otherwise drop spaces and tabs around
// unquoted fields.
int noSpaces(unsigned char)
{
    return 0;
}

} // namespace

CsvTable readCsv(QByteArrayView bytes)
{
    std::vector<CsvRow> rows;
    CsvTable table = readCsv(bytes, [&rows](CsvRow &&row) { rows.push_back(std::move(row)); });
    table.rows = std::move(rows);
    return table;
}

CsvTable readCsv(QByteArrayView bytes, const std::function<void(CsvRow &&)> &onRow)
{
    CsvTable table;
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    else
        table.utf8 = bytes.isValidUtf8();
    table.separator = findSeparator(bytes);

    csv_parser parser;
    if (csv_init(&parser, 0) != CSV_SUCCESS) {
        table.outOfMemory = true;
        return table;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(table.separator));
    csv_set_space_func(&parser, noSpaces);

    // libcsv does not count lines, so it is fed one line at a time: a row
    // starts on the line fed while no row was open. A row stays open after
    // its line when the line held something and did not end the row (a
    // quoted field goes on), also through empty lines inside the quotes.
    Reading reading;
    reading.table = &table;
    reading.onRow = &onRow;
    bool rowOpen = false;
    int lineNumber = 0;
    for (const TextLine &line : splitTextLines(bytes)) {
        ++lineNumber;
        if (!rowOpen)
            reading.rowLine = lineNumber;
        reading.rowEnded = false;
        const auto length = static_cast<size_t>(line.next - line.begin);
        if (csv_parse(&parser, bytes.data() + line.begin, length, fieldRead, rowRead, &reading) != length) {
            table.outOfMemory = true;
            csv_free(&parser);
            return table;
        }
        rowOpen = (rowOpen || line.end > line.begin) && !reading.rowEnded;
    }
    if (rowOpen) {
        // A line end closes a last line that has none; when it does not end
        // the row, a quote is still open.
        reading.rowEnded = false;
        csv_parse(&parser, "\n", 1, fieldRead, rowRead, &reading);
        if (!reading.rowEnded)
            table.unclosedQuoteLine = reading.rowLine;
    }
    csv_fini(&parser, fieldRead, rowRead, &reading);
    csv_free(&parser);
    return table;
}
