// The advert kinds of the advert SDK, as bit codes so that a set of kinds is one mask.
#pragma once

#include <string_view>

enum class AdKind : int {
    None = 0,
    Interstitial = 1 << 0,
    RewardedVideo = 1 << 1,
    Banner = 1 << 2,
    Mrec = 1 << 3,  // medium rectangle; the game never uses it
};

using AdKinds = int;  // a mask of AdKind codes

constexpr AdKinds operator|(AdKind a, AdKind b) { return static_cast<int>(a) | static_cast<int>(b); }
constexpr bool HasKind(AdKinds kinds, AdKind kind) { return (kinds & static_cast<int>(kind)) != 0; }

// True for exactly one of the codes above (None and combinations are no kind).
constexpr bool IsAdKind(AdKind kind) {
    return kind == AdKind::Interstitial || kind == AdKind::RewardedVideo || kind == AdKind::Banner ||
           kind == AdKind::Mrec;
}

constexpr std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::None: return "None";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::RewardedVideo: return "RewardedVideo";
        case AdKind::Banner: return "Banner";
        case AdKind::Mrec: return "Mrec";
    }
    return "?";
}
