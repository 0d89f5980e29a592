#pragma once
// What every page of the main window's page control shares: the scroll box it fills, a layout
// that follows the box's size only while the page control is on screen, and the steps the main
// window takes on all its pages alike (building, its tab chosen, the clock tick, the window
// colours, the choices kept in the settings).
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "clock/controls/ScrollBoxEx.h"
#include "clock/core/VanaTime.h"
#include "clock/settings/SettingsTree.h"
#include "clock/ui/models/RacialPageModel.h"
#include "platform/ui/Actions.h"
#include "platform/ui/ImageList.h"

namespace lh {

// The pages in the order of their tabs; the value is the page control's page index.
enum class MainPage : int32_t { Timer, Ship, Guild, Racial, Chocobo, Skill, Calendar };
inline constexpr int MainPageCount = 7;
constexpr bool IsMainPage(int Index) { return Index >= 0 && Index < MainPageCount; }

// What the main window hands a page it builds; each page takes what it needs.
struct PageParts {
    TScrollBoxEx& Box;
    HINSTANCE Resources;
    ui::ActionList& Actions;       // the window's actions, which the timer page adds to
    const ui::ImageList& Weekdays;  // the header's weekday icons (imgWeek)
    const std::wstring& ProgramPath;
    const RegistryRoot& SettingsRoot;
    DateTimeSeparators Separators;
    // Whether the page control is on screen (not in simple mode); while it is not, a resize of
    // the box lays nothing out.
    std::function<bool()> PageShown;
};

class PageView : public ui::Component {
public:
    ~PageView() override;

    // Creates the page on Parts.Box, then shows the choices ReadChoices kept.
    virtual void Build(const PageParts& Parts) = 0;
    // The page has its controls (its box has not gone since).
    bool Built() const { return box_ != nullptr; }

    // Its tab was chosen: the page brings itself up to date. Nothing by default.
    virtual void TabChosen() {}
    // The clock tick while the page is on show, for the Vana'diel moment T and the earth clock
    // Now (read once by the caller). Only the pages that count down take it.
    virtual void Refresh(const TVanaDateTime&, const EarthClockSnapshot&) {}
    // The colours of the last window-colour file: "Item" and the heads' blend of it.
    virtual void ApplyColors(ui::TColor, ui::TColor) {}

    // Start-up: keeps the saved choices until the page is built. Closing: the page's choices as
    // it shows them, or, never built, as it would have shown the saved ones.
    virtual void ReadChoices(const SettingsTree&) {}
    virtual void WriteChoices(SettingsTree&) const {}

    // OnResize of the page's box (scrTimerResize, scrShipResize and so on): the layout, unless
    // the page control is off screen.
    void Resize();

protected:
    // Takes Box as the page's box; forgotten when the box goes.
    void Attach(TScrollBoxEx& Box, std::function<bool()> PageShown);
    // Makes Resize the box's OnResize.
    void FollowResize();
    // The layout for the box's size.
    virtual void LayoutColumns() = 0;
    // Reads the clock once and refreshes the page at that moment.
    void RefreshNow();
    void Notification(ui::Component* Removed) override;

    TScrollBoxEx* box_ = nullptr;

private:
    std::function<bool()> pageShown_;
};

}  // namespace lh
