// The parameter words of one metafile record, for the reader's handlers.
// Internal to the reader; a header of its own so that the tests can check
// the accessor directly.
#pragma once

#include "little_endian.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace nazwij {

// A word index past the record's end is a fault in the reader, never in the
// file: the table of record rules has checked the record's size before any
// handler runs. Builds with library assertions (the sanitizer and fuzz
// builds) stop at once; others read 0 and stay inside the record.
[[maybe_unused]] inline void WordPastRecord()
{
#if defined(_GLIBCXX_ASSERTIONS)
    __builtin_trap();
#endif
}

// The parameter words of one record, already checked to lie inside the file.
// They are read only through Unsigned and Signed, which cannot pass the
// record's end.
class TRecord {
public:
    TRecord(std::size_t offset, std::uint16_t function, std::span<const std::uint8_t> parameters)
        : Offset(offset), Function(function), parameters_(parameters)
    {
    }

    const std::size_t Offset;
    const std::uint16_t Function;

    std::size_t WordCount() const { return parameters_.size() / 2; }
    std::uint16_t Unsigned(std::size_t index) const
    {
        if (index >= WordCount()) {
            WordPastRecord();
            return 0;
        }
        return le::Read16(parameters_, 2 * index);
    }
    std::int16_t Signed(std::size_t index) const { return static_cast<std::int16_t>(Unsigned(index)); }

private:
    std::span<const std::uint8_t> parameters_;
};

} // namespace nazwij
