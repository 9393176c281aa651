// Lists the records of a metafile that the reader has already accepted, so
// tests can see the object and state records the display list leaves out.
#pragma once

#include "wmf_format.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nazwij::test {

struct TRecord {
    std::uint16_t Function = 0;
    std::vector<std::uint16_t> Words; // the parameters after the 6-byte head
};

inline std::uint16_t Word16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Every record up to and including META_EOF.
inline std::vector<TRecord> Records(std::span<const std::uint8_t> bytes)
{
    std::vector<TRecord> records;
    std::size_t offset = wmf::FirstRecordOffset;
    while (offset + wmf::RecordHeadBytes <= bytes.size()) {
        const std::uint32_t words = Word16(bytes, offset) | std::uint32_t{Word16(bytes, offset + 2)} << 16;
        TRecord record{Word16(bytes, offset + 4), {}};
        for (std::size_t at = offset + wmf::RecordHeadBytes; at < offset + 2 * words && at + 1 < bytes.size(); at += 2)
            record.Words.push_back(Word16(bytes, at));
        records.push_back(std::move(record));
        if (records.back().Function == wmf::record::Eof || words < wmf::MinRecordWords)
            break;
        offset += 2 * std::size_t{words};
    }
    return records;
}

inline std::size_t CountOf(const std::vector<TRecord>& records, std::uint16_t function)
{
    std::size_t count = 0;
    for (const TRecord& record : records)
        count += record.Function == function;
    return count;
}

} // namespace nazwij::test
