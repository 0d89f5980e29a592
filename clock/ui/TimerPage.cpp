/*
 * Builds and drives the timer page: twelve cells, each with labels, an alarm icon, a set list and
 * start and reset buttons, laid out in a grid on the scroll box. Every list change, button, icon
 * choice and timer tick goes to the TimerEngine, which fills a TimerUpdate. Apply then copies only
 * the flagged fields into the controls, switches the tick timer and plays the due sounds. Create
 * must run first, because it wires the actions, cells and timer and pushes every field once. The
 * event handlers open the settings afresh from settingsRoot_, and the alarm menu's checks follow
 * the binding stored for each slot.
 */
#include "clock/ui/TimerPage.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "clock/settings/SettingsLayout.h"
#include "clock/ui/AlarmSounds.h"
#include "clock/ui/PageCells.h"
#include "clock/ui/models/ScheduleModel.h"
#include "platform/Text.h"
#include "platform/ui/Cursors.h"

namespace lh {
namespace {

// The fill of each cell's shape until ApplyColors replaces it with a colour file's Item colour.
constexpr ui::TColor CellColor = 0xFFF4EA;
// Every field flag a cell has; Create puts it in each slot's Changed so that the first Apply
// copies the whole cell.
constexpr uint8_t AllCellFields = CellNumberColor | CellTimeText | CellTimeColor | CellStartTime | CellStartCaption |
                                  CellActions | CellList;
constexpr const wchar_t* AlarmIconHint = L"アラーム設定を切り替えます。";

// Offsets of a cell's controls from its top-left corner.
struct CellOffset {
    int X, Y;
};
// A cell is 160 by 91. These offsets place its controls inside it, and LayoutCells adds them to
// the cell's grid position.
constexpr CellOffset NumberAt{8, 4}, TimeAt{26, 14}, StartTimeAt{102, 20}, IconAt{139, 4}, ListAt{8, 38},
    StartAt{8, 62}, ResetAt{100, 62};

// A negative height asks for a character height of that many pixels, as Windows fonts take it. The
// colour starts black until the engine's colours arrive.
void UseArialBold(ui::Label& Label, int Pixels) {
    ui::Font font = Label.Font();
    font.SetName(L"Arial");
    font.SetCharset(DEFAULT_CHARSET);  // a Japanese charset would make the mapper pick another face
    font.SetHeight(-Pixels);
    font.SetStyle({ui::fsBold});
    font.SetColor(ui::clBlack);
    Label.SetFont(font);
}

void MoveTo(ui::Control& Control, int X, int Y) { Control.SetBounds(X, Y, Control.Width(), Control.Height()); }

// The local date and time the engine records when a slot starts, split into fields.
DateTimeFields LocalNow() { return DecodeDateTime(LocalTimeOf(ReadEarthClock())); }

}  // namespace

// The two images only hold the pictures that the alarm icons copy, so they are never shown
// themselves.
TimerPageView::TimerPageView() {
    imgAlarmN.SetVisible(false);
    imgAlarmA.SetVisible(false);
}

void TimerPageView::Create(TScrollBoxEx& scrTimer, ui::ActionList& Actions, HINSTANCE Resources,
                           TimerPageOptions Options) {
    Attach(scrTimer, std::move(Options.PageShown));
    settingsRoot_ = std::move(Options.SettingsRoot);
    // Falls back to GetTickCount, which wraps after about 49.7 days. The engine is given the raw
    // wrapping count.
    tickCount_ = Options.TickCount ? std::move(Options.TickCount) : std::function<uint32_t()>([] {
        return static_cast<uint32_t>(GetTickCount());
    });
    // Not owned: a player passed in must outlive the page.
    sound_ = Options.Sound ? Options.Sound : &winmm_;

    // The icons show nothing until ShowAlarmIcons copies ALARM_N into them. Hovering swaps between
    // these two pictures.
    imgAlarmN.SetPicture(ui::Picture::LoadBitmapResource(Resources, L"ALARM_N"));
    imgAlarmA.SetPicture(ui::Picture::LoadBitmapResource(Resources, L"ALARM_A"));
    // The actions come first because CreateCell binds each start and reset button to its action.
    CreateActions(Actions);
    for (int n = 1; n <= TimerSlotCount; ++n) CreateCell(n);
    // Without DeferCellWindows every list and button gets its window now. Otherwise they have no
    // parent until CreateCellWindows is called.
    if (!Options.DeferCellWindows) CreateCellWindows(false);

    // The timer stays off until an update asks for Restart, so the engine decides when ticks are
    // needed.
    tmrTimer.SetEnabled(false);
    tmrTimer.SetInterval(TimerTickInterval);
    tmrTimer.SetOnTimer([this](ui::Component*) { tmrTimerTimer(); });

    // A full update: every field of every cell is copied once from the engine.
    TimerUpdate all;
    all.Changed.fill(AllCellFields);
    Apply(all);
    FollowResize();
    Resize();
}

void TimerPageView::Build(const PageParts& Parts) {
    // The tick count and the sound player keep their defaults.
    Create(Parts.Box, Parts.Actions, Parts.Resources,
           {.SettingsRoot = Parts.SettingsRoot, .PageShown = Parts.PageShown, .DeferCellWindows = true});
}

// Only the cells and the time and start-time labels take the Item colour. The slot numbers and the
// icons keep their own colours.
void TimerPageView::ApplyColors(ui::TColor Item, ui::TColor) {
    // shpTimer1 to shpTimer12, lblTimer1 to lblTimer12, lblTimerC1 to lblTimerC12.
    SetBrushColor(shpTimer, Item);
    for (ui::Label* row : {lblTimer, lblTimerC})
        for (int n = 0; n < TimerSlotCount; ++n) row[n].SetColor(Item);
}

void TimerPageView::CreateActions(ui::ActionList& Actions) {
    const std::wstring timers = L"タイマー";
    // Slot n gets F-n to start and Ctrl+F-n to reset. For example, slot 3 has VK_F1 + 2, which is
    // F3, and Ctrl+F3. Tag n is what SlotOf reads back.
    for (int n = 1; n <= TimerSlotCount; ++n) {
        ui::Action& start = actTimeS[n - 1];
        start.SetCategory(timers);
        start.SetTag(n);
        start.SetHint(WideFromUtf8(TimerStartHint(n)));
        start.SetShortCut(ui::TShortCut(VK_F1 + n - 1));
        start.OnExecute = [this](ui::Component* sender) { actTimeStartExecute(sender); };
        ui::Action& reset = actTimeR[n - 1];
        reset.SetCategory(timers);
        reset.SetTag(n);
        reset.SetCaption(WideFromUtf8(TimerResetCaption));
        reset.SetHint(WideFromUtf8(TimerResetHint(n)));
        reset.SetShortCut(ui::TShortCut(VK_F1 + n - 1) | ui::scCtrl);
        reset.OnExecute = [this](ui::Component* sender) { actTimeResetExecute(sender); };
    }
    // These three actions keep Tag 0, so SlotOf turns them away if they are executed.
    for (ui::Action* a : {&actTimeChange, &actTimeStart, &actTimeReset}) a->SetCategory(timers);
    actTimeStart.SetCaption(L"actTimeStart");
    actTimeReset.SetCaption(L"actTimeReset");
    actTimeChange.OnExecute = [this](ui::Component* sender) { actTimeChangeExecute(sender); };
    actTimeStart.OnExecute = [this](ui::Component* sender) { actTimeStartExecute(sender); };
    actTimeReset.OnExecute = [this](ui::Component* sender) { actTimeResetExecute(sender); };

    const std::wstring alarms = L"アラーム";
    actAlmOption.SetCategory(alarms);
    actAlmOption.SetCaption(L"アラームの設定(&A)...");
    actAlmOption.SetHint(L"アラームの設定オプションを表示します。");
    actAlmSet.SetCategory(alarms);
    actAlmSet.SetCaption(L"actAlmSet");
    actAlmSet.SetHint(L"アラームセットを切り替えます。");
    actAlmSet.OnExecute = [this](ui::Component* sender) { actAlmSetExecute(sender); };

    Actions.Add(actTimeChange);
    for (ui::Action& a : actTimeS) Actions.Add(a);
    for (ui::Action& a : actTimeR) Actions.Add(a);
    Actions.Add(actTimeStart);
    Actions.Add(actTimeReset);
    Actions.Add(actAlmOption);
    Actions.Add(actAlmSet);
}

void TimerPageView::CreateCell(int Slot) {
    const size_t i = size_t(Slot - 1);
    TScrollBoxEx* box = box_;

    ui::Shape& cell = shpTimer[i];
    // The shape and labels start where slot 1 sits. LayoutCells then moves each one to its slot's
    // place.
    cell.Create({.parent = box, .width = 160, .height = 91});
    cell.SetBrush({CellColor, ui::bsSolid});
    cell.SetPen({ui::clSilver, 1, ui::psSolid});

    lblTimerN[i].Create({.parent = box, .left = NumberAt.X, .top = NumberAt.Y,
                         .caption = WideFromUtf8(TimerNumberText(Slot))});
    UseArialBold(lblTimerN[i], 13);
    lblTimer[i].Create({.parent = box, .left = TimeAt.X, .top = TimeAt.Y});
    UseArialBold(lblTimer[i], 21);
    lblTimerC[i].Create({.parent = box, .left = StartTimeAt.X, .top = StartTimeAt.Y});
    UseArialBold(lblTimerC[i], 13);
    // Transparent, so the cell's fill shows through behind the text.
    for (ui::Label* l : {&lblTimerN[i], &lblTimer[i], &lblTimerC[i]}) l->SetTransparent(true);

    TImageEx& icon = imgTimer[i];
    // The icon's Tag is 0-based, unlike the 1-based Tag of the list and the actions; imgTimerClick
    // accepts 0 to 11.
    icon.Create({.parent = box, .left = IconAt.X, .top = IconAt.Y, .width = 15, .height = 15,
                 .hint = std::wstring(AlarmIconHint), .cursor = ui::HandCursorIndex, .tag = Slot - 1});
    icon.SetTransparent(true);
    icon.OnClick = [this](ui::Component* sender) { imgTimerClick(sender); };
    icon.OnMouseEnter = [this, &icon](ui::Component*) { icon.SetPicture(imgAlarmA.Picture()); };
    icon.OnMouseExit = [this, &icon](ui::Component*) { icon.SetPicture(imgAlarmN.Picture()); };
    // A press nudges the icon one pixel down and right, and the release moves it back. The two
    // must stay paired or the icon drifts.
    icon.OnMouseDown = [&icon](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) {
        icon.SetBounds(icon.Left() + 1, icon.Top() + 1, icon.Width(), icon.Height());
    };
    icon.OnMouseUp = [&icon](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) {
        icon.SetBounds(icon.Left() - 1, icon.Top() - 1, icon.Width(), icon.Height());
    };

    // The windows come with CreateCellWindows; until then the controls keep what is set on them.
    ui::ComboBox& list = cmbTimer[i];
    list.SetDropDownCount(12);
    // No parent yet: the window comes when CreateCellWindow sets one. SlotOf reads Tag Slot when
    // the list changes.
    list.Create({.left = ListAt.X, .top = ListAt.Y, .width = 144, .height = 20, .tag = Slot});
    list.OnChange = [this](ui::Component* sender) { actTimeChangeExecute(sender); };
    btnTimer[i].Create({.left = StartAt.X, .top = StartAt.Y, .width = 88, .height = 21, .showHint = true});
    btnTimer[i].SetAction(&actTimeS[i]);
    btnTimerR[i].Create({.left = ResetAt.X, .top = ResetAt.Y, .width = 52, .height = 21, .showHint = true});
    btnTimerR[i].SetAction(&actTimeR[i]);
}

void TimerPageView::CreateCellWindows(bool InViewOnly) {
    if (!box_) return;
    // Stops at the first cell out of view, so windows always exist for a leading run of slots. For
    // example, with slots 1 to 6 in view, an InViewOnly call makes six, and a later call with
    // false makes 7 to 12.
    while (cellWindows_ < TimerSlotCount && (!InViewOnly || CellInView(cellWindows_ + 1)))
        CreateCellWindow(++cellWindows_);
}

void TimerPageView::CreateCellWindow(int Slot) {
    const size_t i = size_t(Slot - 1);
    // Parenting them here, in slot order, keeps the tab order the same as the slot order.
    for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&cmbTimer[i], &btnTimer[i], &btnTimerR[i]})
        c->SetParent(box_);
}

