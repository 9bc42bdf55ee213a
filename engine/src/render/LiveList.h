// Live components of one type in the order they went live, for picking the main camera, light or shot.
#pragma once

#include <algorithm>
#include <vector>

namespace engine::detail {

template <class T>
std::vector<T*>& LiveList() {
    static std::vector<T*> list;  // the frame loop runs on the main thread only
    return list;
}

template <class T>
void SetLive(T* component, bool live) {
    auto& list = LiveList<T>();
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
    if (live) list.push_back(component);
}

}  // namespace engine::detail
