// The developer window of the main menu: a lot of both currencies, or the save file deleted.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

class AdminWindowView : public engine::Behaviour {
public:
    static constexpr std::int32_t ALotOfResources = 999999;

    void Show();
    void Hide();
    // Each balance grows by ALotOfResources, held at the largest 32-bit balance; saved at once.
    void AddALotOfResources();
    // Deletes the save file; the running game keeps its state and writes the file at its next save.
    void ResetProgress();
};