// On screen once the window shows: the form itself may still be hidden.
bool TimerPageView::CellInView(int Slot) const {
    // Walks from the box up to the top control, but does not check that top control, which has no
    // parent. Any hidden control on the way means the cell is off screen.
    for (const ui::Control* c = box_; c->Parent(); c = c->Parent())
        if (!c->Visible()) return false;
    const RECT cell = shpTimer[size_t(Slot - 1)].BoundsRect();
    // Any overlap with the client area counts, even a single pixel. LayoutCells has already
    // shifted the bounds by the scroll position.
    return cell.left < box_->ClientWidth() && cell.top < box_->ClientHeight() && cell.right > 0 &&
           cell.bottom > 0;
}

void TimerPageView::ShowAlarmIcons() {
    for (TImageEx& icon : imgTimer) icon.SetPicture(imgAlarmN.Picture());
}

void TimerPageView::ImportTimerSetsOnFirstRun(SettingsTree& Tree, const std::wstring& ProgramFolder) {
    // Done returns quietly. The two failures throw, and the first-run flags stay unset, so the
    // import is tried again at the next start.
    switch (lh::ImportTimerSetsOnFirstRun(Tree, ProgramFolder)) {
    case TimerImportResult::Done: return;
    case TimerImportResult::FileError:
        throw std::runtime_error("タイマー設定ファイル timer.ini を読み込めませんでした。");
    case TimerImportResult::SettingsError:
        throw std::runtime_error("タイマー設定をレジストリに書き込めませんでした。");
    }
}

