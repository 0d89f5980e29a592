#pragma once
// A name resolver for tests: it takes its time and then finds 127.0.0.1 (or nothing), whatever
// name it is asked, and keeps when the lookups ran. It installs itself for its lifetime; at its
// end it cuts short the lookups still under way and waits for them.
#include <winsock2.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handles.h"
#include "platform/net/NameLookup.h"

namespace lhtest {

inline in_addr LoopbackAddress() {
    in_addr address{};
    address.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

class SlowResolver : public lh::net::NameResolver {
public:
    struct Lookup {
        std::wstring Host;
        ULONGLONG Started = 0, Ended = 0;  // GetTickCount64
    };

    explicit SlowResolver(unsigned DelayMs, std::optional<in_addr> Found = LoopbackAddress())
        : delayMs_(DelayMs), found_(Found), previous_(lh::net::SetNameResolver(this)) {}
    ~SlowResolver() override {
        lh::net::SetNameResolver(previous_);
        EndLookups();
        while (running_ > 0) Sleep(1);
    }
    SlowResolver(const SlowResolver&) = delete;
    SlowResolver& operator=(const SlowResolver&) = delete;

    std::optional<in_addr> Resolve(const std::wstring& Host) override {
        ++running_;
        const ULONGLONG started = GetTickCount64();
        WaitForSingleObject(ending_.Get(), delayMs_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lookups_.push_back({Host, started, GetTickCount64()});
        }
        --running_;
        return found_;
    }

    // Whether a lookup is under way.
    bool Running() const { return running_ > 0; }
    // Ends the lookups under way now, and makes later ones end at once.
    void EndLookups() { SetEvent(ending_.Get()); }

    // The lookups that have ended.
    std::vector<Lookup> Lookups() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lookups_;
    }

private:
    unsigned delayMs_;
    std::optional<in_addr> found_;
    lh::net::NameResolver* previous_;
    lh::KernelHandle ending_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::atomic<int> running_{0};
    mutable std::mutex mutex_;
    std::vector<Lookup> lookups_;
};

}  // namespace lhtest
