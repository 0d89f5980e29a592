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
    static std::map<TCursor, HCURSOR> table = [] {
        std::map<TCursor, HCURSOR> t;
        for (const auto& c : StandardCursors) t[c.index] = LoadCursorW(nullptr, c.id);
        t[crNone] = nullptr;
        return t;
    }();
    return table;
}

}  // namespace

HCURSOR Cursors::Get(TCursor index) {
    auto& table = Table();
    auto it = table.find(index);
    if (it == table.end() || index == crDefault) return table[crArrow];
    return it->second;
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
