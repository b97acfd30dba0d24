// The byte-level reader and writer of data-table files.
#include "framework/datatable/DataTableBinary.h"

namespace framework
{

// Turns the failure recorded by the engine reader into a BinaryReadError whose message and offset
// refer to the whole file. Checked calls Throw after a read that left the engine reader not Ok,
// and the kind of failure picks the wording. Malformed integers and negative lengths are reported
// where the value starts, the other kinds at the offset the engine recorded. The name of the read
// is used only in the message for running past the end.
void BinaryReader::Throw(const char* what) const
{
    using Kind = engine::BinaryReadFailure::Kind;
    const engine::BinaryReadFailure& failure = m_reader.Failure();
    const std::string start = std::to_string(failure.start);
    const std::string end = std::to_string(End());
    switch (failure.kind)
    {
    case Kind::Truncated7BitInt:
        throw BinaryReadError(failure.offset, "reading a 7-bit integer that starts at byte " + start +
                                                  " ran past the end of the record at byte " + end);
    case Kind::Unfinished7BitInt:
        throw BinaryReadError(failure.start, "malformed 7-bit integer at byte " + start +
                                                 ": still unfinished after five bytes");
    case Kind::Oversized7BitInt:
        throw BinaryReadError(failure.start, "malformed 7-bit integer at byte " + start +
                                                 ": its fifth byte carries more than 32 bits");
    case Kind::NegativeLength:
        throw BinaryReadError(failure.start, "string at byte " + start + " has a negative length " +
                                                 std::to_string(failure.length));
    case Kind::InvalidBoolean:
        throw BinaryReadError(failure.offset,
                              "a boolean must be the byte 0 or 1, not " + std::to_string(failure.length));
    case Kind::InvalidUtf8:
        throw BinaryReadError(failure.offset, "the string that starts at byte " + start +
                                                  " is not UTF-8 (byte " + std::to_string(failure.offset) +
                                                  ")");
    case Kind::PastTheEnd:
    case Kind::None:
        break;
    }
    // Reached by the two kinds that break out of the switch; every other case has thrown by now.
    throw BinaryReadError(failure.offset, std::string("reading ") + what + " needs " +
                                              std::to_string(failure.needed) + " byte(s) but only " +
                                              std::to_string(failure.left) +
                                              " remain before the record ends at byte " + end);
}

// Takes the offset from its caller because the engine reader accepted these bytes and has no
// failure to consult. Finite passes the start of the value: a double read from byte 40 leaves the
// position at 48, and 48 - 8 gives 40 again.
void BinaryReader::ThrowNotFinite(std::size_t offset, const char* what)
{
    throw BinaryReadError(offset,
                          std::string("a ") + what + " that is not a finite number (NaN or infinite)");
}

} // namespace framework
