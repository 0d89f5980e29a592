#pragma once
// The screen's cursor table: standard cursors at negative indexes, program cursors at positive ones.
#include <windows.h>

#include <cstdint>

namespace lh::ui {

using TCursor = std::int16_t;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

// The hand that every clickable label or image shows: the program's "CS_POINT".
inline constexpr TCursor HandCursorIndex = 9;
inline constexpr const wchar_t* HandCursorResource = L"CS_POINT";

class Cursors {
public:
    // The cursor at index; the arrow for crDefault and for an index nobody installed.
    static HCURSOR Get(TCursor index);
    static void Set(TCursor index, HCURSOR cursor);
};

// Installs the cursor resource of the running program at index; the system cursor fallback when
// the program file has no such resource.
void InstallCursor(TCursor index, const wchar_t* resourceName, const wchar_t* fallback);
// Cursor 9 := "CS_POINT" of the running program (the system hand when it is missing).
void InstallHandCursor();

}  // namespace lh::ui
