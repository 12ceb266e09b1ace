/*
 * Stores properties in a flat vector searched linearly by id, with at most one entry per id.
 * Setters go through Slot, which finds or appends the entry, while getters go through Find and
 * then check the kind, so a property read as the wrong kind gives the same default as a missing
 * one.
 */
#include "platform/render/ShaderProperties.h"

namespace platform {

// The returned reference points into the vector, so it must be used before another id is added.
// Setting an existing id with another kind changes the kind in place.
ShaderProperties::Entry& ShaderProperties::Slot(int id, Kind kind) {
    for (Entry& entry : entries) {
        if (entry.id == id) {
            entry.kind = kind;
            return entry;
        }
    }
    entries.push_back(Entry{id, kind, {}, {}});
    return entries.back();
}

const ShaderProperties::Entry* ShaderProperties::Find(int id) const {
    for (const Entry& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

void ShaderProperties::SetColor(int id, Rgba value) {
    Slot(id, Kind::Color).value = {value.r, value.g, value.b, value.a};
}
void ShaderProperties::SetFloat(int id, float value) {
    Slot(id, Kind::Float).value = {value, 0, 0, 0};
}
void ShaderProperties::SetVector(int id, Vec4 value) {
    Slot(id, Kind::Vector).value = value;
}
void ShaderProperties::SetTexture(int id, std::shared_ptr<Texture> value) {
    Slot(id, Kind::Texture).texture = std::move(value);
}

Rgba ShaderProperties::GetColor(int id) const {
    return FindColor(id).value_or(Rgba::Clear());
}

std::optional<Rgba> ShaderProperties::FindColor(int id) const {
    const Entry* entry = Find(id);
    // A colour set with SetVector is found too, with x, y, z, w read as r, g, b, a. Floats and
    // textures give nullopt, which lets a caller tell an unset colour from a transparent black
    // one.
    if (entry == nullptr || (entry->kind != Kind::Color && entry->kind != Kind::Vector)) return std::nullopt;
    return Rgba{entry->value.x, entry->value.y, entry->value.z, entry->value.w};
}

float ShaderProperties::GetFloat(int id) const {
    const Entry* entry = Find(id);
    return entry != nullptr && entry->kind == Kind::Float ? entry->value.x : 0.0F;
}

Vec4 ShaderProperties::GetVector(int id) const {
    const Entry* entry = Find(id);
    return entry != nullptr && (entry->kind == Kind::Vector || entry->kind == Kind::Color) ? entry->value
                                                                                           : Vec4(0);
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(int id) const {
    const Entry* entry = Find(id);
    return entry != nullptr && entry->kind == Kind::Texture ? entry->texture : nullptr;
}

// True for any kind, so GetFloat can still return 0 for a property that exists as a colour.
bool ShaderProperties::HasProperty(int id) const {
    return Find(id) != nullptr;
}

}  // namespace platform
