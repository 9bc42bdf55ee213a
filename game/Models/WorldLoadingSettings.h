// The route of the next (or current) drive: start and finish stations, and the task if any.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Models/Task.h"

class WorldLoadingSettings {
public:
    // A free drive between two stations picked on the map; either id may be absent.
    WorldLoadingSettings(std::optional<std::string> startRealStationId, std::optional<std::string> finishRealStationId)
        : FinishRealStationId(std::move(finishRealStationId)), StartRealStationId(std::move(startRealStationId)) {}

    // A task's drive, from its start station to its finish station.
    explicit WorldLoadingSettings(std::shared_ptr<const ::Task> task)
        : FinishRealStationId(task->TaskData().FinishStationId), StartRealStationId(task->TaskData().StartStationId),
          Task(std::move(task)) {}

    std::optional<std::string> FinishRealStationId;
    std::optional<std::string> StartRealStationId;
    // The task being driven; none for a free drive. Held shared: the VIP refresh may take it off the board
    // (and the tasks controller let go of it) while it is being driven.
    std::shared_ptr<const ::Task> Task;
};
