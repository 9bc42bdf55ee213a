// The route progress bar.
#include "UI/World/UIProgressBar.h"

#include <algorithm>

#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "UI/World/UIProgressBarIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Places a mark for the start and for the end of each route leg along the bar, then moves the fill
// and the train icon with the train's progress. Update runs Init on the first frame that finds a
// train controller, and MarkStationVisit later recolours the marks Init made. Marks and progress
// are divided by the same totalDistance, so the icon reaches a mark when the progress equals that
// station's running sum.
double UIProgressBar::Fraction(double part, double total) { return total > 0.0 ? part / total : 0.0; }

// The result starts with an extra 0 for the start, so entry i + 1 belongs to the end of leg i.
// Legs of 100 and 300 with a total of 400 give 0, 0.25 and 1.
std::vector<double> UIProgressBar::NormalizeDistances(const std::vector<double>& distances, double totalDistance) {
    std::vector<double> normalized(distances.size() + 1, 0.0);
    double covered = 0.0;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        covered += distances[i];
        normalized[i + 1] = Fraction(covered, totalDistance);
    }
    return normalized;
}

void UIProgressBar::Init() {
    // Set before the work, so that the early return for a missing template does not repeat the
    // search and its warning on every frame.
    _isInitialised = true;
    const std::vector<UIProgressBarIcon*> found = GameObject().GetComponentsInChildren<UIProgressBarIcon>(false);
    for (UIProgressBarIcon* icon : found) icon->GameObject().SetActive(false);

    distances = TrainController::Instance->GetAllDistances();
    totalDistance = 0.0;
    for (const double distance : distances) totalDistance += distance;
    distancesNormalized = NormalizeDistances(distances, totalDistance);

    // Without a template there is nothing to copy; the bar still fills.
    if (found.empty()) {
        engine::Log::Warning("UIProgressBar: '" + GameObject().HierarchyPath() + "' has no station mark to copy");
        return;
    }
    // The copies are the marks, wherever they are made: looking for them again under the bar would miss
    // them when the root lies elsewhere.
    engine::GameObject& root = iconsRoot ? *iconsRoot : GameObject();
    icons.clear();
    for (std::size_t i = 0; i < distancesNormalized.size(); ++i) {
        engine::GameObject& copy = Scenes().Instantiate(found.front()->GameObject(), &root.Transform());
        copy.SetActive(true);
        icons.push_back(copy.GetComponent<UIProgressBarIcon>());
    }
    barWidth = GameObject().GetComponent<engine::RectTransform>()->Size().x;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The share is 64-bit: the sum is worked out in double and only the position is single.
        const float x = static_cast<float>(-barWidth / 2.0f + barWidth * distancesNormalized[i]);
        // Positions run from minus half the width to plus half: on a bar 400 wide, a share of 0.25
        // lands at -200 + 100 = -100.
        icons[i]->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition = {x, 0.0f};
    }
    // Keeps the icon's height from the scene, since Update changes only x.
    if (trainIcon) trainPosition = trainIcon->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition;
    // The list cannot be empty here, as even a route without legs has the entry for the start. The
    // start counts as a good stop from the beginning.
    if (auto* first = icons.front()->GameObject().GetComponent<engine::Image>()) first->SetColor(GoodStopColor);
}

void UIProgressBar::Update() {
    if (TrainController::Instance == nullptr) return;
    if (!_isInitialised) Init();
    // The clamp holds the icon at the ends of the bar when the progress is negative or runs past
    // the total.
    const double fraction = std::clamp(Fraction(TrainController::Instance->GetProgress(), totalDistance), 0.0, 1.0);
    if (progressbarFill) progressbarFill->SetFillAmount(static_cast<float>(fraction));
    if (trainIcon) {
        trainPosition.x = static_cast<float>(barWidth * fraction - barWidth / 2.0f);
        trainIcon->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition = trainPosition;
    }
}

void UIProgressBar::MarkStationVisit(std::int32_t stationIdx, bool goodStop) {
    // The sign is tested before the cast, which would turn -1 into a huge index. Before Init the
    // list is empty, so a visit reported then changes nothing.
    if (stationIdx < 0 || static_cast<std::size_t>(stationIdx) >= icons.size()) return;
    UIProgressBarIcon& icon = *icons[static_cast<std::size_t>(stationIdx)];
    if (auto* image = icon.GameObject().GetComponent<engine::Image>()) image->SetColor(goodStop ? GoodStopColor : BadStopColor);
    if (icon.FX) icon.FX->SetActive(goodStop);
    if (!goodStop) return;
    if (MainController::Instance && MainController::Instance->AudioController)
        MainController::Instance->AudioController->Play("Reward");
}

void UIProgressBar::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(progressbarFill);
    map.Remap(iconsRoot);
    map.Remap(trainIcon);
    map.RemapAll(icons);
}
