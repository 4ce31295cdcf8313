/*
 * Opens the SDL window and its OpenGL ES context, and ties them to the frame loop. In the input
 * stage, SDL's events are translated and posted to Input, Screen and Application; in the present
 * stage, the finished screen picture is copied to the window and swapped. Headless, there is still
 * a context, but only the quit event counts and nothing is shown. Display::Open creates the one
 * Window, which lives until the shutdown stage.
 */
#include "engine/graphics/display/Display.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/frame/Application.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/values/Format.h"
#include "engine/graphics/gpu/CameraPass.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/Painter.h"

namespace engine {
namespace {

[[noreturn]] void FailToOpen(std::string_view what) {
    // SDL keeps only its latest error, so this has to run before another SDL call can replace it.
    throw std::runtime_error(Format("{0} ({1})", what, SDL_GetError()));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LEFT: return Key::Left;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_AC_BACK: return Key::Escape;
        // SDL gives character keys their ASCII code, up to 127 for delete, and Key is built
        // straight from that number. Codes above that, such as the function keys, have no match
        // here and are dropped.
        default: return code > 0 && code <= SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
    }
}

/// The middle of the pixel that the window counts from its top.
Vector2 FromWindow(int x, int y) {
    // In a window 720 high, row 0 becomes 719.5 and row 719 becomes 0.5, since Screen counts from
    // the bottom.
    return Vector2(x, Screen::Height() - 1 - y) + 0.5F;
}

void PostButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right as 1, 2 and 3; the side buttons come after them and are
    // ignored.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The move goes first, so that the press or release is taken at its own position and not at
    // that of an earlier motion event.
    Input::Post(MouseMoveEvent{FromWindow(event.x, event.y)});
    Input::Post(MouseButtonEvent{button, event.state == SDL_PRESSED});
}

void PostFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fingers as fractions of the window, from the top: a y of 0.25 on a screen 720 high
    // becomes 540.
    const Vector2 position = Vector2(event.x, 1 - event.y) * Screen::Size();
    Input::Post(TouchEvent{static_cast<int>(event.fingerId), event.type != SDL_FINGERUP, position});
}

void PostKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // A held key makes SDL repeat the press; only the first one is passed on.
    if (key && event.repeat == 0) Input::Post(KeyEvent{*key, event.state == SDL_PRESSED});
}

void TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The screen picture takes this size, so it is held to the largest side an image may
            // have, even if the window is larger.
            Screen::SetSize(std::min(event.data1, Image::kMaxSide), std::min(event.data2, Image::kMaxSide));
            break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back either restored or maximized, so both end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
        default: break;
    }
}

void TakeEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: TakeWindowEvent(event.window); break;
        case SDL_MOUSEMOTION: Input::Post(MouseMoveEvent{FromWindow(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: PostButton(event.button); break;
        case SDL_MOUSEWHEEL: Input::Post(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: PostFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        case SDL_TEXTINPUT: Input::Post(TextEvent{event.text.text}); break;
        default: break;
    }
}

/// Keeps the video subsystem started.
class VideoDriver {
public:
    explicit VideoDriver(bool headless) {
        // Left to itself, the library takes the driver that shows nothing where there is no screen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // A plain hint gives way to an environment variable of the same name; the override does
        // not, so headless holds whatever the environment says.
        if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // `Input` does that itself
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        // A constructor that throws has no destructor run, so the subsystem is not stopped without
        // having been started.
        FailToOpen(headless ? "no video driver can be had" : "there is no screen to open a window on; try --headless");
    }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
    ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class Window {
public:
    explicit Window(const Display::Options& options) : headless_(options.headless), driver_(options.headless) {
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // The window only receives a finished picture, so its own buffer needs no depth.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
        // Without a window no context is tried, so this one check covers both failures, and SDL's
        // error still tells which it was.
        if (!context_) FailToOpen("no graphics driver for OpenGL ES 3.0 can be had");
        SDL_GL_SetSwapInterval(0);  // the frame loop keeps the pace
        Gpu::SetOpen(true);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // This body runs before the members are destroyed, so the context still exists while the Gpu
    // is closed.
    ~Window() { Gpu::SetOpen(false); }

private:
    void TakeEvents() const {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) Application::Quit();
            // Headless, the queue is still emptied, but input and window events are dropped.
            if (!headless_) TakeEvent(event);
        }
    }

    void Present() const {
        if (headless_) return Gpu::Flush();
        Screen::MaySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        int width = 0;
        int height = 0;
        // The size in pixels can differ from that of Screen, on dense displays or where the size
        // was limited, so the copy is told the real one.
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
        Painter::ScreenTarget().CopyToWindow(width, height);
        SDL_GL_SwapWindow(window_.get());
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // callbacks go before what they use, then the context, the window and finally the video
    // driver. The same holds when the constructor throws halfway.
    bool headless_;
    VideoDriver driver_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
    Connection listening_ = FrameLoop::At(Stage::Input, [this] { TakeEvents(); });
    Connection presenting_ = FrameLoop::At(Stage::Present, [this] { Present(); });
};

}  // namespace

void Display::Open(const Options& options) {
    static std::unique_ptr<Window> window;
    // What is on the device belongs to its first context, so there can be no second.
    static bool wasOpened = false;
    if (wasOpened) throw std::logic_error("the display can be opened only once");

    Image::CheckSize(options.width, options.height);
    window = std::make_unique<Window>(options);
    // Set only once the window exists, so a failed attempt can be repeated. It stays set after
    // shutdown.
    wasOpened = true;
    Screen::SetSize(options.width, options.height);
    CameraPass::JoinFrameLoop();
    // Destroys the window while the engine is still shutting down in order, and not among the
    // static objects at exit. The connection is detached because nothing here keeps it.
    FrameLoop::At(Stage::Shutdown, [] { window.reset(); }).Detach();
}

bool Display::IsOpen() {
    return Gpu::IsOpen();
}

Image Display::Capture() {
    if (!IsOpen()) throw std::logic_error("the display is not open");
    Image picture = Painter::ScreenTarget().Read();
    for (int y = 0; y < picture.Height(); ++y) {
        // Blending can leave other alpha values in the picture, which would make a saved capture
        // partly transparent.
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a = 255;
    }
    return picture;
}

}  // namespace engine
