// The shared body of every row class: one list of fields drives the text parser, the binary parser, the
// binary writer and the comparison, so the forms cannot drift apart.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/datatable/DataRowBase.h"
#include "framework/datatable/DataTableBinary.h"
#include "game/datatables/BinaryReaderExtension.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/TextRowReader.h"

namespace Quindle
{

namespace detail
{

// Reads fields from the text form; a cell that does not parse is raised with its column and field name.
class TextFieldVisitor
{
public:
    // Takes the first cell off the line before any field is visited, so the first field a row
    // class lists, its Id, comes from the second cell.
    explicit TextFieldVisitor(std::string_view line) : m_reader(line) { m_reader.Next("(unused column 0)"); }

    // After the last field: nothing may follow it.
    void Finish() const { m_reader.ExpectEnd(m_last); }

    // Called once for each field in VisitFields order, with one cell taken per call; F is the
    // member's type and selects the Parse overload.
    template <typename F> void operator()(std::string_view name, F& field)
    {
        m_last = name;
        const TextRowReader::Cell cell = m_reader.Next(name);
        try
        {
            Parse(cell.text, field);
        }
        catch (const std::invalid_argument& e)
        {
            // Only a std::invalid_argument from Parse is rewrapped; anything Next throws passes
            // through as it is. With cell index 3 and field `Price` the message starts "column 3
            // `Price`: ".
            throw framework::DataRowParseError(cell.column, "column " + std::to_string(cell.index) + " `" +
                                                                std::string(name) + "`: " + e.what());
        }
    }

private:
    // The overloads take the field by non-const reference, so no conversion can hide a mismatch: a
    // member of an unlisted type does not compile. A new type needs an overload here, one in each
    // binary visitor and a place in FieldValue.
    static void Parse(std::string_view t, std::int32_t& f) { f = DataTableExtension::ParseInt32(t); }
    static void Parse(std::string_view t, std::int64_t& f) { f = DataTableExtension::ParseInt64(t); }
    static void Parse(std::string_view t, float& f) { f = DataTableExtension::ParseSingle(t); }
    static void Parse(std::string_view t, double& f) { f = DataTableExtension::ParseDouble(t); }
    static void Parse(std::string_view t, bool& f) { f = DataTableExtension::ParseBoolean(t); }
    // Copies the cell, so the field does not depend on the text buffer after the parse.
    static void Parse(std::string_view t, std::string& f) { f = std::string(t); }
    static void Parse(std::string_view t, std::vector<std::int32_t>& f)
    {
        f = DataTableExtension::ParseInt32Array(t);
    }
    static void Parse(std::string_view t, engine::Vector3& f) { f = DataTableExtension::ParseVector3(t); }

    TextRowReader m_reader;
    std::string_view m_last;
};

// Reads fields from one record of the binary form.
class BinaryFieldVisitor
{
public:
    BinaryFieldVisitor(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length)
        : m_reader(bytes, start, length)
    {
    }

    // After the last field: the record must end where its fields do.
    void Finish() const
    {
        // A record of 12 bytes whose fields use 10 is refused as having 2 bytes left over, which
        // exposes a record and a field list that no longer match.
        if (m_reader.Remaining() != 0)
            throw framework::BinaryReadError(
                m_reader.Position(), "the record has " + std::to_string(m_reader.Remaining()) +
                                         " byte(s) after its last field `" + std::string(m_last) + "`");
    }

    template <typename F> void operator()(std::string_view name, F& field)
    {
        m_last = name;
        try
        {
            Read(field);
        }
        catch (const framework::BinaryReadError& e)
        {
            // Rethrown with the same offset, so the text gains the field name and the position of
            // the failure is kept.
            throw framework::BinaryReadError(e.Offset(), "field `" + std::string(name) + "`: " + e.what());
        }
    }

private:
    // Each Read mirrors an overload of BinaryWriteVisitor; an encoding has to change in both
    // places or records no longer read back.
    void Read(std::int32_t& f) { f = m_reader.Read7BitEncodedInt32(); }
    void Read(std::int64_t& f) { f = m_reader.ReadInt64(); }
    void Read(float& f) { f = m_reader.ReadSingle(); }
    void Read(double& f) { f = m_reader.ReadDouble(); }
    void Read(bool& f) { f = m_reader.ReadBoolean(); }
    void Read(std::string& f) { f = m_reader.ReadString(); }
    void Read(std::vector<std::int32_t>& f) { f = BinaryReaderExtension::ReadInt32Array(m_reader); }
    void Read(engine::Vector3& f) { f = BinaryReaderExtension::ReadVector3(m_reader); }

