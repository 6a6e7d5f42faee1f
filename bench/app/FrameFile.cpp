/*
 * Stores a recorded frame as flat binary: the number of batches, then for each its texture name
 * and its vertices, both as a count and raw bytes. Save and Load go through the fields in the same
 * order, so a change to one needs the same change in the other. Numbers and vertices keep the
 * layout they have in memory, so writer and reader must be built with the same SDL_Vertex and byte
 * order.
 */
#include "app/FrameFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

void PutCount(std::ofstream& out, std::size_t count) {
    const auto value = static_cast<std::uint32_t>(count);
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A failed read counts as 0, so a file that is cut short gives empty lists, not a size made of
// leftover bytes.
std::size_t TakeCount(std::ifstream& in) {
    std::uint32_t value = 0;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? value : 0;
}

/// A count, then the items as they lie in memory.
template <class List>
void PutList(std::ofstream& out, const List& items) {
    PutCount(out, items.size());
    out.write(reinterpret_cast<const char*>(items.data()),
              static_cast<std::streamsize>(sizeof items[0] * items.size()));
}

template <class List>
void TakeList(std::ifstream& in, List& items) {
    items.resize(TakeCount(in));
    in.read(reinterpret_cast<char*>(items.data()),
            static_cast<std::streamsize>(sizeof items[0] * items.size()));
}

} // namespace

void RecordedFrame::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    PutCount(out, batches.size());
    for (const Batch& batch : batches) {
        PutList(out, batch.texture);
        PutList(out, batch.vertices);
    }
    // Flushing first brings out errors for bytes that were still in the buffer. The stream
    // remembers earlier failures, so one check covers all the writes.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

RecordedFrame RecordedFrame::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    RecordedFrame frame{.batches = std::vector<Batch>(TakeCount(in))};
    for (Batch& batch : frame.batches) {
        TakeList(in, batch.texture);
        TakeList(in, batch.vertices);
    }
    // A failed stream stays failed, so this one check also catches a read that went wrong in any
    // batch above.
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return frame;
}

} // namespace bench