void TimerPageView::LoadTimerSets(const SettingsTree& Tree) {
    TimerUpdate update;
    // Qualified with lh:: so that the free function is called, not this member. It fills update,
    // which the lists then apply.
    ShowTimerSetLists(lh::LoadTimerSets(Tree, engine_, update), update);
}

void TimerPageView::LoadTimerSets(const SettingsTree& Tree, std::span<const int32_t> Origins) {
    // Takes the choices the lists show now, moves them along the reorder given in Origins, and
    // bounds them by the stored set count.
    const std::array<int32_t, TimerSlotCount> choices =
        FollowTimerSets(ShownChoices(), Origins, layout::ReadTimerSetCount(Tree));
    TimerUpdate update;
    ShowTimerSetLists(lh::LoadTimerSets(Tree, engine_, update, choices), update);
}

void TimerPageView::ShowTimerSetLists(const TimerSetLists& lists, TimerUpdate& update) {
    for (int n = 1; n <= TimerSlotCount; ++n) {
        ui::ComboBox& list = cmbTimer[n - 1];
        // The items are set before the index, so the index refers to the new names.
        list.SetItems(lists.Names);
        list.SetItemIndex(lists.Choices[size_t(n - 1)]);
    }
    Apply(update);
}

std::array<int32_t, TimerSlotCount> TimerPageView::ShownChoices() const {
    std::array<int32_t, TimerSlotCount> choices{};
    // ItemIndex gives -1 when a list has nothing chosen.
    for (int n = 1; n <= TimerSlotCount; ++n) choices[size_t(n - 1)] = cmbTimer[n - 1].ItemIndex();
    return choices;
}

