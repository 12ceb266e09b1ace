// KernelProgram - a program of named compute kernels that run on the CPU:
// each kernel declares its thread-group size and the ints, record buffers
// and textures it reads by name, and a body run once per thread.
//
// Use: FindKernel(name), bind what the kernel declares (SetInt for the whole
// program, SetBuffer and SetTexture per kernel), then Dispatch(kernel, groups
// x, y, z). Dispatch runs the body for every thread id of groups x
// thread-group size, x fastest, after checking that every declared binding
// is set; a kernel that is missing or not fully bound logs why and runs
// nothing. The body receives the bindings in declaration order. Bindings are
// non-owning: the caller keeps buffers and textures alive through the
// dispatch. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "rendering/HalfTexture.h"
#include "rendering/RecordBuffer.h"

namespace Tessel {

// What one thread of a kernel sees: the kernel's bindings in declaration order.
struct KernelBindings {
    std::vector<int> ints;
    std::vector<const RecordBuffer*> buffers;
    std::vector<HalfTexture*> textures;
};

struct KernelDeclaration {
    std::string name;
    platform::Vec3i threadGroupSize{1, 1, 1};
    std::vector<std::string> ints;
    std::vector<std::string> buffers;
    std::vector<std::string> textures;
    std::function<void(const KernelBindings&, const platform::Vec3i& threadId)> body;
};

class KernelProgram {
public:
    explicit KernelProgram(std::string programName) : name(std::move(programName)) {}

    std::string name;

    // Returns the new kernel's index.
    int AddKernel(KernelDeclaration kernel);
    // -1, with a log line, when the program has no such kernel.
    [[nodiscard]] int FindKernel(std::string_view kernelName) const;
    [[nodiscard]] platform::Vec3i ThreadGroupSize(int kernel) const;

    void SetInt(std::string_view intName, int value);
    void SetBuffer(int kernel, std::string_view bufferName, const RecordBuffer* buffer);
    void SetTexture(int kernel, std::string_view textureName, HalfTexture* texture);

    // False, with a log line, when the kernel is unknown, a binding is unset or a group count is negative.
    bool Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

private:
    struct Kernel {
        KernelDeclaration declaration;
        std::vector<const RecordBuffer*> buffers;
        std::vector<HalfTexture*> textures;
    };

    [[nodiscard]] bool Resolve(const Kernel& kernel, KernelBindings& out) const;
    [[nodiscard]] Kernel* At(int kernel, std::string_view what);

    std::vector<Kernel> kernels;
    std::vector<std::pair<std::string, int>> intValues;
};

}  // namespace Tessel
