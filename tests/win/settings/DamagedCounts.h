#pragma once
// Stored set counts that cannot be right for a tree of 30 timer sets or 3 alarm sets, as a hand,
// another tool or a damaged export leaves them; nothing: the count is gone.
#include "win/settings/ScratchRoot.h"

#include <windows.h>

#include <optional>

namespace lhtest {

struct DamagedCount {
    const char* What;
    std::optional<RawValue> Stored;
};

inline const DamagedCount DamagedCounts[] = {
    {"a text that is no number", RawValue::String(L"3O")},
    {"missing", std::nullopt},
    {"below 0", RawValue::Dword(DWORD(-10))},
    {"far beyond the sets", RawValue::Dword(100000)},
    {"one beyond the sets", RawValue::Dword(31)},
    {"of a type no number is read from", RawValue::Bytes(REG_BINARY, {3, 0, 0, 0})},
};

}  // namespace lhtest
