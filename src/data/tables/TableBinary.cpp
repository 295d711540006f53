/*
 * Converts tables to and from their binary form, one field at a time. Reader eats bytes from the
 * front of a view and Writer appends to a string, and their two switches over the field type must
 * stay mirror images. The order of Table::Fields is the layout of a row, so reordering fields
 * changes the format. Loading passes each row through the table's add, disarm and file steps, and
 * turns failures into a TableError that names the table and row.
 */
#include "data/tables/TableBinary.h"

#include <bit>

#include "data/tables/Table.h"
#include "data/tables/TableField.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace {

using enum TableField::Type;

// Reader and Writer share this check, so a length that can be written can also be read. A count
// equal to the limit passes.
void CheckCount(size_t count, size_t limit) {
    if (count > limit) throw TableError(fmt::format("its length is {}, and the limit is {}", count, limit));
}

class Reader {
public:
    // Keeps a view and not a copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    int32_t ReadInt() { return static_cast<int32_t>(ReadUnsigned(4)); }

    void ReadField(const TableField& field, void* row) {
        switch (field.type) {
            case Int32:
                field.In<int32_t>(row) = ReadInt();
                break;
            case Enum32:
                // The number is stored without a look at the members, so an unknown one survives
                // loading.
                field.SetEnumIn(row, ReadUnsigned(4));
                break;
            case Float32:
                field.In<float>(row) = ReadFloat();
                break;
            case Int8:
                field.In<int8_t>(row) = static_cast<int8_t>(ReadUnsigned(1));
                break;
            case Bool8:
                // Only 1 is true; the values 2 to 255 read as false.
                field.In<bool>(row) = ReadUnsigned(1) == 1;
                break;
            case String16:
                // The count is checked before the buffer grows, and the loop then overwrites every
                // unit, so nothing remains of the previous text.
                _units.resize(ReadCount(TableField::MAX_TEXT_UNITS));
                for (char16_t& unit : _units) unit = static_cast<char16_t>(ReadUnsigned(2));
                field.In<std::string>(row) = Utf16ToUtf8(_units);
                break;
            case Int32Array: {
                auto& numbers = field.In<std::vector<int32_t>>(row);
                numbers.resize(ReadCount(TableField::MAX_ARRAY_SIZE));
                for (int32_t& number : numbers) number = ReadInt();
                break;
            }
            case Vector3:
                // Braces evaluate their items from left to right, which keeps x, y, z in file
                // order. Plain function arguments would not promise that.
                field.In<TableVector3>(row) = {ReadFloat(), ReadFloat(), ReadFloat()};
                break;
        }
    }

private:
    uint32_t ReadUnsigned(size_t width) {
        if (_rest.size() < width) throw TableError("the file ends too early");
        uint32_t value = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 1 * 256 = 300. The cast to uint8_t
        // stops bytes above 7F from being sign-extended over the others.
        for (size_t i = 0; i < width; ++i) value |= uint32_t{static_cast<uint8_t>(_rest[i])} << 8 * i;
        _rest.remove_prefix(width);
        return value;
    }

    // The bits are reinterpreted, not converted, so 1.5 is stored as its float pattern and not as
    // the integer 1.
    float ReadFloat() { return std::bit_cast<float>(ReadUnsigned(4)); }

    size_t ReadCount(size_t limit) {
        const size_t count = ReadUnsigned(2);
        CheckCount(count, limit);
        return count;
    }

    std::string_view _rest;
    std::u16string _units;  // Scratch space, shared by all texts.
};

class Writer {
public:
    // Leaves the writer without its contents, so call it last.
    std::string TakeBytes() { return std::move(_bytes); }

    void WriteInt(int32_t value) { WriteUnsigned(static_cast<uint32_t>(value), 4); }

