#pragma once
// The example colour file of the player's guide, as a player copies it from the page, and the
// colours it writes.
#include <cstring>
#include <string>
#include <utility>

#include "clock/ui/models/SkinFile.h"

namespace lhtest {

// The example in the guide's page Page, as plain text; empty when the page has none.
inline std::string GuideColourExample(const std::string& Page) {
    const size_t section = Page.find("<section id=\"colors\">");
    const size_t start = Page.find("<pre>", section);
    const size_t end = Page.find("</pre>", start);
    if (section == Page.npos || start == Page.npos || end == Page.npos) return {};
    std::string example = Page.substr(start + 5, end - start - 5);
    for (const auto& [entity, plain] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (size_t at; (at = example.find(entity)) != example.npos;) example.replace(at, std::strlen(entity), plain);
    return example;
}

// The purple the guide names, every colour other than the defaults: a line the reader does not
// take shows.
inline constexpr lh::SkinColors GuideExampleColours{
    .Vana = 0x802060, .Eart = 0x505050, .Back = 0x8C3C78, .Edge = 0xB07CA4, .Bace = 0xF0DCEC, .Item = 0xFAF0F8};

}  // namespace lhtest
