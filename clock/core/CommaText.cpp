/*
 * Splits comma text into items with one template for both narrow and wide strings, and builds and
 * reads back two-item pairs. Split walks the text once with a single index: skip blanks, read one
 * quoted or bare item, skip blanks, then take at most one comma.
 */
#include "clock/core/CommaText.h"

namespace lh {
namespace {

template <class Char>
bool IsBlank(Char c) {
    // Blanks and control characters; compared unsigned so that multi-byte text stays inside items.
    using U = std::make_unsigned_t<Char>;
    return static_cast<U>(c) <= U(' ');
}

template <class Char>
std::vector<std::basic_string<Char>> Split(std::basic_string_view<Char> text) {
    const Char quote = Char('"'), comma = Char(',');
    // A NUL ends the text, as it would a C string.
    if (auto nul = text.find(Char(0)); nul != text.npos) text = text.substr(0, nul);

    std::vector<std::basic_string<Char>> items;
    size_t p = 0, n = text.size();
    auto skipBlanks = [&] { while (p < n && IsBlank(text[p])) ++p; };
    skipBlanks();
    while (p < n) {
        std::basic_string<Char> item;
        if (text[p] == quote) {
            ++p;
            while (p < n) {
                if (text[p] == quote) {
                    // A doubled quote adds one quote and the item goes on; a lone quote closes the
                    // item. A quote that is never closed takes the rest of the text.
                    if (p + 1 < n && text[p + 1] == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            size_t start = p;
            while (p < n && !IsBlank(text[p]) && text[p] != comma) ++p;
            item.assign(text.substr(start, p - start));
        }
        items.push_back(std::move(item));
        skipBlanks();
        // Only one comma is taken per item, so two commas in a row give an empty bare item: 'a,,b'
        // reads 'a', the first comma, an empty item that stops at the second comma, then 'b'.
        if (p < n && text[p] == comma) {
            // The loop ends before it could read an item after a comma that is the text's last
            // character, so the empty item is added here: 'a,' gives 'a' and ''.
            if (p + 1 == n) items.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return items;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) { return Split(text); }
std::vector<std::wstring> SplitCommaText(std::wstring_view text) { return Split(text); }

void GetCommaPair(int Index, const std::vector<std::wstring>& Items, std::wstring& First, std::wstring& Second) {
    // Index must lie inside Items. Items past the second are dropped, so '"a","b","c"' gives a and
    // b.
    auto items = SplitCommaText(Items[static_cast<size_t>(Index)]);
    if (items.size() < 2) {
        First.clear();
        Second.clear();
        return;
    }
    First = std::move(items[0]);
    Second = std::move(items[1]);
}

// Both items are always quoted, which keeps commas, blanks and empty strings intact: 'say "hi"'
// and '' give '"say ""hi""",""', and Split reads that back as the same two items.
std::wstring MakeCommaPair(std::wstring_view First, std::wstring_view Second) {
    auto quote = [](std::wstring& out, std::wstring_view item) {
        out += L'"';
        for (wchar_t c : item) {
            if (c == L'"') out += L'"';  // doubled, so that the item goes on past it
            out += c;
        }
        out += L'"';
    };
    std::wstring pair;
    quote(pair, First);
    pair += L',';
    quote(pair, Second);
    return pair;
}

}  // namespace lh
