#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Await the result of one of the functions below, in a statement of its own.
struct Wait {
    enum class For { NextFrame, GameTime, RealTime, EndOfFrame };

    For what = For::NextFrame;
    double until = 0;        ///< a time of the clock that `what` names
    std::int64_t frame = 0;  ///< the frame in which the wait began
};

Wait NextFrame();
/// On a later frame, once that much game time has passed.
Wait Seconds(float seconds);
/// The same, whatever the time scale.
Wait RealSeconds(float seconds);
/// After the cameras and the GUI have drawn this frame.
Wait EndOfFrame();

/// Work that spans frames: a coroutine that `Component::Start` runs, or that another routine awaits.
///
///     Routine Blink(int times) {
///         while (times-- > 0) {
///             Toggle();
///             co_await Seconds(0.5F);
///         }
///     }
///
/// Take parameters by value, and never make a routine of a lambda that captures: both would dangle after a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait awaited) {
            wait = awaited;
            return {};
        }

        /// Awaiting a routine runs it to its end; what it throws is thrown in the one that waits.
        auto await_transform(Routine& awaited) {
            struct Awaiter : std::suspend_always {
                Routine* inner;
                void await_resume() const { inner->RethrowError(); }
            };
            inner = &awaited;
            return Awaiter{{}, inner};
        }

        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    /// Runs until the routine or one that it awaits must wait, and answers for what; null when it has ended, or when
    /// `stopped` turned true meanwhile.
    const Wait* Resume(const bool& stopped);
    void RethrowError() const;

    Handle handle_;
};

}  // namespace engine
