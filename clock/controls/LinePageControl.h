#pragma once
// TLinePageControl: an owner-drawn page control. Its pages are TLinePage children; the page
// most recently brought to the front is the active one. A tab strip (TLineTabPanel), created
// when the control first gets a parent, docks on the TabPosition side; the body is one outline
// with square or rounded corners on an EdgeColor ground.
#include <memory>
#include <stdexcept>
#include <vector>

#include "clock/controls/LineGlobal.h"
#include "clock/controls/PageGeometry.h"
#include "platform/ui/Controls.h"

namespace lh {

class TLinePage;
class TLinePageControl;
class TLineTabPanel;

// A page index outside the page list.
class ELinePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tab colours, the tab font style and the cursor over a tab; a change repaints the page
// control it belongs to.
class TTabStyle {
public:
    explicit TTabStyle(TLinePageControl* pageControl) : pageControl_(pageControl) {}
    TTabStyle(const TTabStyle&) = delete;
    TTabStyle& operator=(const TTabStyle&) = delete;

    // Takes the six values of other and repaints once.
    void Assign(const TTabStyle& other);

    ui::TColor ActiveFontColor() const { return activeFontColor_; }
    void SetActiveFontColor(ui::TColor color);
    ui::TColor ActiveTabColor() const { return activeTabColor_; }
    void SetActiveTabColor(ui::TColor color);
    // Used from the next mouse move over the strip; no repaint.
    ui::TCursor Cursor() const { return cursor_; }
    void SetCursor(ui::TCursor cursor) { cursor_ = cursor; }
    ui::TColor PassiveFontColor() const { return passiveFontColor_; }
    void SetPassiveFontColor(ui::TColor color);
    ui::TColor PassiveTabColor() const { return passiveTabColor_; }
    void SetPassiveTabColor(ui::TColor color);
    ui::TFontStyles TabFontStyle() const { return tabFontStyle_; }
    void SetTabFontStyle(ui::TFontStyles style);

private:
    void Changed();

    ui::TColor activeFontColor_ = ui::clRed;
    ui::TColor activeTabColor_ = ui::clWindow;
    ui::TCursor cursor_ = ui::crDefault;
    ui::TColor passiveFontColor_ = ui::clBlue;
    ui::TColor passiveTabColor_ = 0xF0FBFF;
    ui::TFontStyles tabFontStyle_{ui::fsBold};
    TLinePageControl* pageControl_;
};

class TLinePageControl : public ui::WinControl {
public:
    TLinePageControl();
    ~TLinePageControl() override;

    // Index of the page last in child order, -1 without pages.
    int ActivePage() const;
    // OnPageShowing(index), then shows page index and hides the others, then OnChange (also for
    // the page already active); an index outside the pages changes nothing.
    void SetActivePage(int index);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Throws ELinePageError outside 0 .. PageCount() - 1.
    TLinePage* GetPage(int index) const;

    ui::TColor EdgeColor() const { return edgeColor_; }
    void SetEdgeColor(ui::TColor color);
    TEdgeRound EdgeRound() const { return edgeRound_; }
    void SetEdgeRound(TEdgeRound round);
    ui::TColor LineColor() const { return lineColor_; }
    void SetLineColor(ui::TColor color);
    int PageBorder() const { return pageBorder_; }
    void SetPageBorder(int border);
    bool PanelStyle() const { return panelStyle_; }
    void SetPanelStyle(bool panelStyle);
    int TabLength() const { return tabLength_; }
    void SetTabLength(int length);
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition position);
    TTabStyle& TabStyle() { return tabStyle_; }
    const TTabStyle& TabStyle() const { return tabStyle_; }
    void SetTabStyle(const TTabStyle& style) { tabStyle_.Assign(style); }

    // nullptr until the control first gets a parent.
    TLineTabPanel* TabPanel() const { return tabPanel_.get(); }

    ui::TNotifyEvent OnChange;
    // Before a page is shown, while the focus is still where it was: a page's controls built here
    // are there for the focus to move into.
    std::function<void(int)> OnPageShowing;

    void SetParent(ui::WinControl* parent) override;
    // Also repaints the strip and re-places every page.
    void Invalidate() override;
    void Paint(ui::Canvas& canvas) override;
    // Ctrl+Tab and Ctrl+Shift+Tab cycle the pages while the focus is inside the control.
    bool DialogKey(WORD key, ui::TShiftState shift) override;

protected:
    virtual void Change();
    void FontChanged() override;

private:
    friend class TLinePage;

    void UpdateTabPanel();
    void UpdatePages();
    bool FocusInside() const;

    ui::TColor edgeColor_ = ui::clBtnFace;
    TEdgeRound edgeRound_;
    ui::TColor lineColor_ = ui::clBackground;
    int pageBorder_ = 5;
    std::vector<TLinePage*> pages_;  // not owned: the form owns the pages
    std::unique_ptr<TLineTabPanel> tabPanel_;
    bool panelStyle_ = false;
    int tabLength_ = 19;
    TTabPosition tabPosition_ = tpBottom;
    TTabStyle tabStyle_{this};
};

class TLinePage : public ui::WinControl {
public:
    TLinePage();
    ~TLinePage() override;

    // Only a page control or another page (which puts this page in front of it in the same
    // control) is taken as parent; any other parent is refused and the page keeps its own.
    void SetParent(ui::WinControl* parent) override;
    TLinePageControl* PageControl() const { return pageControl_; }

    // Insets the aligned children; the client area stays. Always realigns and repaints.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    // Puts the page on the body of its page control, inside the page border.
    void UpdateBounds();

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    RECT AlignRect() const override;

private:
    friend class TLinePageControl;

    int borderWidth_ = 0;
    TLinePageControl* pageControl_ = nullptr;
    bool updatingBounds_ = false;
};

}  // namespace lh
