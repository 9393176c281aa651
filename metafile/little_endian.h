// Little-endian 16- and 32-bit numbers in byte buffers: the one place where
// the reader, the writer, the checksum, the test fixtures and the fuzz
// targets turn bytes into numbers and back. Reads take a span and an offset
// the caller has already checked against the span's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nazwij::le {

constexpr std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

constexpr std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return std::uint32_t{Read16(bytes, offset)} | std::uint32_t{Read16(bytes, offset + 2)} << 16;
}

constexpr void Write16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void Write32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value)
{
    Write16(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFF));
    Write16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

inline void Append16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    Append16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    Append16(bytes, static_cast<std::uint16_t>(value >> 16));
}

} // namespace nazwij::le
