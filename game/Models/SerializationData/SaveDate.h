// The save file's 64-bit date form: local times stored as UTC ticks with bit 63 set, read back local.
#pragma once

#include <cstdint>

#include "engine/DateTime.h"

class SaveDate {
public:
    // A local time (a UTC time is taken to local first; an unspecified one counts as local).
    static std::int64_t ToSaveForm(engine::DateTime time);
    // Back to local time with the offset in force now; 0 and plain tick counts come back as they
    // are, and a value holding no date is the earliest date (never), with one warning.
    static engine::DateTime FromSaveForm(std::int64_t value);
};
