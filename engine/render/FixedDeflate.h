#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// The most PutFixedBlock writes for `size` bytes: 9 bits a byte and a few bytes more.
constexpr std::size_t FixedBlockBound(std::size_t size) { return size / 8 * 9 + 32; }

// Writes the bytes as one deflate block of the fixed codes, every byte a literal but the runs of
// one byte after it, which are matches at a distance of one byte: a flat area up-filtered to
// zeros costs about a bit for every 20 of its bytes. Unless the block is the stream's `last`, an
// empty stored block follows it, which ends the bytes on a byte boundary as a sync flush does,
// so that blocks written apart can be laid end to end as one stream. The runs look back only
// within `bytes`. `out` has room for FixedBlockBound(bytes.size()); returns the end of what was
// written.
std::uint8_t* PutFixedBlock(std::uint8_t* out, std::span<const std::uint8_t> bytes, bool last);

} // namespace engine
