// Material - a shader name with the values it is drawn with (an asset).
//
// Renderers share materials through shared_ptr: assigning a shared material
// never copies it, so changing a material changes every renderer using it,
// and per-renderer differences go into a PropertyBlock instead. Unless its
// shading kind asks for more (see Shading.h), the backend draws a material
// as flat colour: the material's "_BaseColor" (or its
// "_MainTex" texture on sprites) is the surface, "_Color" tints it, and a
// property block's "_Color" replaces the material's tint - so game code can
// darken or brighten a renderer without losing its look. Unset colours are
// white. Shaders whose name starts with "Unlit" skip the backend's key light.
#pragma once

#include <memory>
#include <string>

#include "platform/render/ShaderProperties.h"
#include "platform/render/Shading.h"

namespace platform {

class Material : public ShaderProperties {
public:
    explicit Material(std::string shader = "Standard", std::string materialName = "Material")
        : name(std::move(materialName)), shaderName(std::move(shader)) {}

    [[nodiscard]] static std::shared_ptr<Material> Create(std::string shader, Rgba color);

    std::string name;
    std::string shaderName;
    ShadingKind shading = ShadingKind::Flat;
    DottedRingShading dottedRing;      // read when shading is DottedRing
    BackdropBlurShading backdropBlur;  // read when shading is BackdropBlur

    [[nodiscard]] bool IsLit() const noexcept { return shaderName.rfind("Unlit", 0) != 0; }
};

// A renderer's overrides of its materials' values, read and written as a whole.
class PropertyBlock : public ShaderProperties {};

inline constexpr int kColorProperty = NameHash("_Color");
inline constexpr int kBaseColorProperty = NameHash("_BaseColor");
inline constexpr int kMainTextureProperty = NameHash("_MainTex");

}  // namespace platform
