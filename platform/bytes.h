// Little-endian numbers within the bytes of a file.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they stand in memory");

template <class Value>
Value load(std::string_view bytes, std::size_t offset) {
    std::array<char, sizeof(Value)> copy{};
    bytes.copy(copy.data(), copy.size(), offset);
    return std::bit_cast<Value>(copy);
}

/// `bytes` must already have room for the value.
template <class Value>
void store(std::string& bytes, std::size_t offset, const Value& value) {
    std::ranges::copy(std::bit_cast<std::array<char, sizeof(Value)>>(value), &bytes[offset]);
}

}  // namespace platform
