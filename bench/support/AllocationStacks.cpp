#include "support/AllocationStacks.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kro::bench {
namespace {

constexpr int kDepth = 48;             // frames kept per stack, the allocator's own among them
constexpr std::size_t kStacks = 4096;  // distinct stacks the table holds
constexpr int kShownByDefault = 8;
constexpr int kFramesShown = 16;  // of each stack, after the allocator's own frames
constexpr std::size_t kLineWidth = 150;

struct Stack {
    std::uint64_t hash = 0;
    std::uint64_t count = 0;
    std::uint64_t pending = 0;  // recorded in the open windows, until they keep or discard it
    int depth = 0;
    std::array<void*, kDepth> frames{};
};

struct Record {
    std::array<Stack, kStacks> stacks{};
    std::array<std::size_t, kStacks> touched{};  // the slots with pending allocations
    std::size_t touchedCount = 0;
    std::uint64_t elsewhere = 0;  // allocations whose stack found the table full
    std::uint64_t total = 0;
    bool discard = false;  // set by an open window: what the windows recorded is dropped when they close
};

Record record;
std::atomic_flag recordLock = ATOMIC_FLAG_INIT;
std::atomic<int> openWindows{0};
thread_local bool insideRecording = false;

// How many stacks to show; 0 when the debug mode is off. Read once, before the first benchmark.
int Requested() noexcept {
    static const int requested = [] {
        const char* value = std::getenv("KRO_ALLOC_STACKS");
        if (value == nullptr) return 0;
        const int shown = std::atoi(value);
        // The unwinder loads itself (and allocates) at its first use: let that be now, not inside a frame.
        std::array<void*, kDepth> warm{};
        backtrace(warm.data(), kDepth);
        return shown > 0 ? shown : kShownByDefault;
    }();
    return requested;
}

std::uint64_t HashOf(void* const* frames, int depth) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (int i = 0; i < depth; ++i) {
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ULL;
    }
    return hash | 1U;  // never 0, which marks a free slot
}

void Store(void* const* frames, int depth) {
    const std::uint64_t hash = HashOf(frames, depth);
    for (std::size_t probe = 0; probe < kStacks; ++probe) {
        Stack& slot = record.stacks[(hash + probe) % kStacks];
        if (slot.hash == 0) {
            slot.hash = hash;
            slot.depth = depth;
            std::copy(frames, frames + depth, slot.frames.begin());
        }
        if (slot.hash == hash && slot.depth == depth &&
            std::equal(frames, frames + depth, slot.frames.begin())) {
            if (slot.pending++ == 0) record.touched[record.touchedCount++] = (hash + probe) % kStacks;
            return;
        }
    }
    ++record.elsewhere;
}

// The last window closing keeps (or drops) what the windows recorded.
void Settle() {
    for (std::size_t i = 0; i < record.touchedCount; ++i) {
        Stack& slot = record.stacks[record.touched[i]];
        if (!record.discard) {
            slot.count += slot.pending;
            record.total += slot.pending;
        }
        slot.pending = 0;
    }
    record.touchedCount = 0;
    record.discard = false;
}

// One symbolised line per frame (inlined calls give several), from addr2line, file by file.
using Symbols = std::map<void*, std::vector<std::string>>;

std::string Shortened(std::string line) {
    // "function at /long/path/File.cpp:12" reads as "function  File.cpp:12".
    const std::size_t at = line.rfind(" at ");
    if (at != std::string::npos) {
        std::string place = line.substr(at + 4);
        const std::size_t slash = place.rfind('/');
        if (slash != std::string::npos) place = place.substr(slash + 1);
        line = line.substr(0, at) + "  " + place;
    }
    if (line.size() > kLineWidth) line = line.substr(0, kLineWidth - 3) + "...";
    return line;
}

Symbols Symbolise(const std::vector<void*>& addresses) {
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&HashOf), &self);
    // The program by its real path: addr2line's own /proc/self/exe would be addr2line.
    std::array<char, 4096> program{};
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size() - 1);
    const std::string programPath =
        length > 0 ? std::string(program.data(), static_cast<std::size_t>(length)) : "";
    // Addresses by the file they lie in, as offsets into it (return addresses step back into the call).
    std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byFile;
    for (void* address : addresses) {
        Dl_info info{};
        void* inCall = static_cast<char*>(address) - 1;
        if (dladdr(inCall, &info) == 0 || info.dli_fname == nullptr) continue;
        const std::string file = info.dli_fbase == self.dli_fbase ? programPath : info.dli_fname;
        byFile[file].emplace_back(address, reinterpret_cast<std::uintptr_t>(inCall) -
                                               reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    }
    Symbols symbols;
    for (const auto& [file, offsets] : byFile) {
        std::string command = "addr2line -a -C -f -i -p -e '" + file + "'";
        std::map<std::uintptr_t, void*> owner;
        for (const auto& [address, offset] : offsets) {
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%jx", static_cast<std::uintmax_t>(offset));
            command += hex;
            owner[offset] = address;
        }
        FILE* output = popen(command.c_str(), "r");
        if (output == nullptr) continue;
        std::array<char, 4096> buffer{};
        void* current = nullptr;
        while (std::fgets(buffer.data(), buffer.size(), output) != nullptr) {
            std::string line(buffer.data());
            if (!line.empty() && line.back() == '\n') line.pop_back();
            if (line.rfind("0x", 0) == 0) {
                const auto found = owner.find(std::strtoull(line.c_str(), nullptr, 16));
                current = found != owner.end() ? found->second : nullptr;
                const std::size_t colon = line.find(": ");
                line = colon != std::string::npos ? line.substr(colon + 2) : line;
            } else {
                line = "  " + line.substr(line.find_first_not_of(' '));  // "(inlined by) ..."
            }
            if (current != nullptr) symbols[current].push_back(Shortened(line));
        }
        pclose(output);
    }
    return symbols;
}

