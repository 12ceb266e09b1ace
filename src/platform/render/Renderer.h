// Renderer - the base of everything a camera draws from a scene object: mesh,
// skinned mesh, sprite and particle renderers.
//
// A renderer has an enabled flag, a list of shared materials (the first one
// is the base look; every further one is drawn again over the same geometry,
// the way highlight materials are appended and removed by game code) and a
// property block of per-renderer overrides, read and written as a whole with
// Get/SetPropertyBlock. While its object is active in a scene it is listed in
// that scene's RenderWorld. IsVisible() tells whether any enabled camera of
// the loaded scenes sees its bounds.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/ServiceListing.h"
#include "platform/render/Material.h"
#include "platform/render/WorldGeometry.h"

namespace platform {

class RenderWorld;

class Camera;

class Renderer : public ObjectComponent {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override = default;

    bool enabled = true;
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    // The first material (nullptr without one); setting replaces the first entry or adds it.
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    void GetPropertyBlock(PropertyBlock& out) const { out = block; }
    void SetPropertyBlock(const PropertyBlock& overrides) { block = overrides; }
    [[nodiscard]] bool HasPropertyBlock() const noexcept { return !block.IsEmpty(); }

    // Bounds in the object's own space, and around them in world space.
    [[nodiscard]] virtual Bounds LocalBounds() const = 0;
    [[nodiscard]] virtual Bounds WorldBounds() const;
    // Enabled, active in a scene, and inside the view of at least one enabled camera.
    [[nodiscard]] bool IsVisible() const;
    // Enabled and active in a scene: what a camera pass draws.
    [[nodiscard]] bool IsDrawn() const noexcept { return enabled && listing.Listed(); }

    // Appends this renderer's triangles in world space (camera passes only).
    virtual void AppendGeometry(WorldGeometry& out, const Camera& camera) const = 0;

protected:
    // Colour and texture of material slot i: the property block's override, else the material's value.
    [[nodiscard]] Rgba SlotColor(std::size_t slot) const;
    [[nodiscard]] const Texture* SlotTexture(std::size_t slot) const;
    [[nodiscard]] bool SlotLit(std::size_t slot) const;
    // A triangle with slot i's colour, texture, lighting and effects, positions left to the caller.
    [[nodiscard]] WorldTriangle SlotLook(std::size_t slot) const;
    // The material of slot i (nullptr when the slot has none), and its float and vector values with the
    // property block's overrides (which, as colours do, apply to the first slot).
    [[nodiscard]] const Material* SlotMaterial(std::size_t slot) const;
    [[nodiscard]] float SlotFloat(std::size_t slot, int id) const;
    [[nodiscard]] Vec4 SlotVector(std::size_t slot, int id) const;
    // How many times the geometry is drawn: once per material, at least once.
    [[nodiscard]] std::size_t SlotCount() const noexcept {
        return sharedMaterials.empty() ? 1 : sharedMaterials.size();
    }

    void OnAttach(Scene& owner) override;
    void OnDetach(Scene& owner) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    friend class RenderWorld;

    PropertyBlock block;
    ServiceListing<RenderWorld> listing;
    std::size_t listSlot = 0;  // where RenderWorld keeps it while listed
};

}  // namespace platform
