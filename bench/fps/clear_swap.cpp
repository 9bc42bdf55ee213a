// The floor of the frame-rate measure: a window that only clears and swaps, timed as the game times
// its frames (see game/App/FrameTimer.h), so the game's figures can be given as a ratio to it.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Frames drawn before the clocks start, so that the cost of the first ones does not enter the
// figures.
constexpr int WarmUpFrames = 10;

// A steady clock does not jump when the system time is set. Its origin is arbitrary, so only the
// difference of two readings means something.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    // Text that is not a number reads as 0 and is raised to 1, so at least one frame is always
    // measured. With other arguments the count stays at 300.
    if (argc == 3 && std::string(argv[1]) == "--frames") frames = std::max(1, std::atoi(argv[2]));
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "clear_swap: no display (%s)\n", SDL_GetError());
        return 1;
    }
    // The attributes act on windows and contexts created afterwards, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("clear and swap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    // With no window the context stays null too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "clear_swap: no OpenGL 3.3 window (%s)\n", SDL_GetError());
        return 1;
    }
    // With a swap interval of 0 the swap does not wait for the display's refresh, which would
    // otherwise cap the measured rate.
    SDL_GL_SetSwapInterval(0);
    double startWall = 0.0;
    std::clock_t startCpu = 0;
    // Counting from 1, the default run draws 310 frames. The clocks start after the swap of frame
    // 10, so exactly frames 11 to 310 are timed.
    for (int frame = 1; frame <= WarmUpFrames + frames; ++frame) {
        SDL_Event event;
        // The queue is emptied each frame so that the window system sees a responsive program. The
        // events themselves are dropped, a close request included.
        while (SDL_PollEvent(&event)) {
        }
        // Red alternates between 0.2 and 0.3, so successive frames differ.
        const float shade = static_cast<float>(frame % 2) * 0.1f;
        glClearColor(0.2f + shade, 0.3f, 0.45f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (frame == 1) {
            std::printf("first-frame\n");
            // Output to a pipe is buffered; the flush lets a waiting reader see the line at the
            // moment of the first frame.
            std::fflush(stdout);
        }
        if (frame == WarmUpFrames) {
            startWall = WallSeconds();
            startCpu = std::clock();
        }
    }
    std::printf("frame-stats frames=%d seconds=%.6f cpu-seconds=%.6f\n", frames, WallSeconds() - startWall,
                static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
