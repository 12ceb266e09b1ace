/*
 * Allocates the record storage and holds the size check that SetData makes before copying, so a
 * refused upload leaves the bytes untouched.
 */
#include "rendering/RecordBuffer.h"

#include <string>

#include "platform/core/Log.h"

namespace Tessel {

RecordBuffer::RecordBuffer(std::size_t count, std::size_t stride)
    : bytes(count * stride), count(count), stride(stride) {}

bool RecordBuffer::Accepts(std::size_t recordSize, std::size_t recordCount) const {
    if (recordSize != stride) {
        platform::Log::Error("RecordBuffer: records of " + std::to_string(recordSize) +
                             " bytes do not match the stride of " + std::to_string(stride));
        return false;
    }
    // Fewer records than the buffer holds are accepted; SetData then leaves the rest unchanged.
    if (recordCount > count) {
        platform::Log::Error("RecordBuffer: " + std::to_string(recordCount) + " records do not fit in " +
                             std::to_string(count));
        return false;
    }
    return true;
}

}  // namespace Tessel
