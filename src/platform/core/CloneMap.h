// CloneMap - what a template copy maps from and to.
//
// Instantiate copies a template tree in two passes: first every object and
// component is cloned and recorded here, then every copied component gets
// RemapReferences(map) so that references pointing inside the template point
// at the matching part of the copy. References to anything outside the
// template (assets, other scene objects) come back unchanged.
#pragma once

#include <unordered_map>

#include "platform/core/fwd.h"

namespace platform {

class CloneMap {
public:
    void Add(const void* original, void* copy) { copies[original] = copy; }

    // The copy of a part of the template, or the pointer itself when it lies outside it.
    template <class T>
    [[nodiscard]] T* Remap(T* original) const {
        if (original == nullptr) return nullptr;
        const auto found = copies.find(static_cast<const void*>(original));
        return found == copies.end() ? original : static_cast<T*>(found->second);
    }

    template <class T>
    void RemapInPlace(T*& reference) const {
        reference = Remap(reference);
    }

private:
    std::unordered_map<const void*, void*> copies;
};

}  // namespace platform
