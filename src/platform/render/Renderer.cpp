/*
 * Resolves what a renderer looks like, slot by slot, and whether a camera sees it. The Slot
 * methods share one order of lookup: the property block first, for slot 0 only, then the slot's
 * material, then a default. SlotLook gathers their results into a triangle template, while attach,
 * detach and activity changes are passed to listing.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace platform {

// Materials are shared with the source, not duplicated, while the property block is copied. The
// listing is left out because it belongs to the source's own attachment.
Renderer::Renderer(const Renderer& other)
    : ObjectComponent(other),
      enabled(other.enabled),
      sharedMaterials(other.sharedMaterials),
      block(other.block) {}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(material));
    } else {
        sharedMaterials.front() = std::move(material);
    }
}

Bounds Renderer::WorldBounds() const {
    // Subclasses whose geometry is already in world space override this, as ParticleEmitter does.
    return LocalBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

bool Renderer::IsVisible() const {
    if (!IsDrawn()) return false;
    const Bounds bounds = WorldBounds();
    // The renderer's own scene is the fallback, so visibility also works for a scene the engine
    // does not run. One enabled camera that sees the box is enough.
    for (RenderWorld* world : RenderWorld::Loaded(listing.GetScene())) {
        if (world == nullptr) continue;
        for (const Camera* camera : world->Cameras()) {
            if (camera->enabled && camera->CanSee(bounds)) return true;
        }
    }
    return false;
}

Rgba Renderer::SlotColor(std::size_t slot) const {
    const Material* material = SlotMaterial(slot);
    const Rgba base =
        material != nullptr ? material->FindColor(kBaseColorProperty).value_or(Rgba::White()) : Rgba::White();
    // A tint in the block replaces the material's tint but is still multiplied by the base colour.
    // A base of 0.5 grey with a white block tint stays 0.5 grey, whatever tint the material holds.
    std::optional<Rgba> tint = slot == 0 ? block.FindColor(kColorProperty) : std::nullopt;
    if (!tint && material != nullptr) tint = material->FindColor(kColorProperty);
    return base * tint.value_or(Rgba::White());
}

const Texture* Renderer::SlotTexture(std::size_t slot) const {
    if (slot == 0) {
        // A block without this texture falls through to the material of slot 0.
        if (auto overridden = block.GetTexture(kMainTextureProperty)) return overridden.get();
    }
    if (slot < sharedMaterials.size() && sharedMaterials[slot]) {
        return sharedMaterials[slot]->GetTexture(kMainTextureProperty).get();
    }
    return nullptr;
}

bool Renderer::SlotLit(std::size_t slot) const {
    // A slot without a material counts as lit.
    return slot >= sharedMaterials.size() || !sharedMaterials[slot] || sharedMaterials[slot]->IsLit();
}

WorldTriangle Renderer::SlotLook(std::size_t slot) const {
    WorldTriangle look;
    look.color = SlotColor(slot);
    look.texture = SlotTexture(slot);
    look.lit = SlotLit(slot);
    const Material* material = SlotMaterial(slot);
    if (material != nullptr && material->shading == ShadingKind::BackdropBlur &&
        material->backdropBlur.referenceHeight > 0) {
        // The blur is stored as a fraction of the reference height: strength 12 at height 1200
        // gives 0.01. Negative strengths become 0, and the check above prevents a division by
        // zero. Going through SlotFloat lets the block override the strength for slot 0.
        look.blur = std::max(0.0F, SlotFloat(slot, material->backdropBlur.strengthProperty)) /
                    material->backdropBlur.referenceHeight;
    }
    return look;
}

const Material* Renderer::SlotMaterial(std::size_t slot) const {
    // Gives nullptr both for a slot past the end and for an empty entry, so callers need one check
    // only.
    return slot < sharedMaterials.size() ? sharedMaterials[slot].get() : nullptr;
}

float Renderer::SlotFloat(std::size_t slot, int id) const {
    // HasProperty is asked first so that a value of 0 set in the block still wins over the
    // material.
    if (slot == 0 && block.HasProperty(id)) return block.GetFloat(id);
    const Material* material = SlotMaterial(slot);
    return material != nullptr ? material->GetFloat(id) : 0.0F;
}

Vec4 Renderer::SlotVector(std::size_t slot, int id) const {
    if (slot == 0 && block.HasProperty(id)) return block.GetVector(id);
    const Material* material = SlotMaterial(slot);
    return material != nullptr ? material->GetVector(id) : Vec4(0);
}

void Renderer::OnAttach(Scene& owner) {
    listing.Attach(owner);
}

void Renderer::OnDetach(Scene& owner) {
    listing.Detach(owner, *this);
}

void Renderer::OnActiveChanged(bool activeInHierarchy) {
    // Overrides must call this, or the listing would not learn of the change.
    listing.ActiveChanged(activeInHierarchy, *this);
}

}  // namespace platform
