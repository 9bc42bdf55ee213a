// JSON records: a record names its fields once, in order, and that one list serves writing and reading.
//
//   struct TaskData {
//       std::string StartStationId;
//       bool IsVip = false;
//       ENGINE_RECORD(TaskData, StartStationId, IsVip)
//   };
//
// Members are written in the listed order (ordered_json keeps it). Reading names the first bad
// member by its path ("Trains[2].EngineSpeedMax: missing member").
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

enum class JsonRead {
    Lenient,  // a missing member keeps its default (save files)
    Strict,   // a missing member is an error (configuration assets)
};

// Parses text; nullopt (and the parser's reason in *error) when it is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

namespace json_detail {

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(T::VisitFields(std::declval<T&>(), [](const char*, auto&) {}))>>
    : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Floats are written as the shortest decimal that reads back to the same float ("0.025", not
// "0.02500000037252903").
inline double ShortestFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

template <class T>
Json Write(const T& value);

template <class T>
void Read(const Json& j, T& value, JsonRead mode);

template <class T>
Json Write(const T& value) {
    if constexpr (IsRecord<T>::value) {
        Json j = Json::object();
        T::VisitFields(const_cast<T&>(value), [&j](const char* name, auto& field) { j[name] = Write(field); });
        return j;
    } else if constexpr (IsVector<T>::value) {
        Json j = Json::array();
        for (const auto& item : value) j.push_back(Write(item));
        return j;
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(ShortestFloat(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return Json(value);
    }
}

template <class T>
void Read(const Json& j, T& value, JsonRead mode) {
    if constexpr (IsRecord<T>::value) {
        if (!j.is_object()) throw FieldError("expected an object");
        T::VisitFields(value, [&j, mode](const char* name, auto& field) {
            const auto it = j.find(name);
            if (it == j.end()) {
                if (mode == JsonRead::Strict) throw FieldError(std::string(name) + ": missing member");
                return;
            }
            try {
                Read(*it, field, mode);
            } catch (const FieldError& e) {
                const std::string inner = e.what();
                throw FieldError(std::string(name) + (inner.starts_with("[") ? "" : inner.find(':') == std::string::npos ? ": " : ".") + inner);
            }
        });
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw FieldError("expected an array");
        T items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                Read(j[i], items[i], mode);
            } catch (const FieldError& e) {
                const std::string inner = e.what();
                throw FieldError("[" + std::to_string(i) + "]" + (inner.find(':') == std::string::npos ? ": " : ".") + inner);
            }
        }
        value = std::move(items);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw FieldError("expected true or false");
        value = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer()) throw FieldError("expected an integer");
        value = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) throw FieldError("expected an integer");
        if (j.is_number_unsigned() ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                                   : (j.get<std::int64_t>() < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                                      (j.get<std::int64_t>() > 0 && static_cast<std::uint64_t>(j.get<std::int64_t>()) >
                                                                        static_cast<std::uint64_t>(std::numeric_limits<T>::max()))))
            throw FieldError("integer out of range");
        value = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw FieldError("expected a number");
        // Converting a double beyond the target's range is undefined, so it is refused here.
        const double wide = j.get<double>();
        if (!std::isfinite(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max()))
            throw FieldError("number out of range");
        value = static_cast<T>(wide);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw FieldError("expected a text");
        value = j.get<std::string>();
    } else {
        try {
            j.get_to(value);
        } catch (const nlohmann::json::exception& e) {
            throw FieldError(e.what());
        }
    }
}

}  // namespace json_detail

// A value (record, list, number, text) as JSON.
template <class T>
Json ToJson(const T& value) {
    return json_detail::Write(value);
}

// Reads j into value; on failure returns the path of the bad member and the reason, and value is
// left partly read (callers read into a fresh object).
template <class T>
std::optional<std::string> FromJson(const Json& j, T& value, JsonRead mode = JsonRead::Lenient) {
    try {
        json_detail::Read(j, value, mode);
        return std::nullopt;
    } catch (const json_detail::FieldError& e) {
        return std::string(e.what());
    }
}

}  // namespace engine

#define ENGINE_RECORD_VISIT_FIELD(field) visit(#field, self.field);
// Declares the record's fields, in order. Put it inside the struct, after the fields.
#define ENGINE_RECORD(Type, ...)                                                     \
    template <class Self, class Visit>                                               \
    static void VisitFields(Self& self, Visit&& visit) {                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_RECORD_VISIT_FIELD, __VA_ARGS__)) \
    }
