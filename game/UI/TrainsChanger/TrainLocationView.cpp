// The garage's display track.
#include "UI/TrainsChanger/TrainLocationView.h"

#include "CarriageView.h"
#include "Controllers/TrainController.h"
#include "Models/Train.h"
#include "World/WayPointView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"

// Rebuilds the garage's display train: takes away the carriages standing there, makes a path from
// the track's markers, then instantiates each carriage's template under TrainTransform and has
// TrainController place it on the path. Each call starts afresh, so the same method serves a
// change of train and an added carriage.
void TrainLocationView::UpdateTrain(const std::shared_ptr<Train>& train) {
    // Switched off at once, so the old train is not drawn beside the new one before it goes.
    for (int i = TrainTransform->ChildCount() - 1; i >= 0; --i) {
        engine::GameObject& shown = TrainTransform->GetChild(i).GameObject();
        // Children of TrainTransform without a CarriageView are not part of the old train and
        // stay.
        if (!shown.GetComponent<CarriageView>()) continue;
        shown.SetActive(false);
        engine::Destroy(shown);
    }

    std::vector<WayPointPtr> wayPoints;
    wayPoints.reserve(PathForTrainsWayPointViews.size());
    for (const WayPointView* marker : PathForTrainsWayPointViews) wayPoints.push_back(marker->WayPoint());
    const BezierPath path(wayPoints);

    engine::TemplateLibrary* templates = GetEngine()->GetService<engine::TemplateLibrary>();
    const std::vector<Carriage> carriages = train->Carriages();
    float offset = 0.0f;
    for (std::size_t k = 0; k < carriages.size(); ++k) {
        const Carriage& carriage = carriages[k];
        engine::GameObject* object =
            templates != nullptr ? templates->Instantiate(Scenes(), carriage.Template(), TrainTransform) : nullptr;
        CarriageView* view = object != nullptr ? object->GetComponent<CarriageView>() : nullptr;
        if (view == nullptr) {
            engine::Log::Warning("garage: the carriage template '" + carriage.Template() +
                                 "' gives no CarriageView; the carriage is left out");
            // Left under TrainTransform, an object without a CarriageView would also be passed
            // over by the removal loop of the next call.
            if (object != nullptr) engine::Destroy(*object);
            continue;
        }
        view->Init(train, carriage, static_cast<std::int32_t>(k));
        // The head carriage's own shift is taken out here and added back below, so it lands
        // exactly at TrainShift: with a shift of -5, offset is 105, and 105 - 5 gives 100.
        if (k == 0) offset = TrainShift - view->CarriageShift();
        TrainController::UpdateCarriageView(path, *train, *view, offset + view->CarriageShift());
        view->DisableAllCameras();
    }
}
