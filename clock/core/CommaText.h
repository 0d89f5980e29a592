#pragma once
// Comma text: the list format of the timer file, the colour files and the skill file.
// Items are separated by commas; a quoted item runs to its closing quote (a doubled quote stands
// for one) and may hold commas and blanks; an unquoted item ends at a comma, a blank or a control
// character; blanks between items are skipped; a trailing comma adds an empty item.
#include <string>
#include <string_view>
#include <vector>

namespace lh {

std::vector<std::string> SplitCommaText(std::string_view text);
std::vector<std::wstring> SplitCommaText(std::wstring_view text);

// The first two items of Items[Index]; both empty when it has fewer than two.
void GetCommaPair(int Index, const std::vector<std::wstring>& Items, std::wstring& First, std::wstring& Second);
// Two items in double quotes joined by a comma, which GetCommaPair reads back as they were.
std::wstring MakeCommaPair(std::wstring_view First, std::wstring_view Second);

}  // namespace lh
