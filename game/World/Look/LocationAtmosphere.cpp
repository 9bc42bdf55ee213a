// Handing the location's look to the cameras once, as the main camera arrives; an underwater switcher may
// change it afterwards and give it back.
#include "World/Look/LocationAtmosphere.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

void LocationAtmosphere::LateUpdate() {
    const engine::Camera* main = engine::Camera::Main(*GetEngine());
    if (!main || !Area) return;
    const engine::Vector3 at = main->Transform().Position();
    const bool inside = Area->Contains(at.x, at.z);
    if (inside == _cameraInside) return;
    _cameraInside = inside;
    if (!inside) return;
    for (engine::Camera* camera : Scenes().FindObjectsOfType<engine::Camera>(true)) camera->Look = Look;
}
