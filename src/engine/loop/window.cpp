/*
 * Opens the desktop window with its OpenGL ES 2 context and connects it to the rest of the engine.
 * Each call of HandleEvents drains SDL's queue: window events change the pause, focus, size and
 * repaint state, and the others go on to Input. Present then draws, and swaps the buffers if there
 * was something new. The two share a count of quiet frames, which events reset and which lets a
 * still window skip work. A press that SDL withholds after the window was hidden is fed in from
 * here.
 */
#include "engine/loop/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/base/steps.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "engine/loop/application_state.h"
#include "engine/loop/window_input.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 100;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.93f;
// Finding out that nothing has changed is most of the work of a still screen, so after a quiet second only every few
// frames do it. Any event ends that at once.
constexpr uint64_t kFramesUntilRest = 60, kFramesBetweenLooksAtRest = 5;

Window* current = nullptr;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL keeps one message for its latest error, so this has to be called before another SDL call can
// replace it.
std::runtime_error Failure(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Vec2 StartSize(const EngineOptions& options) {
    const Vec2 wanted(options.width, options.height);
    SDL_Rect usable;
    // Without the bounds of the first display there is nothing to fit to, and the wanted size
    // stands.
    if (!options.shrinksToFit || SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / wanted;
    // One factor for both sides keeps the shape, and the 1 prevents enlarging. 450x800 on a usable
    // 1920x780 has room for factors of about 3.97 and 0.907, so it opens at 408x725.
    return glm::round(wanted * std::min({1.f, room.x, room.y}));
}

SDL_Window* Open(const EngineOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2 size = StartSize(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) throw Failure("Cannot open a window");
    return window;
}

void SetIcon(SDL_Window* window) {
    const auto png = Resources::Read("icon.png");
    auto icon = png ? Image::DecodePng(*png) : std::nullopt;
    if (!icon) return;
    // The surface borrows the image's pixels, so `icon` has to outlive it. SDL keeps a copy of its
    // own for the window, which is why both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Bytes().data(), icon->Width(), icon->Height(), 32,
                                                              icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (!IsSet("SDL_VIDEODRIVER"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn SIGINT and SIGTERM into quit events instead of leaving them to the
    // process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front counts as a press in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("There is no display to open the window on");
}

Window::Video::~Video() { SDL_Quit(); }

// The members are built in the order of their declaration: video first, as a window needs it, then
// the window, then its context. They go in reverse, so SDL_Quit comes last, also when the
// constructor throws halfway.
Window::Window(const EngineOptions& options)
    : window(Open(options), SDL_DestroyWindow), context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) throw Failure("The display cannot draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    SetIcon(window.get());
    ReportSize();
    // Set last, so that a constructor that throws leaves no pointer to a dead window.
    current = this;
}

Window::~Window() { current = nullptr; }

Window* Window::Current() { return current; }

void Window::HandleEvents() {
    // Comes before the queue is drained, so that a press found here reaches Input ahead of a
    // release that is still waiting there.
    if (swallowedPress.IsAwaited() && !isMinimised) LookForSwallowedPress();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        quietFrames = 0;
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Application::Quit();
    if (event.type == SDL_WINDOWEVENT) return Handle(event.window);
    const bool isLeftRelease = event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT;
    // The whole press went by unseen. Its start is fed in here, at the place of the release, and
    // FeedInput then passes on the end, so Input gets a full click.
    if (isLeftRelease && swallowedPress.TakeRelease()) {
        MoveTo(event.button.x, event.button.y);
        Input::Feed::Button(MouseButton::Left, true);
    }
    FeedInput(event);
}

// Asks the display itself, as SDL's own idea of the button is what went wrong.
void Window::LookForSwallowedPress() {
    const bool isHeld = SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    int x, y;
    SDL_GetMouseState(&x, &y);
    // TakePress has to hear of a button that is up as well, since that is how it learns that the
    // old press is over; so it is called before anything is decided.
    if (!swallowedPress.TakePress(isHeld && SDL_GetMouseFocus() == window.get())) return;
    quietFrames = 0;
    MoveTo(x, y);
    Input::Feed::Button(MouseButton::Left, true);
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return ReportFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return ReportFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        // A minimised window can come back straight to its maximised state, so this ends the pause
        // as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: needsRepaint = true;
    }
}

void Window::SetMinimised(bool minimised) {
    // A repeated event changes nothing and stops here, so each pause is reported once and ended
    // once.
    if (std::exchange(isMinimised, minimised) == minimised) return;
    // The end of a press that is under way would never reach the window.
    if (minimised) Input::Feed::Button(MouseButton::Left, false);
    if (minimised) swallowedPress.NoteHidden(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK);
    needsRepaint = true;
    Application::ReportPause(minimised);
}

void Window::ReportSize() const {
    int width, height;
    SDL_GetWindowSize(window.get(), &width, &height);
    ReportDisplaySize(width, height);
}

void Window::Present() {
    // Frames 61 to 64 without an event or a new picture return here, frame 65 looks for changes,
    // then 70, and so on.
    if (++quietFrames > kFramesUntilRest && quietFrames % kFramesBetweenLooksAtRest != 0) return;
    // The request is cleared as it is handed over, so one event forces no more than one repaint.
    if (!DrawIfChanged(std::exchange(needsRepaint, false))) return;
    quietFrames = 0;
    SDL_GL_SwapWindow(window.get());
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(window.get(), width, height); }

void Window::OpenUrl(const std::string& url) const {
    // The desktop's opener would take anything without a scheme for a file or for one of its options.
    if (!std::isalpha(static_cast<unsigned char>(url[0])) || url.find(':') == url.npos)
        return Console::Warning("Only links can be opened");
    if (SDL_OpenURL(url.c_str()) != 0) Console::Warning(Failure("Cannot open the link").what());
}

std::string Window::ClipboardText() const {
    // SDL allocates the text, so SDL_free has to release it, which the pointer does after the copy
    // is made.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) const { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
