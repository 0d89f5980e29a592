#include "platform/ui/Cursors.h"

#include <map>

namespace lh::ui {

namespace {

struct StandardCursor {
    TCursor index;
    const wchar_t* id;
};

const StandardCursor StandardCursors[] = {
    {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},   {crIBeam, IDC_IBEAM},         {crSizeNESW, IDC_SIZENESW},
    {crSizeNS, IDC_SIZENS},     {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE},   {crUpArrow, IDC_UPARROW},
    {crHourGlass, IDC_WAIT},    {crNo, IDC_NO},         {crAppStart, IDC_APPSTARTING}, {crHelp, IDC_HELP},
    {crHandPoint, IDC_HAND},    {crSizeAll, IDC_SIZEALL},
};

std::map<TCursor, HCURSOR>& Table() {
    static std::map<TCursor, HCURSOR> table{{crNone, nullptr}};
    return table;
}

}  // namespace

HCURSOR Cursors::Get(TCursor index) {
    auto& table = Table();
    if (index == crDefault) index = crArrow;
    if (auto it = table.find(index); it != table.end()) return it->second;
    // A standard cursor is loaded when first asked for: each load is a trip to the window
    // server under Wine, and most are never shown.
    for (const auto& c : StandardCursors)
        if (c.index == index) return table[index] = LoadCursorW(nullptr, c.id);
    return Get(crArrow);
}

void Cursors::Set(TCursor index, HCURSOR cursor) { Table()[index] = cursor; }

void InstallCursor(TCursor index, const wchar_t* resourceName, const wchar_t* fallback) {
    // Cursors loaded by LoadCursor are shared: never destroyed.
    HCURSOR cursor = LoadCursorW(GetModuleHandleW(nullptr), resourceName);
    if (!cursor) cursor = LoadCursorW(nullptr, fallback);
    Cursors::Set(index, cursor);
}

void InstallHandCursor() { InstallCursor(HandCursorIndex, HandCursorResource, IDC_HAND); }

}  // namespace lh::ui
