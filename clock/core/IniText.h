#pragma once
// Looking up a value in the text of an INI file, as the Windows profile functions read it, for
// the data files beside the program. The text is UTF-8: the caller converts the file from its
// code page first, one line at a time (DecodeDataFileText), so that no byte of a multi-byte
// character is taken for a bracket or an equals sign and no line takes the next with it.
#include <optional>
#include <string>
#include <string_view>

namespace lh {

// The value of Key in Section, or nothing when either is missing. Section and key names are
// compared without regard to the case of ASCII letters; blanks around names and values are
// dropped, and so is one pair of matching quotes (single or double) around a value. The first
// occurrence counts, in file order, also across repeated sections of the same name.
std::optional<std::string_view> FindIniValue(std::string_view Text, std::string_view Section, std::string_view Key);

// FindIniValue, or Default when the value is missing.
std::string ReadIniString(std::string_view Text, std::string_view Section, std::string_view Key,
                          std::string_view Default);

}  // namespace lh
