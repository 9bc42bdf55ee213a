// The garage's arrows to the previous and the next train.
#include "UI/TrainsChanger/ChangingTrainView.h"

#include "Controllers/MainController.h"
#include "UI/TrainsChanger/TrainsChangerView.h"

namespace {

int TrainsCount() { return static_cast<int>(MainController::TrainsController->Trains.size()); }

}  // namespace

// With a single train both arrows are hidden, as 0 != 0 and 0 + 1 != 1 are both false; with three
// trains, index 2 hides only the next arrow.
void ChangingTrainView::UpdateView(int trainIndex) {
    _trainIndex = trainIndex;
    if (ShowPreviousTrainButtonObject) ShowPreviousTrainButtonObject->SetActive(trainIndex != 0);
    if (ShowNextTrainButtonObject) ShowNextTrainButtonObject->SetActive(trainIndex + 1 != TrainsCount());
}

// Tests the bound again, so a press at the last train does nothing. ShowTrain() leads back to
// UpdateView(), which moves _trainIndex on.
void ChangingTrainView::ShowNextTrainButtonDown() {
    if (_trainIndex < TrainsCount() - 1) TrainsChangerView->ShowTrain(_trainIndex + 1);
}

void ChangingTrainView::ShowPreviousTrainButtonDown() {
    if (_trainIndex > 0) TrainsChangerView->ShowTrain(_trainIndex - 1);
}
