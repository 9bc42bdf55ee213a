// The one thing the audio needs from a drive: how fast the current train goes right now.
#pragma once

class ITrainSpeedSource {
public:
    virtual ~ITrainSpeedSource() = default;
    // In the train's speed units.
    virtual float CurrentSpeed() const = 0;
};
