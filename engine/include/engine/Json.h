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

// Deepest nesting of objects and arrays a document may have; our files need fewer than ten levels,
// and refusing deeper ones keeps everything that walks a document (copying, writing) off the stack's end.
constexpr std::size_t MaxJsonDepth = 256;

// Parses text; nullopt when it is not JSON, holds a number beyond a double's range, or nests deeper
// than MaxJsonDepth. *error then holds one line: "not JSON (line 1, column 5: ...)", or the member
// at fault and why ("Items[2].Ratio: number 1e400 is out of range").
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// text as a JSON string literal ("\"a\\nb\""), for naming outside text in a one-line message:
// control characters are escaped and bytes that are not UTF-8 replaced.
std::string QuotedText(std::string_view text);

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

// The float a JSON number stands for, rounded to nearest as a float literal is; nullopt beyond the
// float range. Doubles just above the largest float still round to it (the text "3.4028235e38").
inline std::optional<float> FloatOf(double wide) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double roundsToInfinity = 0x1.ffffffp+127;  // halfway between the largest float and 2^128
    if (!std::isfinite(wide) || std::fabs(wide) >= roundsToInfinity) return std::nullopt;
    // Converting a double beyond the float range is undefined, so the ends are held by hand.
    if (wide > largest) return std::numeric_limits<float>::max();
    if (wide < -largest) return -std::numeric_limits<float>::max();
    return static_cast<float>(wide);
}

// Floats are written as the shortest decimal that reads back to the same float ("0.025", not
// "0.02500000037252903"); where that decimal, read as a double first, would not come back to the
// very same float, the float's exact value is written instead.
inline double ShortestFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    const double shortest = std::strtod(buffer, nullptr);
    const std::optional<float> back = FloatOf(shortest);
    return back && std::signbit(*back) == std::signbit(value) && *back == value ? shortest : static_cast<double>(value);
}

// The integer j holds, when it fits T; the JSON value may be signed or unsigned.
template <class T>
std::optional<T> IntegerOf(const Json& j) {
    if (j.is_number_unsigned()) {
        const std::uint64_t value = j.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(value);
    }
    const std::int64_t value = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return std::nullopt;
    } else {
        if (value < 0) return std::nullopt;
    }
    if (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(value);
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
        const auto number = IntegerOf<std::underlying_type_t<T>>(j);
        if (!number) throw FieldError("integer out of range");
        value = static_cast<T>(*number);
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) throw FieldError("expected an integer");
        const auto number = IntegerOf<T>(j);
        if (!number) throw FieldError("integer out of range");
        value = *number;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!j.is_number()) throw FieldError("expected a number");
        const auto number = FloatOf(j.get<double>());
        if (!number) throw FieldError("number out of range");
        value = *number;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) throw FieldError("expected a number");
        const double wide = j.get<double>();
        if (!std::isfinite(wide)) throw FieldError("number out of range");
        value = wide;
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