bool TimerPageView::SaveTimerItems(SettingsTree& Tree) const { return lh::SaveTimerItems(Tree, ShownChoices()); }

void TimerPageView::BuildAlarmMenu(const SettingsTree& Tree) {
    ui::MenuItem& root = mnuAlarm.Items();
    root.Clear();
    auto choice = [&](const std::wstring& caption, int number) {
        auto item = std::make_unique<ui::MenuItem>();
        item->SetCaption(caption);
        item->SetTag(number);
        item->OnClick = [this](ui::Component* sender) { actAlmSetExecute(sender); };
        root.Add(std::move(item));
    };
    // Tag 0 is "(なし)" and the sets follow as 1, 2 and so on. actAlmSetExecute stores this tag as
    // the slot's binding.
    choice(L"(なし)", 0);
    const std::vector<TAlarmSet> sets = ReadAlarmSets(Tree);
    for (size_t k = 0; k < sets.size(); ++k) choice(WideFromUtf8(sets[k].Name), int(k) + 1);
    // Counts only the choice items, so imgTimerClick's loop stops before the separator and the
    // options item. For example, three sets give 4.
    alarmChoices_ = int(sets.size()) + 1;
    root.Add(ui::MenuItem::Separator());
    root.Add(actAlmOption);
    LoadAlarmSets(Tree);
}

void TimerPageView::LoadAlarmSets(const SettingsTree& Tree) { engine_.SetSlotAlarms(lh::LoadAlarmSets(Tree)); }

