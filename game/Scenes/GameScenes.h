// The game's scenes, built by code under their names (one builder file per scene): the main menu, the loading
// scene, the world, the garage.
#pragma once

#include "engine/SceneManager.h"

struct GameContent;

namespace GameScenes {

constexpr const char* MainMenu = "MainMenu3D";
constexpr const char* Loading = "LoadingScene";
constexpr const char* World = "World";
constexpr const char* TrainsChanger = "TrainsChanger";
constexpr const char* LocationPreview = "LocationPreview";  // a location from a fixed camera, for pictures

// content is read once at start and must outlive the scene manager.
void Register(engine::SceneManager& scenes, const GameContent& content);

void BuildMainMenu(engine::Scene& scene, const GameContent& content);
void BuildLoading(engine::Scene& scene);
void BuildWorld(engine::Scene& scene, const GameContent& content);
void BuildTrainsChanger(engine::Scene& scene, const GameContent& content);
void BuildLocationPreview(engine::Scene& scene, const GameContent& content);

}  // namespace GameScenes
