// The four train parameters the garage upgrades and shows, stored by their integer values.
#pragma once

enum class TrainParameterType { Speed = 0, Income = 1, Acceleration = 2, BrakingForce = 3 };
