// A window that clears and swaps every frame at the game's pace, and does nothing else: the floor beneath which no
// figure of the game's own CPU use can go on the same display. `quorvel_bare_window [seconds]`; 0 draws one frame and
// ends, the floor beneath the time to the game's first frame.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const Uint32 seconds = argc > 1 ? static_cast<Uint32>(std::atoi(argv[1])) : 30;
  // The context comes as the game's does: through GLX where it offers OpenGL ES 2, and through EGL otherwise.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  SDL_GL_SetSwapInterval(1);
  constexpr Uint32 kFrameMilliseconds = 1000 / 60;
  const Uint32 end = SDL_GetTicks() + seconds * 1000;
  for (bool open = true, first = true; open && (first || SDL_GetTicks() < end); first = false) {
    const Uint32 start = SDL_GetTicks();
    for (SDL_Event event; SDL_PollEvent(&event);) open &= event.type != SDL_QUIT;
    glClearColor(0.08f, 0.29f, 0.24f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const Uint32 spent = SDL_GetTicks() - start;
    if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
