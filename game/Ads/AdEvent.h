// A multicast event without arguments that threads may raise while the main thread changes it.
#pragma once

#include <cstddef>
#include <mutex>

#include "engine/Event.h"

// Raising holds the lock, so once Remove returns no handler of that owner is still running on
// another thread, and its object may go away. Handlers must be quick (they set flags).
class AdEvent {
public:
    template <class T>
    void Add(T* owner, void (T::*method)()) {
        std::lock_guard lock(_mutex);
        _event.Add(owner, method);
    }
    template <class T>
    void Remove(T* owner, void (T::*method)()) {
        std::lock_guard lock(_mutex);
        _event.Remove(owner, method);
    }
    void Invoke() const {
        std::lock_guard lock(_mutex);
        _event.Invoke();
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _event.Count();
    }

private:
    mutable std::recursive_mutex _mutex;  // a handler may add or remove on its own thread
    engine::Event<> _event;
};
