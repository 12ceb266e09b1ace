// ItemType - one kind of pickup as the drop tables name it: which pickup
// template a drop of it spawns. `Single` always gives its one template;
// `Random` picks one of its templates with an integer draw per drop.
// Templates are content-owned entity templates (non-owning pointers).
#pragma once

#include <vector>

#include "data/common/Union.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Battle {

class AItemPrefabGetFunc {
public:
    AItemPrefabGetFunc() = default;
    AItemPrefabGetFunc(const AItemPrefabGetFunc&) = default;
    AItemPrefabGetFunc& operator=(const AItemPrefabGetFunc&) = default;
    virtual ~AItemPrefabGetFunc() = default;

    // The template of the next drop; nullptr when the data names none.
    [[nodiscard]] virtual const platform::SceneObject* Get() const = 0;
};

class ItemType {
public:
    class Single : public AItemPrefabGetFunc {
    public:
        const platform::SceneObject* prefab = nullptr;
        [[nodiscard]] const platform::SceneObject* Get() const override { return prefab; }
    };
    class Random : public AItemPrefabGetFunc {
    public:
        std::vector<const platform::SceneObject*> prefabs;
        [[nodiscard]] const platform::SceneObject* Get() const override;
    };

    Tessel::Common::Union<AItemPrefabGetFunc> itemPrefab;
};

}  // namespace kro::Battle
