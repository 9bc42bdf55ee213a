// The save file: reading at start, whole-file saves, the reset, and the gift for older saves.
#include "Controllers/SerializationController.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <string_view>

#include "Models/SerializationData/SaveRanges.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

constexpr const char* FileName = "/PlayerData.json";
// Beside the save, copies of saves that could not be read, so a new game does not destroy them:
// "PlayerData.unreadable.json" first, then ".2" to ".5"; a sixth pushes the oldest out.
constexpr int UnreadableCopies = 5;

std::string UnreadableCopyPath(const std::string& folder, int number) {
    return folder + "/PlayerData.unreadable" + (number == 1 ? std::string() : "." + std::to_string(number)) + ".json";
}

// Puts a save that could not be read into the next free copy, by put (a copy of its text, or the
// file itself moved); the path it went to, or nullopt when that failed. text, when known, lets
// the same damaged file met again be kept once.
std::optional<std::string> KeepUnreadableCopy(const std::string& folder, const std::function<bool(const std::string&)>& put,
                                              const std::string* text) {
    int free = 0;
    for (int number = 1; number <= UnreadableCopies && free == 0; ++number) {
        const std::string path = UnreadableCopyPath(folder, number);
        if (!engine::Files::Exists(path))
            free = number;
        else if (text && engine::Files::ReadAllText(path) == *text)
            return path;
    }
    if (free == 0) {
        for (int number = 1; number < UnreadableCopies; ++number) {
            if (::rename(UnreadableCopyPath(folder, number + 1).c_str(), UnreadableCopyPath(folder, number).c_str()) != 0)
                return std::nullopt;
        }
        free = UnreadableCopies;
    }
    const std::string path = UnreadableCopyPath(folder, free);
    if (!put(path)) return std::nullopt;
    return path;
}

// The lines of an older save, read as a line reader would: "a\nb\n" is two lines, "" is none.
class OldSaveLines {
public:
    explicit OldSaveLines(std::string_view text) : _text(text) {}

    // The next line parsed as a decimal integer (optional sign, surrounding white space);
    // nullopt when there is no next line or it is not such an integer.
    std::optional<std::int32_t> NextInteger() {
        const auto line = NextLine();
        if (!line) return std::nullopt;
        std::string_view s = *line;
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
        while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
        while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
        const bool negative = !s.empty() && s.front() == '-';
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
        if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
        std::int64_t magnitude = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        const std::int64_t value = negative ? -magnitude : magnitude;
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

private:
    std::optional<std::string_view> NextLine() {
        if (_position >= _text.size()) return std::nullopt;
        const auto end = _text.find('\n', _position);
        const auto line = _text.substr(_position, end == std::string_view::npos ? std::string_view::npos : end - _position);
        _position = end == std::string_view::npos ? _text.size() : end + 1;
        return line;
    }

    std::string_view _text;
    std::size_t _position = 0;
};

std::int32_t GoldForOldLocations(const std::string& folder) {
    const auto text = engine::Files::ReadAllText(folder + "/locations.xml");
    if (!text) return 0;
    OldSaveLines lines(*text);
    std::int32_t gold = 0;
    if (!lines.NextInteger()) return gold;  // line 1 only has to be a number
    const auto second = lines.NextInteger();
    if (!second) return gold;
    if (*second == 1) gold += 200;
    const auto third = lines.NextInteger();
    if (!third) return gold;
    if (*third == 1) gold += 400;
    return gold;
}

std::int32_t GoldForOldTrain(const std::string& path, std::int32_t amount) {
    const auto text = engine::Files::ReadAllText(path);
    if (!text) return 0;
    OldSaveLines lines(*text);
    if (!lines.NextInteger()) return 0;  // line 1 only has to be a number
    const auto bought = lines.NextInteger();
    return bought && *bought == 1 ? amount : 0;
}

}  // namespace

SerializationController::SerializationController()
    : _folder(engine::Files::PersistentDataPath()), _filePath(_folder + FileName) {
    std::string error;
    const auto text = engine::Files::TryReadAllText(_filePath, engine::Files::MaxTextFileBytes, error);
    if (!text && error.empty()) return;  // no save yet
    if (text) {
        PlayerData = FromText(*text, &error);
        if (PlayerData) {
            SaveRanges::Hold(*PlayerData);
            return;
        }
    }
    // The first save replaces the file, so what could not be read is kept aside first: a copy of
    // its text, or the file itself when it could not even be read (too large, no permission).
    std::optional<std::string> copy;
    const bool isFile = engine::Files::Exists(_filePath);
    if (text)
        copy = KeepUnreadableCopy(_folder, [&text](const std::string& path) { return engine::Files::WriteAllText(path, *text); }, &*text);
    else if (isFile)
        copy = KeepUnreadableCopy(_folder, [this](const std::string& path) { return ::rename(_filePath.c_str(), path.c_str()) == 0; }, nullptr);
    engine::Log::Warning("Save file " + _filePath + " cannot be read (" + error + "); starting a new game" +
                         (copy ? ", a copy is kept as " + *copy : isFile ? ", and no copy of it could be kept" : ""));
}

bool SerializationController::Save() {
    if (!PlayerData) PlayerData.emplace();
    ::PlayerData& data = *PlayerData;
    if (_sources.GeneralSettingsData) data.GeneralSettingsData = _sources.GeneralSettingsData();
    if (_sources.LocationDatas) data.LocationDatas = _sources.LocationDatas();
    if (_sources.TrainDatas) data.TrainDatas = _sources.TrainDatas();
    if (_sources.ResourceDatas) data.ResourceDatas = _sources.ResourceDatas();
    if (_sources.TaskDatas) data.TaskDatas = _sources.TaskDatas();
    if (_sources.RealStationDatas) data.RealStationDatas = _sources.RealStationDatas();
    // The write logs its own warning and leaves the previous file whole when it fails.
    return engine::Files::WriteAllText(_filePath, ToText(data));
}

void SerializationController::DeleteAllData() {
    const std::string path = DefaultFilePath();
    if (engine::Files::Exists(path) && !engine::Files::Delete(path))
        engine::Log::Warning("Save file " + path + " could not be deleted");
}

std::int32_t SerializationController::GetGoldCountFromOldSaves() const {
    struct OldTrain {
        const char* file;
        std::int32_t amount;
    };
    static constexpr std::array<OldTrain, 6> OldTrains{{{"/train02.xml", 500},
                                                         {"/train03.xml", 1000},
                                                         {"/train04.xml", 4000},
                                                         {"/train05.xml", 7000},
                                                         {"/train06.xml", 9000},
                                                         {"/train07.xml", 10000}}};
    std::int32_t gold = GoldForOldLocations(_folder);
    for (const OldTrain& train : OldTrains) gold += GoldForOldTrain(_folder + train.file, train.amount);
    if (engine::Files::Exists(_folder + "/gold.xml")) gold += 3000;
    return gold;
}

std::string SerializationController::DefaultFilePath() { return engine::Files::PersistentDataPath() + FileName; }

std::string SerializationController::ToText(const ::PlayerData& data) { return engine::ToJson(data).dump(4) + "\n"; }

std::optional<::PlayerData> SerializationController::FromText(std::string_view text, std::string* error) {
    std::string reason;
    const auto json = engine::ParseJson(text, &reason);
    if (!json) {
        if (error) *error = reason;
        return std::nullopt;
    }
    ::PlayerData data;
    if (const auto bad = engine::FromJson(*json, data, engine::JsonRead::Lenient)) {
        if (error) *error = *bad;
        return std::nullopt;
    }
    return data;
}
