// A train's icon drawn from its look: the locomotive in a fixed three-quarter view from the front, simply lit,
// with a dark outline, on a transparent background. A small rasteriser of our own with plain float arithmetic,
// so the same look gives the same pixels on every machine and the shipped icons can be checked against it.
#pragma once

#include "Trains/TrainLookConfig.h"
#include "engine/Texture.h"

class TrainIcon {
public:
    static constexpr int Width = 256;
    static constexpr int Height = 128;

    static engine::Texture Draw(const TrainLookConfig& look);
};