// The allocator's own frames (this counter, malloc and operator new) say nothing about the source.
bool IsAllocatorFrame(const std::string& line) {
    for (const char* name :
         {"kro::bench::", "malloc", "calloc", "realloc", "memalign", "aligned_alloc", "operator new", "??"}) {
        if (line.rfind(name, 0) == 0) return true;
    }
    return false;
}

// The standard library's frames (containers growing, function wrappers, invocation) sit between the
// allocator and the code that asked: left out, they leave room for the callers that can act.
bool IsLibraryFrame(std::string line) {
    if (line.rfind("  (inlined by) ", 0) == 0) line = line.substr(15);
    for (const char* prefix :
         {"std::", "void std::", "bool std::", "__", "_M_", "function<", "operator new"}) {
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

StackWindow::StackWindow() noexcept {
    openWindows.fetch_add(1, std::memory_order_relaxed);
}

StackWindow::~StackWindow() {
    if (openWindows.fetch_sub(1, std::memory_order_relaxed) != 1 || !StacksRequested()) return;
    while (recordLock.test_and_set(std::memory_order_acquire)) {
    }
    Settle();
    recordLock.clear(std::memory_order_release);
}

void StackWindow::Discard() noexcept {
    record.discard = true;
}

bool StacksRequested() noexcept {
    return Requested() > 0;
}

void detail::RecordStack() noexcept {
    if (openWindows.load(std::memory_order_relaxed) == 0 || insideRecording || !StacksRequested()) return;
    insideRecording = true;
    std::array<void*, kDepth> frames{};
    const int depth = backtrace(frames.data(), kDepth);
    while (recordLock.test_and_set(std::memory_order_acquire)) {
    }
    Store(frames.data(), depth);
    recordLock.clear(std::memory_order_release);
    insideRecording = false;
}

void PrintAllocationSources(std::string_view title) {
    if (!StacksRequested()) return;
    insideRecording = true;  // what printing allocates is not a source of the benchmark's
    Settle();                // a window still open has its record kept so far
    std::vector<const Stack*> busiest;
    for (const Stack& stack : record.stacks) {
        if (stack.count > 0) busiest.push_back(&stack);
    }
    std::sort(busiest.begin(), busiest.end(),
              [](const Stack* a, const Stack* b) { return a->count > b->count; });
    if (busiest.size() > static_cast<std::size_t>(Requested()))
        busiest.resize(static_cast<std::size_t>(Requested()));
    std::vector<void*> addresses;
    for (const Stack* stack : busiest)
        addresses.insert(addresses.end(), stack->frames.begin(), stack->frames.begin() + stack->depth);
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const Symbols symbols = Symbolise(addresses);

    std::fprintf(stderr, "allocation sources of %.*s: %ju allocations recorded",
                 static_cast<int>(title.size()), title.data(), static_cast<std::uintmax_t>(record.total));
    if (record.elsewhere > 0)
        std::fprintf(stderr, " (%ju from stacks the table had no room for)",
                     static_cast<std::uintmax_t>(record.elsewhere));
    std::fprintf(stderr, "\n");
    for (std::size_t rank = 0; rank < busiest.size(); ++rank) {
        const Stack& stack = *busiest[rank];
        std::fprintf(stderr, "  #%zu  %ju allocations (%.1f%%)\n", rank + 1,
                     static_cast<std::uintmax_t>(stack.count),
                     100.0 * static_cast<double>(stack.count) / static_cast<double>(record.total));
        int shown = 0;
        bool source = false;  // past the allocator's own frames
        for (int i = 0; i < stack.depth && shown < kFramesShown; ++i) {
            const auto found = symbols.find(stack.frames[static_cast<std::size_t>(i)]);
            if (found == symbols.end()) continue;
            for (const std::string& line : found->second) {
                source = source || !IsAllocatorFrame(line);
                if (!source || shown >= kFramesShown || IsLibraryFrame(line)) continue;
                std::fprintf(stderr, "        %s\n", line.c_str());
                ++shown;
            }
        }
    }
    record.stacks.fill(Stack{});
    record.elsewhere = record.total = 0;
    insideRecording = false;
}

}  // namespace kro::bench
