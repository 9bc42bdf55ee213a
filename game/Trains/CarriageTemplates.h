// The carriage templates of every configured train, registered under the names its configuration gives them
// ("train_01_locomotive", "train_01_carriage"): a root with its CarriageView and the train's look, and on the
// locomotive the one trigger volume of the train.
#pragma once

#include "Configs/TrainsConfig.h"

namespace engine {
class TemplateLibrary;
}
class TrainLooks;

namespace CarriageTemplates {

// The size of the locomotive's trigger volume, about its middle: a stop counts when the middle of the
// locomotive stands in a stop zone.
constexpr float TriggerLength = 2.0f;

// Every CarriageTemplate name of every train; an entry 0 name builds a locomotive, any other a carriage.
void Register(engine::TemplateLibrary& templates, const TrainsConfig& trains, const TrainLooks& looks);

}  // namespace CarriageTemplates
