// ShaderProperties - named values a shader reads: colours, floats, vectors
// and textures, keyed by the property id (NameHash of the name, e.g. "_Color").
//
// The common store of Material (the asset's values) and PropertyBlock (a
// renderer's overrides). Setting an existing property reuses its slot, so a
// block rewritten every frame allocates nothing. A missing property reads as
// transparent black, 0, the zero vector or no texture.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/NameHash.h"
#include "platform/render/Rgba.h"

namespace platform {

class Texture;

class ShaderProperties {
public:
    [[nodiscard]] static int PropertyId(std::string_view name) noexcept { return NameHash(name); }

    void SetColor(int id, Rgba value);
    void SetColor(std::string_view name, Rgba value) { SetColor(PropertyId(name), value); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
    void SetVector(int id, Vec4 value);
    void SetVector(std::string_view name, Vec4 value) { SetVector(PropertyId(name), value); }
    void SetTexture(int id, std::shared_ptr<Texture> value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(PropertyId(name), std::move(value));
    }

    [[nodiscard]] Rgba GetColor(int id) const;
    [[nodiscard]] Rgba GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
    [[nodiscard]] Vec4 GetVector(int id) const;
    [[nodiscard]] Vec4 GetVector(std::string_view name) const { return GetVector(PropertyId(name)); }
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(int id) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(PropertyId(name));
    }

    [[nodiscard]] bool HasProperty(int id) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }
    // The colour when the property holds one (colours and vectors share the storage of four floats).
    [[nodiscard]] std::optional<Rgba> FindColor(int id) const;
    [[nodiscard]] bool IsEmpty() const noexcept { return entries.empty(); }
    void Clear() noexcept { entries.clear(); }

private:
    enum class Kind { Color = 0, Float = 1, Vector = 2, Texture = 3 };
    struct Entry {
        int id = 0;
        Kind kind = Kind::Float;
        Vec4 value{0, 0, 0, 0};
        std::shared_ptr<Texture> texture;
    };
    Entry& Slot(int id, Kind kind);
    [[nodiscard]] const Entry* Find(int id) const;

    std::vector<Entry> entries;
};

}  // namespace platform