    framework::BinaryReader m_reader;
    std::string_view m_last;
};

// Writes each field with the encoding of its type and drops the name, so the values in a record
// are told apart by their order alone.
class BinaryWriteVisitor
{
public:
    explicit BinaryWriteVisitor(framework::BinaryWriter& writer) : m_writer(writer) {}

    void operator()(std::string_view, std::int32_t f) { m_writer.Write7BitEncodedInt32(f); }
    void operator()(std::string_view, std::int64_t f) { m_writer.WriteInt64(f); }
    void operator()(std::string_view, float f) { m_writer.WriteSingle(f); }
    void operator()(std::string_view, double f) { m_writer.WriteDouble(f); }
    void operator()(std::string_view, bool f) { m_writer.WriteBoolean(f); }
    void operator()(std::string_view, const std::string& f) { m_writer.WriteString(f); }
    void operator()(std::string_view, const std::vector<std::int32_t>& f)
    {
        BinaryWriterExtension::WriteInt32Array(m_writer, f);
    }
    void operator()(std::string_view, engine::Vector3 f) { BinaryWriterExtension::WriteVector3(m_writer, f); }

private:
    // Held by reference: the writer belongs to the caller and has to outlive the visitor.
    framework::BinaryWriter& m_writer;
};

using FieldValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string,
                                std::vector<std::int32_t>, engine::Vector3>;

// Copies the fields into one list of variants, so that rows with mixed field types can be compared
// with a single ==.
class CollectVisitor
{
public:
    template <typename F> void operator()(std::string_view, const F& f) { values.emplace_back(f); }
    std::vector<FieldValue> values;
};

} // namespace detail

// Row classes derive from DataRow<Self> and give a static VisitFields(self, visit) that calls
// visit("Name", self.m_Name) for the id and every field in file order. A private GeneratePropertyArray(),
// when a row class has one, runs after either parser.
template <typename Derived> class DataRow : public framework::DataRowBase
{
public:
    int Id() const override { return m_Id; }

    // Failure leaves as an exception, not as false, and the fields visited before it keep their
    // new values, so a row that threw may be only partly filled.
    bool ParseDataRow(std::string_view dataRowString, const framework::UserData&) override
    {
        detail::TextFieldVisitor visit(dataRowString);
        Derived::VisitFields(static_cast<Derived&>(*this), visit);
        visit.Finish();
        AfterParse();
        return true;
    }

    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, std::size_t startIndex, std::size_t length,
                      const framework::UserData&) override
    {
        detail::BinaryFieldVisitor visit(dataRowBytes, startIndex, length);
        Derived::VisitFields(static_cast<Derived&>(*this), visit);
        // Finish runs before AfterParse, so derived data is built only from a record whose length
        // matched its fields.
        visit.Finish();
        AfterParse();
        return true;
    }

    bool WriteDataRow(framework::BinaryWriter& writer) const override
    {
        detail::BinaryWriteVisitor visit(writer);
        Derived::VisitFields(static_cast<const Derived&>(*this), visit);
        return true;
    }

    bool Equals(const framework::DataRowBase& other) const override
    {
        // The type check comes first because the casts below are valid only for a Derived; a row
        // of another class is simply unequal.
        if (typeid(other) != typeid(Derived)) return false;
        detail::CollectVisitor mine, theirs;
        Derived::VisitFields(static_cast<const Derived&>(*this), mine);
        Derived::VisitFields(static_cast<const Derived&>(other), theirs);
        // Values are compared exactly and in order, including the id. A float field holding NaN
        // makes the row unequal even to itself.
        return mine.values == theirs.values;
    }

protected:
    int m_Id = 0;

private:
    void AfterParse()
    {
        // Chosen at compile time by name: for a class without the method nothing is called, and a
        // renamed GeneratePropertyArray would be skipped without an error.
        if constexpr (requires(Derived & d) { d.GeneratePropertyArray(); })
        {
            static_cast<Derived&>(*this).GeneratePropertyArray();
        }
    }
};

} // namespace Quindle
