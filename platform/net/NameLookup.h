#pragma once
// Looking a host's name up without blocking the caller: the HTTP client and SNTP both wait on a
// window's thread, and the system's resolver may take many seconds when a name server does not
// answer. A lookup runs on a thread of its own; the caller waits for its event as suits it, for
// as long as it likes, and may give up on it. The resolver is a seam, so that tests choose how
// long it takes and what it finds.
#include <winsock2.h>

#include <memory>
#include <optional>
#include <string>

namespace lh::net {

class NameResolver {
public:
    virtual ~NameResolver() = default;
    // The host's first IPv4 address, or nothing. Called on a lookup's own thread, and may block.
    virtual std::optional<in_addr> Resolve(const std::wstring& Host) = 0;
};

// GetAddrInfoW.
class SystemNameResolver final : public NameResolver {
public:
    std::optional<in_addr> Resolve(const std::wstring& Host) override;
};

// The resolver new lookups use: the system's unless a test installed another (nullptr: the
// system's again). Returns the one it replaces. A replacement must outlive the lookups it was
// given, also those their callers gave up on.
NameResolver& CurrentNameResolver();
NameResolver* SetNameResolver(NameResolver* Replacement);

// One lookup, started when it is made. A dotted IPv4 address is taken as it is, and an empty
// name finds nothing, both at once and without a thread.
class NameLookup {
public:
    explicit NameLookup(const std::wstring& Host);
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

    // Signalled once the lookup has ended.
    HANDLE Done() const;
    bool Ended() const;
    // What it found: nothing while it runs, or when the name did not resolve.
    std::optional<in_addr> Address() const;

private:
    struct State;
    // Shared with the lookup's thread, which may end after its caller gave up waiting.
    std::shared_ptr<State> state_;
};

}  // namespace lh::net
