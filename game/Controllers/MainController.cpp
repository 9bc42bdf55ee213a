// The bootstrap: creation step, first activation, the world's loading and the mute hand-over.
#include "Controllers/MainController.h"

#include "Controllers/MainMenuController.h"
#include "Models/World/Paths/GamePathRules.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "UI/MainMenu/MainMenuView.h"

// Brings the game up and holds the objects that stay for the whole run. Awake fills the static
// registry, then makes ads and audio, then wires the menu of the active scene; Start applies the
// volumes, writes the first save, shows the menu and begins the mute routine. A mute request
// travels from a foreign thread through two atomics to that routine, which passes it to the audio
// on the main thread. LoadWorld stores the route and changes to the loading scene.
MainController* MainController::Instance = nullptr;
const engine::WaitForSecondsRealtime MainController::HalfSecondDelay{0.5f};
std::unique_ptr<GeneralSettingsController> MainController::GeneralSettingsController;
std::unique_ptr<LocationsController> MainController::LocationsController;
std::unique_ptr<PathsController> MainController::PathsController;
std::unique_ptr<ResourcesController> MainController::ResourcesController;
std::unique_ptr<SerializationController> MainController::SerializationController;
std::unique_ptr<StationsController> MainController::StationsController;
std::unique_ptr<TasksController> MainController::TasksController;
std::unique_ptr<TrainsController> MainController::TrainsController;
std::function<std::unique_ptr<AdManager>()> MainController::CreateAdManager;
std::function<std::unique_ptr<IAudioController>()> MainController::CreateAudioController;

namespace {
// The route search's view of the game; lives as long as the registry.
std::unique_ptr<GamePathRules>& PathRulesOfRun() {
    // Handed out by reference to the pointer itself, so that CreateRegistry can fill it and
    // ResetForNewRun can empty it.
    static std::unique_ptr<GamePathRules> rules;
    return rules;
}
}  // namespace

void MainController::ResetForNewRun() {
    Instance = nullptr;
    // Later controllers hold references to earlier ones, so they go first.
    TrainsController.reset();
    GeneralSettingsController.reset();
    TasksController.reset();
    PathsController.reset();
    // Between its two neighbours on purpose: PathsController was built on these rules, and the
    // rules were built on LocationsController.
    PathRulesOfRun().reset();
    StationsController.reset();
    LocationsController.reset();
    ResourcesController.reset();
    SerializationController.reset();
}

void MainController::CreateRegistry(MainController& self) {
    // The order matters: each controller reads what the ones before it built.
    const auto created = [](const char* name) { engine::Log::Info(std::string("bootstrap: created ") + name); };
    // Each block fills only an empty slot. A second bootstrap object therefore leaves the existing
    // controllers and their state alone and merely sets the save sources again.
    if (!SerializationController) {
        SerializationController = std::make_unique<::SerializationController>();
        created("SerializationController");
    }
    if (!ResourcesController) {
        ResourcesController = std::make_unique<::ResourcesController>(*self.ResourcesConfig, *SerializationController);
        created("ResourcesController");
    }
    if (!LocationsController) {
        LocationsController =
            std::make_unique<::LocationsController>(*ResourcesController, *self.LocationsConfig, *SerializationController);
        created("LocationsController");
    }
    if (!StationsController) {
        // Static because the controller receives a reference: a plain local would be gone at the
        // end of this block.
        static const engine::Localisation noTexts;
        StationsController = std::make_unique<::StationsController>(
            self.WorldSettings->LocalPaths, *self.StationsConfig, *LocationsController, *SerializationController,
            self.Localisation ? *self.Localisation : noTexts);
        created("StationsController");
    }
    if (!PathsController) {
        // Instance is looked up at each call instead of capturing self, so a changed PathType
        // counts without rebuilding the graph, and a destroyed bootstrap object gives nullopt, not
        // a dangling pointer.
        PathRulesOfRun() = std::make_unique<GamePathRules>(*LocationsController, []() -> std::optional<::PathType> {
            if (!Instance) return std::nullopt;
            return Instance->PathType;
        });
        PathsController = std::make_unique<::PathsController>(self.WorldSettings->LocalPaths, *PathRulesOfRun());
        created("PathsController");
    }
    // The countdowns and the VIP refresh run on this object, which outlives every scene.
    if (!TasksController) {
        TasksController = std::make_unique<::TasksController>(*LocationsController, *PathsController,
                                                             *StationsController, *self.TasksConfig,
                                                             *SerializationController, self);
        created("TasksController");
    }
    if (!GeneralSettingsController) {
        GeneralSettingsController = std::make_unique<::GeneralSettingsController>(*self.GeneralSettingsConfig,
                                                                                 *SerializationController, self);
        created("GeneralSettingsController");
    }
    if (!TrainsController) {
        TrainsController = std::make_unique<::TrainsController>(*ResourcesController, *LocationsController,
                                                               *self.TrainsConfig, *GeneralSettingsController,
                                                               *SerializationController);
        created("TrainsController");
    }

    ::SerializationController::Sources sources;
    // The sources read the registry when they are called and return copies, so a save gets the
    // state of that moment, not of start-up.
    sources.GeneralSettingsData = [] { return MainController::GeneralSettingsController->GeneralSettingsData(); };
    sources.LocationDatas = [] { return MainController::LocationsController->LocationDatas(); };
    sources.TrainDatas = [] { return MainController::TrainsController->TrainDatas(); };
    sources.ResourceDatas = [] { return MainController::ResourcesController->ResourceDatas(); };
    sources.TaskDatas = [] { return MainController::TasksController->TaskDatas(); };
    sources.RealStationDatas = [] { return MainController::StationsController->RealStationDatas(); };
    // Set once all slots are filled, because the sources dereference them without a check.
    SerializationController->SetSources(std::move(sources));
}