    void WriteField(const TableField& field, const void* row) {
        switch (field.type) {
            case Int32:
                WriteInt(field.In<int32_t>(row));
                break;
            case Enum32:
                WriteUnsigned(field.EnumIn(row), 4);
                break;
            case Float32:
                WriteFloat(field.In<float>(row));
                break;
            case Int8:
                WriteUnsigned(static_cast<uint8_t>(field.In<int8_t>(row)), 1);
                break;
            case Bool8:
                WriteUnsigned(field.In<bool>(row), 1);
                break;
            case String16: {
                // The stored count is in UTF-16 units, so the text is converted before it is
                // measured: "é" is two bytes of UTF-8 but one unit.
                const std::u16string units = Utf8ToUtf16(field.In<std::string>(row));
                WriteCount(units.size(), TableField::MAX_TEXT_UNITS);
                for (char16_t unit : units) WriteUnsigned(unit, 2);
                break;
            }
            case Int32Array: {
                const auto& numbers = field.In<std::vector<int32_t>>(row);
                WriteCount(numbers.size(), TableField::MAX_ARRAY_SIZE);
                for (int32_t number : numbers) WriteInt(number);
                break;
            }
            case Vector3: {
                const auto& [x, y, z] = field.In<TableVector3>(row);
                for (float axis : {x, y, z}) WriteFloat(axis);
                break;
            }
        }
    }

private:
    void WriteUnsigned(uint32_t value, size_t width) {
        // The cast keeps the low eight bits of each shift, so 300 in two bytes becomes 2C 01.
        // Higher bits that do not fit the width are dropped.
        for (size_t i = 0; i < width; ++i) _bytes += static_cast<char>(value >> 8 * i);
    }

    void WriteFloat(float value) { WriteUnsigned(std::bit_cast<uint32_t>(value), 4); }

    void WriteCount(size_t count, size_t limit) {
        CheckCount(count, limit);
        // Only two bytes are written, so the limits must stay at or below 65535.
        WriteUnsigned(static_cast<uint32_t>(count), 2);
    }

    std::string _bytes;
};

}  // namespace

bool TableBinary::LoadFromStream(Table& table, std::string_view bytes) {
    Reader reader(bytes);
    // Declared outside the try block so that the handler can tell which row failed. Messages count
    // from 1, and a failure in the header is reported as row 1.
    int32_t rowsRead = 0;
    try {
        // The version and the reserved number are read only to move past them.
        reader.ReadInt();
        // A zero or negative count reads no rows.
        const int32_t declaredRows = reader.ReadInt();
        reader.ReadInt();

        // Rows are added one at a time, so a false count can claim no more memory than the bytes back up.
        for (const int32_t rowCount = table.IsSingleRecord() ? 1 : declaredRows; rowsRead < rowCount; ++rowsRead) {
            // If a later field throws, this row stays in the table half filled and unfiled. For
            // the configuration, the fields are written straight into the live record.
            void* row = table.AddRow();
            for (const TableField& field : table.Fields()) reader.ReadField(field, row);
            // A bad link or key costs the row only that field: it is emptied and logged, and
            // loading goes on.
            if (const std::string_view fault = table.DisarmLastRow(); !fault.empty()) {
                Log::Warning("Table {}, row {}: {}", table.Name(), rowsRead + 1, fault);
            }
            const Table::Filing filing = table.FileLastRow();
            // Thrown inside the try block so that the handler below adds the table and row.
            if (filing == Table::Filing::RepeatedIndex) throw TableError("its Index is repeated");
            if (filing == Table::Filing::RepeatedLevel) {
                // The rows before this one stay filed: if the third row repeats a level, two
                // remain and the log says row 3.
                Log::Warning("Table {} ends at row {}, whose Level is repeated", table.Name(), rowsRead + 1);
                return false;
            }
        }
    } catch (const TableError& error) {
        throw TableError(fmt::format("Table {}, row {}: {}", table.Name(), rowsRead + 1, error.what()));
    }
    return true;
}

int32_t TableBinary::ReadVersion(std::string_view bytes) {
    return Reader(bytes).ReadInt();
}

std::string TableBinary::Write(const Table& table, int32_t version) {
    Writer writer;
    writer.WriteInt(version);
    writer.WriteInt(static_cast<int32_t>(table.RowCount()));
    writer.WriteInt(0);
    for (size_t position = 0; position < table.RowCount(); ++position) {
        // Nothing is caught here, so an error about an overlong text or array names neither the
        // table nor the row.
        for (const TableField& field : table.Fields()) writer.WriteField(field, table.RowAt(position));
    }
    return writer.TakeBytes();
}
