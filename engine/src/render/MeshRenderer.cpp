// A mesh renderer's item in the frame.
#include "engine/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

void MeshRenderer::CollectRender(RenderFrame& frame) {
    if (!SharedMesh || SharedMesh->Empty()) return;
    frame.Items.push_back({SharedMesh, SharedMaterial, Transform().LocalToWorldMatrix()});
}

}  // namespace engine
