/*
 * Runs a host lookup on a detached thread, so that the caller waits on an event with limits of its
 * own. Each NameLookup holds shared State with an event and an address: the thread writes the
 * address and then signals, and Address reads it only once the event is set. Dotted addresses,
 * empty names and failures to start the thread end at once on the caller's thread.
 */
#include "platform/net/NameLookup.h"

#include "platform/net/Winsock.h"

#include <ws2tcpip.h>

#include <system_error>
#include <thread>

#include "platform/Replaceable.h"

namespace lh::net {
namespace {

Replaceable<NameResolver>& Resolvers() {
    static SystemNameResolver system;
    // Function-local statics: the system resolver exists before the seam that defaults to it.
    static Replaceable<NameResolver> seam(system);
    return seam;
}

}  // namespace

struct NameLookup::State {
    // Manual reset and created unsignalled, so once set it stays set for every later check.
    KernelHandle Done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Written by the lookup's thread before it signals Done, read only after.
    std::optional<in_addr> Address;
};

std::optional<in_addr> SystemNameResolver::Resolve(const std::wstring& Host) {
    if (!WinsockStarted()) return std::nullopt;
    ADDRINFOW hints{};
    hints.ai_family = AF_INET;
    ADDRINFOW* found = nullptr;
    std::optional<in_addr> address;
    // Only the first IPv4 result is kept.
    if (GetAddrInfoW(Host.c_str(), nullptr, &hints, &found) == 0 && found)
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    if (found) FreeAddrInfoW(found);
    return address;
}

NameResolver& CurrentNameResolver() { return Resolvers().Current(); }
NameResolver* SetNameResolver(NameResolver* Replacement) { return Resolvers().Install(Replacement); }

NameLookup::NameLookup(const std::wstring& Host) : state_(std::make_shared<State>()) {
    // Without an event there is nothing to wait on: Ended reports true and Address reports
    // nothing.
    if (!state_->Done) return;
    in_addr dotted{};
    if (Host.empty() || InetPtonW(AF_INET, Host.c_str(), &dotted) == 1) {
        if (!Host.empty()) state_->Address = dotted;
        SetEvent(state_->Done.Get());
        return;
    }
    try {
        // The thread holds its own reference to the state and a copy of Host; the resolver is
        // captured by reference.
        std::thread([state = state_, &resolver = CurrentNameResolver(), Host] {
            state->Address = resolver.Resolve(Host);
            SetEvent(state->Done.Get());
        }).detach();
    } catch (const std::system_error&) {
        SetEvent(state_->Done.Get());  // no thread: nothing found
    }
}

HANDLE NameLookup::Done() const { return state_->Done.Get(); }

// Without an event nothing was started.
bool NameLookup::Ended() const { return !state_->Done || WaitForSingleObject(state_->Done.Get(), 0) == WAIT_OBJECT_0; }

std::optional<in_addr> NameLookup::Address() const {
    // Nothing until the event is set, so the thread's write is never read while it may be in
    // progress.
    if (!state_->Done || !Ended()) return std::nullopt;
    return state_->Address;
}

}  // namespace lh::net