void MainController::Awake() {
    if (Instance == nullptr)
        Instance = this;
    else if (Instance != this)
        engine::Destroy(GameObject());  // at the end of this frame; the steps below still run

    Scenes().DontDestroyOnLoad(GameObject());
    GetEngine()->GetPlatform().SetScreenSleep(false);

    CreateRegistry(*this);

    if (!Ads) {
        // The factories must be set before Awake. An unset one, or one that returns null, leaves
        // the game running without ads or audio, which is why later uses test the pointer.
        if (CreateAdManager) Ads = CreateAdManager();
        if (Ads) Ads->Init();
    }
    if (!AudioController) {
        if (CreateAudioController) AudioController = CreateAudioController();
        if (AudioController) AudioController->Init(Transform());
    }
    if (Ads) Ads->toggleMute = [this](bool isON) { ToggleMuteFromAnotherThread(isON); };

    // Comes after CreateRegistry, because the menu's Init adds a handler to the event of
    // LocationsController. A duplicate bootstrap object gets here too, so the menu in a newly
    // loaded scene is still wired.
    if (MainMenuController* menu = Scenes().ActiveScene().FindObjectOfType<MainMenuController>()) menu->Init();
}

void MainController::Start() {
    if (AudioController) AudioController->OnVolumeChange();
    // Worked out before the first save: after it the save model exists and nothing is owed.
    const std::int32_t compensation =
        SerializationController->PlayerData ? 0 : SerializationController->GetGoldCountFromOldSaves();
    SerializationController->Save();
    if (MainMenuController* menu = Scenes().ActiveScene().FindObjectOfType<MainMenuController>())
        if (menu->MainMenuView) menu->MainMenuView->ShowInStartup(compensation);
    StartCoroutine(ToggleMuteRoutine());
}

void MainController::Update() {
    if (AudioController) AudioController->Update();
}

void MainController::OnDestroy() {
    // A duplicate that is destroyed must not clear the pointer to the first object.
    if (Instance == this) Instance = nullptr;
}

// Members are destroyed in reverse order of declaration, so without the explicit reset Ads would
// go after the two atomics that its callback writes to.
MainController::~MainController() {
    // The ad manager goes first: its threads may still post mute requests to this object.
    Ads.reset();
}

void MainController::LoadWorld(::WorldLoadingSettings worldLoadingSettings) {
    // Stored before the scene change, so the route is in place for the scenes that follow and for
    // a repeat through LoadWorld().
    WorldLoadingSettings = std::move(worldLoadingSettings);
    LoadWorld();
}

void MainController::LoadWorld() { Scenes().LoadScene("LoadingScene"); }

void MainController::ToggleMuteFromAnotherThread(bool isON) {
    // The value is written before the count is raised. The other way round, the routine could take
    // the request and still read the previous value.
    toggledMuteDesiredResult.store(isON);
    toggledMuteFromAnotherThread.fetch_add(1);
}

void MainController::ApplyOneMuteRequest() {
    // Only this routine takes requests off, so a count seen above 0 stays above 0 until it does.
    if (toggledMuteFromAnotherThread.load() <= 0) return;
    toggledMuteFromAnotherThread.fetch_sub(1);
    // Applies the newest value, not the one that came with this request. After false and then true
    // between two ticks the count is 2 and the value true, so two ticks both ask for true and the
    // last request wins.
    if (AudioController) AudioController->ToggleMute(toggledMuteDesiredResult.load());
}

engine::Routine MainController::ToggleMuteRoutine() {
    while (true) {
        // One request per pass: three waiting requests are used up over three passes, about one
        // second from the first to the last.
        ApplyOneMuteRequest();
        co_await HalfSecondDelay;
    }
}
