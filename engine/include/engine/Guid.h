// Random GUID texts ("3f2a9c1e-07b4-4d6a-9e21-5c8f0a7b3d42"), for ids that must be unique.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Guid {
public:
    // A version-4 GUID in lower-case 8-4-4-4-12 hex. Any thread may call it.
    static std::string NewText();
    // Fixes the sequence (the app does it for --seed); the game's random draws are not affected.
    static void Seed(std::uint64_t seed);
};

}  // namespace engine
