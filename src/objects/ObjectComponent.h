#pragma once

#include "engine/scene/Component.h"
#include "objects/GameObject.h"

#include <string_view>

namespace torvane {

/// A component that a `GameObject` builds from its definition, and that is named after the key it was built from.
/// It acts on its owner from creation on; the caller still has to add it.
class ObjectComponent : public Component {
protected:
    void bind(GameObject* gameObject, std::string_view key) {
        setOwner(gameObject);
        setName(std::string(key));
    }
    GameObject& object() const { return *static_cast<GameObject*>(getOwner()); }
};

} // namespace torvane
