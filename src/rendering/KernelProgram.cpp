/*
 * Keeps a list of kernels with one pointer slot per declared buffer and texture, and runs a
 * kernel's body over a grid of thread ids. Setters turn names into slots through IndexOf, while
 * ints live in one list that all kernels share. Dispatch has At check the index and Resolve gather
 * the bindings into a local KernelBindings before the first thread runs. Binding mistakes are
 * logged and leave the program as it was.
 */
#include "rendering/KernelProgram.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Tessel {
namespace {

// Gives the first match, so a name declared twice in one kernel would leave its second slot
// unbound.
int IndexOf(const std::vector<std::string>& names, std::string_view wanted) {
    const auto found = std::find(names.begin(), names.end(), wanted);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

int KernelProgram::AddKernel(KernelDeclaration kernel) {
    Kernel added;
    // The slot arrays are sized before the declaration is moved from, and stay parallel to its
    // name lists; Resolve relies on sharing one index between them.
    added.buffers.assign(kernel.buffers.size(), nullptr);
    added.textures.assign(kernel.textures.size(), nullptr);
    added.declaration = std::move(kernel);
    kernels.push_back(std::move(added));
    return static_cast<int>(kernels.size()) - 1;
}

// Of several kernels with the same name the first added is found; the others can be reached only
// by the index AddKernel returned.
int KernelProgram::FindKernel(std::string_view kernelName) const {
    for (std::size_t i = 0; i < kernels.size(); ++i) {
        if (kernels[i].declaration.name == kernelName) return static_cast<int>(i);
    }
    platform::Log::Error("KernelProgram '" + name + "': no kernel named \"" + std::string(kernelName) + "\"");
    return -1;
}

platform::Vec3i KernelProgram::ThreadGroupSize(int kernel) const {
    // Unlike the binding calls this logs nothing, so the -1 of a failed FindKernel quietly gives a
    // group of one thread.
    if (kernel < 0 || static_cast<std::size_t>(kernel) >= kernels.size()) return {1, 1, 1};
    return kernels[static_cast<std::size_t>(kernel)].declaration.threadGroupSize;
}

void KernelProgram::SetInt(std::string_view intName, int value) {
    for (auto& [existing, stored] : intValues) {
        if (existing == intName) {
            stored = value;
            return;
        }
    }
    // No kernel's declaration is consulted here, so a misspelt name is stored without complaint
    // and shows up only when Resolve misses the right one.
    intValues.emplace_back(std::string(intName), value);
}

// The pointer goes into the kernels vector and is valid only until the next AddKernel, which may
// move the elements.
KernelProgram::Kernel* KernelProgram::At(int kernel, std::string_view what) {
    if (kernel >= 0 && static_cast<std::size_t>(kernel) < kernels.size()) {
        return &kernels[static_cast<std::size_t>(kernel)];
    }
    platform::Log::Error("KernelProgram '" + name + "': no kernel " + std::to_string(kernel) + " to bind \"" +
                         std::string(what) + "\" to");
    return nullptr;
}

void KernelProgram::SetBuffer(int kernel, std::string_view bufferName, const RecordBuffer* buffer) {
    Kernel* target = At(kernel, bufferName);
    if (target == nullptr) return;
    const int slot = IndexOf(target->declaration.buffers, bufferName);
    if (slot < 0) {
        platform::Log::Error("KernelProgram '" + name + "': kernel \"" + target->declaration.name +
                             "\" reads no buffer \"" + std::string(bufferName) + "\"");
        return;
    }
    // A null buffer is stored like any other and so clears the binding; the next Dispatch then
    // refuses to run.
    target->buffers[static_cast<std::size_t>(slot)] = buffer;
}

void KernelProgram::SetTexture(int kernel, std::string_view textureName, HalfTexture* texture) {
    Kernel* target = At(kernel, textureName);
    if (target == nullptr) return;
    const int slot = IndexOf(target->declaration.textures, textureName);
    if (slot < 0) {
        platform::Log::Error("KernelProgram '" + name + "': kernel \"" + target->declaration.name +
                             "\" writes no texture \"" + std::string(textureName) + "\"");
        return;
    }
    target->textures[static_cast<std::size_t>(slot)] = texture;
}

bool KernelProgram::Resolve(const Kernel& kernel, KernelBindings& out) const {
    const KernelDeclaration& declaration = kernel.declaration;
    // Returns false so that each check below can log and leave in one statement.
    const auto missing = [&](const std::string& what) {
        platform::Log::Error("KernelProgram '" + name + "': kernel \"" + declaration.name + "\" needs " +
                             what + "; nothing was dispatched");
        return false;
    };
    for (const std::string& intName : declaration.ints) {
        const auto found = std::find_if(intValues.begin(), intValues.end(),
                                        [&](const auto& value) { return value.first == intName; });
        if (found == intValues.end()) return missing("the int \"" + intName + "\"");
        // Pushed in the order of declaration.ints, whatever the order of the SetInt calls; the
        // body finds its values by that position.
        out.ints.push_back(found->second);
    }
    for (std::size_t i = 0; i < kernel.buffers.size(); ++i) {
        if (kernel.buffers[i] == nullptr) return missing("the buffer \"" + declaration.buffers[i] + "\"");
    }
    for (std::size_t i = 0; i < kernel.textures.size(); ++i) {
        if (kernel.textures[i] == nullptr) return missing("the texture \"" + declaration.textures[i] + "\"");
    }
    out.buffers = kernel.buffers;
    out.textures = kernel.textures;
    return true;
}

bool KernelProgram::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    const Kernel* target = At(kernel, "a dispatch");
    if (target == nullptr) return false;
    // Zero is allowed: the bindings are still checked, no thread runs and the result is true.
    if (groupsX < 0 || groupsY < 0 || groupsZ < 0) {
        platform::Log::Error("KernelProgram '" + name + "': negative group count; nothing was dispatched");
        return false;
    }
    KernelBindings bindings;
    // The values are copied once here, so a SetInt or rebinding made during the run does not reach
    // the remaining threads.
    if (!Resolve(*target, bindings)) return false;
    const platform::Vec3i size = target->declaration.threadGroupSize;
    // A group size of 8 x 1 x 1 dispatched as 3 x 2 x 1 groups gives 24 x 2 x 1 threads, 48 calls
    // of the body.
    const platform::Vec3i threads{groupsX * size.x, groupsY * size.y, groupsZ * size.z};
    for (int z = 0; z < threads.z; ++z) {
        for (int y = 0; y < threads.y; ++y) {
            // Threads run one after another, so a later one sees what earlier ones wrote. The body
            // must not add kernels to this program, as target points into its vector.
            for (int x = 0; x < threads.x; ++x) target->declaration.body(bindings, {x, y, z});
        }
    }
    return true;
}

}  // namespace Tessel
