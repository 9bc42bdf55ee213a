// The ray through a screen point: unproject the point at the near and far planes.
#include "engine/Ray.h"

namespace engine {

Ray ScreenPointToRay(const Matrix4x4& view, const Matrix4x4& projection, Vector2 screenPoint, Vector2 screenSize) {
    const float w = screenSize.x > 0.0f ? screenSize.x : 1.0f;
    const float h = screenSize.y > 0.0f ? screenSize.y : 1.0f;
    const float x = screenPoint.x / w * 2.0f - 1.0f;
    const float y = screenPoint.y / h * 2.0f - 1.0f;
    const Matrix4x4 clipToWorld = Matrix4x4::Inverse(projection * view);
    const Vector3 nearPoint = clipToWorld.MultiplyPoint({x, y, -1.0f});
    const Vector3 farPoint = clipToWorld.MultiplyPoint({x, y, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace engine
