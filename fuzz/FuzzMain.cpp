// libFuzzer's entry points for the one target this executable is built for.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"
#include "engine/Log.h"

namespace {
const fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_target = fuzz::FindTarget(TUBELINE_FUZZ_TARGET);
    if (!g_target) {
        std::fprintf(stderr, "no fuzz target named %s\n", TUBELINE_FUZZ_TARGET);
        std::abort();
    }
    // Warnings about broken input are expected by the million; printing them would be the run.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A broken promise or an escaping exception ends the run as a crash, with the input kept.
    g_target->Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
