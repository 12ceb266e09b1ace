/*
 * Makes a shared material from a shader name and stores the colour as its "_Color" tint.
 */
#include "platform/render/Material.h"

namespace platform {

std::shared_ptr<Material> Material::Create(std::string shader, Rgba color) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetColor(kColorProperty, color);
    return material;
}

}  // namespace platform
