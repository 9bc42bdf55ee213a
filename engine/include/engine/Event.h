// Multicast events: handlers added by an owner (and a method) can be removed again by the same pair.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same handlers, and its own list from then on.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Adds owner->method; adding the same pair twice calls it twice, as a multicast list does.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Push({owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    // Removes the last entry added for owner->method, if any.
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        if (!_state) return;
        auto& handlers = _state->Handlers;
        const MethodKey key = KeyOf(method);
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->method == key) {
                handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    // A free handler (a lambda) kept under an owner key; RemoveAll(owner) takes it out again.
    void Add(const void* owner, Handler handler) { Push({owner, MethodKey{}, std::move(handler)}); }
    void RemoveAll(const void* owner) {
        if (_state) std::erase_if(_state->Handlers, [owner](const auto& e) { return e->owner == owner; });
    }
    // The assignment form: replaces every handler with this one (or with none).
    void Set(Handler handler) {
        Clear();
        if (handler) Push({nullptr, MethodKey{}, std::move(handler)});
    }
    void Clear() {
        if (_state) _state->Handlers.clear();
    }

    bool Empty() const { return !_state || _state->Handlers.empty(); }
    std::size_t Count() const { return _state ? _state->Handlers.size() : 0; }

    // Calls every handler in the order added. Handlers may add or remove handlers meanwhile (the call goes to
    // those there when it began), invoke the event again, or destroy it. The frame loop invokes events every
    // frame, so the usual call reuses one list and allocates nothing.
    void Invoke(Args... args) const {
        if (Empty()) return;
        const std::shared_ptr<State> state = _state;  // lives on if a handler destroys the event
        if (state->Calling) {
            const std::vector<std::shared_ptr<const Entry>> snapshot = state->Handlers;
            for (const auto& e : snapshot) e->call(args...);
            return;
        }
        struct Calling {
            State& state;
            explicit Calling(State& s) : state(s) {
                state.Calling = true;
                state.Snapshot.assign(state.Handlers.begin(), state.Handlers.end());
            }
            ~Calling() {
                state.Snapshot.clear();
                state.Calling = false;
            }
        } calling(*state);
        for (const auto& e : state->Snapshot) e->call(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* owner;
        MethodKey method;
        Handler call;
    };
    struct State {
        std::vector<std::shared_ptr<const Entry>> Handlers;
        std::vector<std::shared_ptr<const Entry>> Snapshot;  // the handlers of the call under way
        bool Calling = false;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    void Push(Entry entry) {
        if (!_state) _state = std::make_shared<State>();
        _state->Handlers.push_back(std::make_shared<const Entry>(std::move(entry)));
    }
    void CopyFrom(const Event& other) {
        _state.reset();
        if (other._state && !other._state->Handlers.empty()) {
            _state = std::make_shared<State>();
            _state->Handlers = other._state->Handlers;
        }
    }

    std::shared_ptr<State> _state;  // made with the first handler
};

}  // namespace engine
