// Multicast events: handlers added by an owner (and a method) can be removed again by the same pair.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds owner->method; adding the same pair twice calls it twice, as a multicast list does.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        _handlers.push_back({owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    // Removes the last entry added for owner->method, if any.
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->owner == owner && it->method == key) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    // A free handler (a lambda) kept under an owner key; RemoveAll(owner) takes it out again.
    void Add(const void* owner, Handler handler) { _handlers.push_back({owner, MethodKey{}, std::move(handler)}); }
    void RemoveAll(const void* owner) {
        std::erase_if(_handlers, [owner](const Entry& e) { return e.owner == owner; });
    }
    // The assignment form: replaces every handler with this one (or with none).
    void Set(Handler handler) {
        _handlers.clear();
        if (handler) _handlers.push_back({nullptr, MethodKey{}, std::move(handler)});
    }
    void Clear() { _handlers.clear(); }

    bool Empty() const { return _handlers.empty(); }
    std::size_t Count() const { return _handlers.size(); }

    // Calls every handler in the order added; handlers may add or remove handlers meanwhile.
    void Invoke(Args... args) const {
        if (_handlers.empty()) return;
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& e : snapshot) e.call(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* owner;
        MethodKey method;
        Handler call;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::vector<Entry> _handlers;
};

}  // namespace engine
