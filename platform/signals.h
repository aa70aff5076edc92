// The signals by which a user or the system ends a program.
#pragma once

#include <array>
#include <csignal>

namespace platform {

inline constexpr std::array ending_signals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

/// An ending signal that arrives while this object lives takes effect when it goes.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : ending_signals) {
            sigaddset(&held, signal);
        }
        ::sigprocmask(SIG_BLOCK, &held, &former_);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &former_, nullptr); }

private:
    sigset_t former_{};
};

}  // namespace platform
