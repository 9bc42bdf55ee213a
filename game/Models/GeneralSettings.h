// The player's general settings record joined with the tuning values of the general settings asset.
#pragma once

#include <cstdint>
#include <string>

#include "Configs/GeneralSettingsConfig.h"
#include "Models/SerializationData/GeneralSettingsData.h"
#include "engine/DateTime.h"

// Owns one copy of the configuration and one of the save record. The configuration can only be
// read, while the setters change the record held here and nothing else: no setter writes a file,
// so whoever saves has to fetch the current record through GeneralSettingsData().
class GeneralSettings {
public:
    // The leading :: is needed because the accessor GeneralSettingsData() hides the record type of
    // the same name inside this class.
    GeneralSettings(GeneralSettingsConfig config, ::GeneralSettingsData data)
        : _config(std::move(config)), _data(std::move(data)) {}

    // From the configuration.
    std::int32_t AccelerationBuffIncreasePercentage() const { return _config.AccelerationBuffIncreasePercentage; }
    float AccelerationByTubeAddMaxSpeed() const { return _config.AccelerationByTubeAddMaxSpeed; }
    float AccelerationByTubeDistanceToTubeForShowingAccelerationText() const {
        return _config.AccelerationByTubeDistanceToTubeForShowingAccelerationText;
    }
    float AccelerationByTubeDistanceToTubeForShowingSlider() const {
        return _config.AccelerationByTubeDistanceToTubeForShowingSlider;
    }
    float AccelerationByTubeDurationSeconds() const { return _config.AccelerationByTubeDurationSeconds; }
    float AccelerationByTubeSliderSpeed() const { return _config.AccelerationByTubeSliderSpeed; }
    float ChanceOfShowingAdsWhenGoToMainMenuFromWorld() const {
        return _config.ChanceOfShowingAdsWhenGoToMainMenuFromWorld;
    }
    float ChanceOfShowingAdsWhenReloadRoute() const { return _config.ChanceOfShowingAdsWhenReloadRoute; }
    std::int32_t UpdateTimeGetDiamondsByAdsInSeconds() const { return _config.UpdateTimeGetDiamondsByAdsInSeconds; }

    // The record, read and written through.
    const ::GeneralSettingsData& GeneralSettingsData() const { return _data; }
    bool IsOpenShopWindowWithOutGetDiamondsByAds() const { return _data.IsOpenShopWindowWithOutGetDiamondsByAds; }
    void SetIsOpenShopWindowWithOutGetDiamondsByAds(bool value) { _data.IsOpenShopWindowWithOutGetDiamondsByAds = value; }
    // Local time; a stored 0 reads as the earliest date (long ago).
    engine::DateTime LastTimeGetDiamondsByAds() const;
    // Stored through SaveDate::ToSaveForm, so a UTC time is turned into local time first and an
    // unspecified one is taken as local.
    void SetLastTimeGetDiamondsByAds(engine::DateTime value);
    float MusicValue() const { return _data.MusicValue; }
    // Stored as given. The range 0 to 1 is applied by SaveRanges::Hold on a whole PlayerData, not
    // by this setter; the same goes for SetSFXValue.
    void SetMusicValue(float value) { _data.MusicValue = value; }
    float SFXValue() const { return _data.SFXValue; }
    void SetSFXValue(float value) { _data.SFXValue = value; }
    std::int32_t RemainingAccelerationBuffTimerSeconds() const { return _data.RemainingAccelerationBuffTimerSeconds; }
    void SetRemainingAccelerationBuffTimerSeconds(std::int32_t value) { _data.RemainingAccelerationBuffTimerSeconds = value; }
    // A reference into the record: copy the text if it must outlive this object or a later
    // SetTrainIdSelected.
    const std::string& TrainIdSelected() const { return _data.TrainIdSelected; }
    void SetTrainIdSelected(std::string value) { _data.TrainIdSelected = std::move(value); }
    std::int32_t RoutesCompleted() const { return _data.RoutesCompleted; }
    // Replaces the total rather than adding to it, so counting one more route means passing
    // RoutesCompleted() + 1.
    void SetRoutesCompleted(std::int32_t value) { _data.RoutesCompleted = value; }

private:
    GeneralSettingsConfig _config;
    ::GeneralSettingsData _data;
};
