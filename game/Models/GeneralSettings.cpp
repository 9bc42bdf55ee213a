// The player's general settings record joined with the tuning values of the general settings asset.
#include "Models/GeneralSettings.h"

#include "Models/SerializationData/SaveDate.h"

engine::DateTime GeneralSettings::LastTimeGetDiamondsByAds() const {
    return SaveDate::FromSaveForm(_data.LastTimeGetDiamondsByAds);
}

void GeneralSettings::SetLastTimeGetDiamondsByAds(engine::DateTime value) {
    _data.LastTimeGetDiamondsByAds = SaveDate::ToSaveForm(value);
}
