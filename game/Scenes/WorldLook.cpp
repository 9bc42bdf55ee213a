// Handing the world's look to its cameras.
#include "Scenes/WorldLook.h"

#include "engine/Camera.h"
#include "engine/SceneManager.h"

void WorldLook::Start() {
    for (engine::Camera* camera : Scenes().FindObjectsOfType<engine::Camera>(true)) camera->Look = Look;
}
