// Conversions between local times and the save file's date form.
#include "Models/SerializationData/SaveDate.h"

#include <string>

#include "engine/Log.h"

std::int64_t SaveDate::ToSaveForm(engine::DateTime time) {
    // Only a UTC time has its clock shifted. An unspecified one keeps its ticks and is merely
    // marked local, so 12:00 stays 12:00.
    const engine::DateTime local = time.Kind() == engine::DateTimeKind::Utc
                                       ? time.ToLocalTime()
                                       : engine::DateTime(time.Ticks(), engine::DateTimeKind::Local);
    return local.ToBinary();
}

engine::DateTime SaveDate::FromSaveForm(std::int64_t value) {
    // An empty result means the number encodes no date; it falls through to the warning and the
    // earliest date.
    if (const auto time = engine::DateTime::FromBinary(value)) return *time;
    engine::Log::Warning("Save file: date value " + std::to_string(value) + " holds no date; read as never");
    return engine::DateTime::MinValue();
}
