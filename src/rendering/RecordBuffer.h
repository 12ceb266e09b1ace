// RecordBuffer - a structured buffer: a count of fixed-size records handed
// to a kernel (KernelProgram) as one binding.
//
// The stride is fixed at construction; SetData copies records of exactly
// that size (anything else is refused with a log line, as a GPU upload of a
// mismatched layout would be garbage). Read<T>(i) gives record i back. The
// caller owns the buffer and releases it after the dispatch that reads it.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace Tessel {

class RecordBuffer {
public:
    RecordBuffer(std::size_t count, std::size_t stride);

    [[nodiscard]] std::size_t Count() const noexcept { return count; }
    [[nodiscard]] std::size_t Stride() const noexcept { return stride; }

    // Copies the records from the start of the buffer; false when sizeof(T) is not the stride or there are
    // more records than the buffer holds.
    template <class T>
    bool SetData(std::span<const T> records) {
        if (!Accepts(sizeof(T), records.size())) return false;
        if (!records.empty()) std::memcpy(bytes.data(), records.data(), records.size() * sizeof(T));
        return true;
    }

    // Record index as a T; the caller checks index < Count() and sizeof(T) == Stride().
    template <class T>
    [[nodiscard]] T Read(std::size_t index) const {
        T record;
        std::memcpy(&record, bytes.data() + index * stride, sizeof(T));
        return record;
    }

private:
    [[nodiscard]] bool Accepts(std::size_t recordSize, std::size_t recordCount) const;

    std::vector<std::byte> bytes;
    std::size_t count;
    std::size_t stride;
};

}  // namespace Tessel
