#pragma once
// The window-colour files on the Windows side: their listing in the program's folder, their text,
// and the head colour of the tables. The clock window's colour menus and the applying of a file
// are TfrmMain's (Skins.cpp).
#include <windows.h>

#include <string>
#include <vector>

#include "clock/ui/models/SkinFile.h"
#include "platform/ui/Color.h"

namespace lh {

// The colour of the table heads from "Bace" A and "Item" B, both taken as the device Dc shows
// them (system colours resolved first).
ui::TColor BlendColor(HDC Dc, ui::TColor A, ui::TColor B);

// The names of the entries matching "*.skn" in Folder (given with its trailing backslash), of
// any attributes, in the order the listing returns them.
std::vector<std::wstring> ListSkinFiles(const std::wstring& Folder);

// A colour file's text in UTF-8, as the data files are read (ReadDataFileText); empty when it
// cannot be read.
std::string ReadSkinText(const std::wstring& Path);

}  // namespace lh