int TimerPageView::SlotOf(const ui::Component* Sender) {
    if (!Sender) return 0;
    const std::intptr_t tag = Sender->Tag();
    // Any tag outside 1 to 12, including the shared actions' 0, gives 0, which every handler
    // treats as no slot.
    return tag >= 1 && tag <= TimerSlotCount ? int(tag) : 0;
}

void TimerPageView::actTimeChangeExecute(ui::Component* Sender) {
    const auto* list = dynamic_cast<const ui::ComboBox*>(Sender);
    // A Sender that is not a ComboBox gives a null list and therefore 0, so list is non-null past
    // the check.
    const int slot = SlotOf(list);
    if (slot == 0) return;
    const SettingsTree tree(settingsRoot_);
    TimerUpdate update;
    // Both the index and the shown text go to the engine, which reloads the slot and flags what
    // changed.
    LoadTimerItem(tree, engine_, slot, list->ItemIndex(), list->Text(), update);
    Apply(update);
}

void TimerPageView::actTimeStartExecute(ui::Component* Sender) {
    const int slot = SlotOf(Sender);
    if (slot == 0) return;
    TimerUpdate update;
    // The engine receives the tick count and the local time as the slot's start.
    engine_.Start(slot, tickCount_(), LocalNow(), update);
    Apply(update);
}

void TimerPageView::actTimeResetExecute(ui::Component* Sender) {
    const int slot = SlotOf(Sender);
    if (slot == 0) return;
    TimerUpdate update;
    engine_.Reset(slot, update);
    Apply(update);
}

void TimerPageView::tmrTimerTimer() {
    TimerUpdate update;
    engine_.Tick(tickCount_(), update);
    Apply(update);
}

void TimerPageView::imgTimerClick(ui::Component* Sender) {
    auto* icon = dynamic_cast<TImageEx*>(Sender);
    // The tag is checked before it is used as a slot index into the menu binding.
    if (!icon || icon->Tag() < 0 || icon->Tag() >= TimerSlotCount) return;
    const int32_t slotIndex = int32_t(icon->Tag());
    const auto& items = mnuAlarm.Items().Items();
    // Clears only the choice items; the separator and the options item are left as they are.
    for (int k = 0; k < alarmChoices_; ++k) items[size_t(k)]->SetChecked(false);
    const int32_t bound = ReadAlarmBinding(SettingsTree(settingsRoot_), slotIndex);
    // A stored binding at or past alarmChoices_ leaves every item unchecked.
    if (bound < alarmChoices_) items[size_t(bound)]->SetChecked(true);
    // Remembered for actAlmSetExecute, which runs when an item is chosen and has no other way to
    // know the slot.
    FAlarmSlot = slotIndex;
    // The menu opens at the icon's bottom-left corner.
    PopupAlarmMenu(icon->ClientToScreen({0, icon->Height()}));
    // The menu took the mouse: no leave reaches the icon.
    icon->SetPicture(imgAlarmN.Picture());
}

void TimerPageView::PopupAlarmMenu(POINT Screen) {
    ui::Form* form = box_ ? box_->ParentForm() : nullptr;
    // The owner is the form when its window exists, otherwise the box's window.
    HWND owner = form && form->HandleAllocated() ? form->Handle() : box_ ? box_->Handle() : nullptr;
    mnuAlarm.Popup(owner, Screen);
}

void TimerPageView::actAlmSetExecute(ui::Component* Sender) {
    const auto* item = dynamic_cast<const ui::MenuItem*>(Sender);
    if (!item) return;
    SettingsTree tree(settingsRoot_);
    // Saved for the slot whose icon opened the menu. Every slot's alarm set then reloads, so all
    // of its points are armed again.
    SaveAlarmBinding(tree, FAlarmSlot, int32_t(item->Tag()));
    LoadAlarmSets(tree);
}

void TimerPageView::LayoutColumns() {
    // A resize caused by this layout arrives here and only asks for one more pass.
    if (layingOut_) {
        layoutAgain_ = true;
        return;
    }
    layingOut_ = true;
    // When the scroll bar keeps toggling, the layout of the third pass stays.
    for (int pass = 0; pass < 3; ++pass) {
        layoutAgain_ = false;
        LayoutCells();
        if (!layoutAgain_) break;
    }
    layingOut_ = false;
}

