// Loaded into a program with LD_PRELOAD, prints to standard error how long after $LAUNCHED_AT (seconds since the
// epoch, as `date +%s.%N` gives them) the program first showed a frame, then lets the program go on as before.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool hasShown = false;
    swap(window);
    if (!hasShown) {
        hasShown = true;
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        const char* launchedAt = std::getenv("LAUNCHED_AT");
        std::fprintf(stderr, "first frame after %.3f s\n", launchedAt ? now - std::atof(launchedAt) : now);
    }
}
