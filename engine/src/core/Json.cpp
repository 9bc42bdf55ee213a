// Parsing JSON text without exceptions leaking to callers, within a nesting limit, naming the member at fault.
#include "engine/Json.h"

#include <vector>

namespace engine {
namespace {

// A member name that reads unquoted in a path: letters, digits and a few marks, nothing that could
// break the line or be taken for the path's own "." and "[".
bool Plain(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '-' && c != '/' && c != '~') return false;
    }
    return true;
}

// Builds the document as the parser reports it, keeping the path to the value being read so that
// a number out of range or nesting too deep can be named ("Tasks[0].Reward: ...").
class LimitedBuilder {
public:
    explicit LimitedBuilder(Json& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(Json::string_t& name) {
        _keys.back() = name;
        _member = &(*_stack.back())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string& token, const Exception& ex) {
        if (ex.id == 406) {
            _error = Path() + "number " + token + " is out of range";
        } else {
            std::string reason = ex.what();
            const auto at = reason.find("parse error at ");
            if (at != std::string::npos) reason.erase(0, at + 15);
            _error = "not JSON (" + reason + ")";
        }
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    template <class Value>
    Json* Place(Value&& value) {
        if (_stack.empty()) {
            _root = Json(std::forward<Value>(value));
            return &_root;
        }
        Json& top = *_stack.back();
        if (top.is_array()) {
            top.emplace_back(std::forward<Value>(value));
            return &top.back();
        }
        *_member = Json(std::forward<Value>(value));
        return _member;
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Json::value_t type) {
        if (_stack.size() >= MaxJsonDepth) {
            _error = Path() + "nested deeper than " + std::to_string(MaxJsonDepth) + " levels";
            return false;
        }
        Json* opened = Place(type);
        _stack.push_back(opened);
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        _stack.pop_back();
        _keys.pop_back();
        return true;
    }
    // "A.B[2]: ", the members leading to the value being read, or nothing at the top. An open
    // container is the last item of its parent; the value being read comes after the last item.
    std::string Path() const {
        constexpr std::size_t shownLevels = 8;  // a path into deep nesting would fill the line
        std::string path;
        for (std::size_t i = 0; i < _stack.size(); ++i) {
            if (i == shownLevels) {
                path += "...";
                break;
            }
            if (_stack[i]->is_array()) {
                const std::size_t size = _stack[i]->size();
                path += "[" + std::to_string(i + 1 < _stack.size() ? size - 1 : size) + "]";
            } else {
                if (!path.empty()) path += ".";
                path += Plain(_keys[i]) ? _keys[i] : QuotedText(_keys[i]);
            }
        }
        return path.empty() ? path : path + ": ";
    }

    Json& _root;
    std::vector<Json*> _stack;
    std::vector<std::string> _keys;  // the current member's name at each open object
    Json* _member = nullptr;
    std::string _error;
};

}  // namespace

std::string QuotedText(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    Json root;
    LimitedBuilder builder(root);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The parser reports through the builder; anything else (memory) is still no document.
        if (error) *error = std::string("not JSON (") + e.what() + ")";
        return std::nullopt;
    }
    if (!parsed) {
        if (error) *error = builder.Error();
        return std::nullopt;
    }
    return root;
}

}  // namespace engine
