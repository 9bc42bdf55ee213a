// Draws a shared mesh with a shared material at its object's place in the world.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/RenderCollector.h"

namespace engine {

class MeshRenderer : public Component, public RenderCollector {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
        : SharedMesh(std::move(mesh)), SharedMaterial(std::move(material)) {}
    MeshRenderer(const MeshRenderer& other) = default;

    // Copies of the object share both; swapping the pointer changes what this renderer shows.
    std::shared_ptr<const Mesh> SharedMesh;
    std::shared_ptr<const Material> SharedMaterial;

    void CollectRender(RenderFrame& frame) override;
};

}  // namespace engine