void TimerPageView::LayoutCells() {
    // The range is worked out once, after every cell has moved.
    const bool autoScroll = box_->AutoScroll();
    box_->SetAutoScroll(false);
    // Read with AutoScroll off and subtracted from each row, so the cells keep their place in the
    // scrolled content.
    const int scrolled = box_->VertScrollBar().Position();
    int column = 0, row = 0;
    for (size_t i = 0; i < size_t(TimerSlotCount); ++i) {
        // Each cell is placed before the wrap check, so every row holds at least one cell. For
        // example, with a width of 400: after slot 1 the check is 400 < 332, so the row goes on;
        // after slot 2 it is 400 < 498, so the row wraps. That gives two cells a row, and slot 3
        // lands at x 0, y 99.
        const int x = column * TimerCellPitchX, y = row * TimerCellPitchY - scrolled;
        MoveTo(shpTimer[i], x, y);
        MoveTo(lblTimerN[i], x + NumberAt.X, y + NumberAt.Y);
        MoveTo(lblTimer[i], x + TimeAt.X, y + TimeAt.Y);
        MoveTo(lblTimerC[i], x + StartTimeAt.X, y + StartTimeAt.Y);
        MoveTo(imgTimer[i], x + IconAt.X, y + IconAt.Y);
        MoveTo(cmbTimer[i], x + ListAt.X, y + ListAt.Y);
        MoveTo(btnTimer[i], x + StartAt.X, y + StartAt.Y);
        MoveTo(btnTimerR[i], x + ResetAt.X, y + ResetAt.Y);
        ++column;
        if (box_->ClientWidth() < column * TimerCellPitchX + TimerCellPitchX) {
            column = 0;
            ++row;
        }
    }
    box_->SetAutoScroll(autoScroll);
}

void TimerPageView::Apply(const TimerUpdate& Update) {
    for (int n = 1; n <= TimerSlotCount; ++n)
        if (const uint8_t fields = Update.ChangedFields(n)) ShowCell(n, fields);
    switch (Update.TickTimer) {
    case TickTimerSwitch::Unchanged: break;
    case TickTimerSwitch::Off: tmrTimer.SetEnabled(false); break;
    case TickTimerSwitch::Restart:
        // Switched off and then on, so the interval counts from now instead of running on.
        tmrTimer.SetEnabled(false);
        tmrTimer.SetEnabled(true);
        break;
    }
    // The sounds play after the controls show the new state.
    if (Update.SoundCount > 0) PlayAlarmSounds(Update, engine_, *sound_);
}

void TimerPageView::ShowCell(int Slot, uint8_t Fields) {
    const size_t i = size_t(Slot - 1);
    const TimerCell& cell = engine_.Cell(Slot);
    // Font colour for the text; the labels' SetColor elsewhere sets their background.
    if (Fields & CellNumberColor) lblTimerN[i].Font().SetColor(cell.NumberColor);
    if (Fields & CellTimeText) SetText(lblTimer[i], cell.TimeText);
    if (Fields & CellTimeColor) lblTimer[i].Font().SetColor(cell.TimeColor);
    if (Fields & CellStartTime) SetText(lblTimerC[i], cell.StartTimeText);
    // The caption goes to the action, which the slot's start button shows.
    if (Fields & CellStartCaption) SetText(actTimeS[i], cell.StartCaption);
    if (Fields & CellActions) {
        // One engine flag enables or disables both buttons of the slot.
        actTimeS[i].SetEnabled(cell.ActionsEnabled);
        actTimeR[i].SetEnabled(cell.ActionsEnabled);
    }
    if (Fields & CellList) cmbTimer[i].SetEnabled(cell.ListEnabled);
}

namespace {

// UTF-8 to UTF-16 into Out, reusing its storage.
void WidenInto(std::wstring& Out, const CellText& Text) {
    wchar_t buffer[CellText::Capacity + 1];
    // MultiByteToWideChar fails for a zero length, so empty text is handled first. A failure
    // returns 0, which leaves Out empty.
    const int n = Text.Empty() ? 0
                               : MultiByteToWideChar(CP_UTF8, 0, Text.CStr(), int(Text.Size()), buffer,
                                                     int(CellText::Capacity));
    Out.assign(buffer, size_t(n > 0 ? n : 0));
}

}  // namespace

void TimerPageView::SetText(ui::Control& Control, const CellText& Text) {
    WidenInto(text_, Text);
    Control.SetCaption(text_);
}

void TimerPageView::SetText(ui::Action& Action, const CellText& Text) {
    WidenInto(text_, Text);
    Action.SetCaption(text_);
}

}  // namespace lh
