/*
 * The set editor: one dialog with a timer-set page and an alarm-set page, of which
 * ShowTimerSetPage or ShowAlarmSetPage shows one and hides the other's tab. Each page has a
 * section tree whose child nodes carry their section number as data. Selecting one enables the
 * section fields and loads them from FTimerSections or FAlarmSections, and each edit writes
 * straight back into that array. The free Fill functions copy a set into the controls and arrays
 * before the dialog runs, and the Take functions read them back after OK. The sound box lists the
 * .wav files of FSoundFolder and stores the chosen file in UTF-8 with a folder.
 */
#include "clock/settings/frmOptSet.h"

#include <commdlg.h>

#include <algorithm>
#include <iterator>

#include "clock/settings/DialogParts.h"
#include "clock/settings/RegistryKey.h"
#include "clock/settings/frmOpt.h"
#include "platform/Files.h"
#include "platform/Handles.h"
#include "platform/Text.h"

namespace lh {

// The destructor clears this only while it still names the editor being destroyed.
TfrmOptSet* frmOptSet = nullptr;

namespace {

constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 21;
constexpr int TimerHeadingPicture = 3;
constexpr int AlarmHeadingPicture = 4;
// The sound box's first item; cmbSecFileChange compares the box text with it and clears the
// point's file name on a match.
constexpr const wchar_t* NoSound = L"(なし)";
// The sections of both trees: a timer set's marks, an alarm set's points.
constexpr int SectionCount = TimerSetMarks;
// Both trees are built by FillSectionTree and read through SectionOf with this one count, so an
// alarm set must have as many points as a timer set has marks.
static_assert(AlarmSetPoints == SectionCount);
// The kinds in the order of cmbTimOption's items.
constexpr std::string_view TimerKinds[] = {KindCountdown, KindStopwatch, KindChainTime};

// Up to the last delimiter, with the forward slash that Windows takes as one too.
std::wstring FolderPart(const std::wstring& Path) {
    // The colon splits a drive from a bare name too. For example, "C:\Media\a.wav" gives
    // "C:\Media\", "C:a.wav" gives "C:", and "a.wav" gives an empty string.
    const size_t last = Path.find_last_of(L"\\/:");
    return last == std::wstring::npos ? std::wstring() : Path.substr(0, last + 1);
}

// The rest after FolderPart: "C:\Media\a.wav" gives "a.wav", and a bare name comes back whole.
std::wstring FileNamePart(const std::wstring& Path) { return Path.substr(FolderPart(Path).size()); }

// A file name with a folder or a drive of its own, rather than a bare name.
bool HasFolder(const std::wstring& Name) { return Name.find_first_of(L"\\/:") != std::wstring::npos; }

// The field is created before the up-down control, which is attached to it only once both exist.
// The field starts at "0" and takes only digits; thousands separators are off, so the position
// text the control writes back stays digits as well.
void NumberField(ui::Edit& Field, ui::UpDown& Range, ui::WinControl& Parent, int Left, int Top, int MaxLength,
                 int Max) {
    Field.SetMaxLength(MaxLength);
    Field.SetDigitsOnly(true);
    Field.SetText(L"0");
    Field.Create({.parent = &Parent, .left = Left, .top = Top, .width = 50, .height = 20});
    Range.SetMin(0);
    Range.SetMax(Max);
    Range.SetThousands(false);
    Range.Create({.parent = &Parent});
    Range.SetAssociate(&Field);
}

// A section tree: the root "イベント" and its three sections, whose numbers index the marks or
// points.
void FillSectionTree(ui::TreeView& Tree, int SectionPicture) {
    Tree.BeginUpdate();
    // The root's data is -1, so SectionOf never takes it for a section. Its pictures start at 2
    // and the expand and collapse handlers switch them between 1 and 2. Child i carries i as data
    // and shows i + 1 in its caption.
    ui::TreeNode root = Tree.AddChild(nullptr, L"イベント", -1, 2, 2);
    for (int i = 0; i < SectionCount; ++i)
        Tree.AddChild(root, L"区切 " + std::to_wstring(i + 1), i, SectionPicture, SectionPicture);
    Tree.FullExpand();
    // FullExpand can scroll the tree, so the view is brought back to the root.
    Tree.SetTopItem(Tree.FirstNode());
    Tree.EndUpdate();
}

void SetUpTree(ui::TreeView& Tree, const ui::SystemImageList& Images) {
    Tree.SetReadOnly(true);
    Tree.SetShowRoot(false);
    // The selection stays drawn while the tree is not focused, so the user can see which section
    // the number and file fields are editing.
    Tree.SetHideSelection(false);
    Tree.SetIndent(19);
    Tree.SetImages(&Images);
}

}  // namespace

// Without a sound player in the options, the editor's own winmm_ member plays the sounds for
// btnSecPlayClick.
TfrmOptSet::TfrmOptSet(const ui::SystemImageList& Images, SetEditorOptions Options)
    : images_(Images), options_(Options) {
    if (!options_.Sound) options_.Sound = &winmm_;
    SetBorderStyle(ui::bsDialog);
    SetCaption(L"アラームセットのプロパティ");
    UseDialogFont(*this);
    // The window is created before the client size is set and before any child, because the
    // children need it as their parent.
    Create({});
    SetClientSize(395, 343);
    // Loaded before CreateControls, because both page headings take their pictures from this
    // strip.
    headings_ = ui::ImageList::FromStripResource(options_.Resources, L"OPTHEADINGS", 16);
    CreateControls();
    FormCreate();
}

TfrmOptSet::~TfrmOptSet() {
    if (frmOptSet == this) frmOptSet = nullptr;
}

void TfrmOptSet::CreateControls() {
    pclOptSet.Create({.parent = this, .left = 7, .top = 6, .width = 381, .height = 304});
    // Both tabs share one caption, and only one of them is ever visible, chosen by the Show...Page
    // methods.
    tstAlm.SetCaption(L"全般");
    tstAlm.SetPageControl(&pclOptSet);
    tstTim.SetCaption(L"全般");
    tstTim.SetPageControl(&pclOptSet);
    CreateTimerPage();
    CreateAlarmPage();

    // With a 395 by 343 client area: the top is 343 - 6 - 21 = 316 and the right edge is 388. The
    // lefts come out as 112, 206 and 300, so the buttons sit 6 apart and the last one ends at 388.
    const int top = 343 - 6 - ButtonHeight;
    const int right = 395 - 7;
    const std::pair<ui::Button*, const wchar_t*> buttons[] = {
        {&btnOk, L"OK"}, {&btnCancel, L"キャンセル"}, {&btnHelp, L"ヘルプ(&H)"}};
    for (int i = 0; i < 3; ++i)
        buttons[i].first->Create({.parent = this, .left = right - (3 - i) * ButtonWidth - (2 - i) * 6, .top = top,
                                  .width = ButtonWidth, .height = ButtonHeight,
                                  .caption = std::wstring(buttons[i].second)});
    btnOk.SetDefault(true);
    // OK is the Enter default and closes with mrOk, the result RunSetEditor needs before it takes
    // the set back. Cancel answers Escape.
    btnOk.SetModalResult(ui::mrOk);
    btnCancel.SetCancel(true);
    btnCancel.SetModalResult(ui::mrCancel);
}

void TfrmOptSet::CreateTimerPage() {
    ui::TabSheet& page = tstTim;
    PlaceHeading(page, 8, imgTimer, lblTimer, bvlTimer, L"タイマーセットの設定", headings_[TimerHeadingPicture]);
    lblTimName.Create({.parent = &page, .left = 30, .top = 34, .caption = std::wstring(L"タイマーセット名(&N) :")});
    edtTimName.Create({.parent = &page, .left = 150, .top = 30, .width = 200, .height = 20});
    lblTimName.SetFocusControl(&edtTimName);

    lblTimOption.Create({.parent = &page, .left = 30, .top = 62, .caption = std::wstring(L"オプション(&O) :")});
    cmbTimOption.SetImages(&images_);
    cmbTimOption.SetItems({L"カウントダウン", L"ストップウォッチ", L"チェーン管理"});
    cmbTimOption.SetItemImages({3, 4, 5});
    cmbTimOption.SetDropDownCount(8);
    cmbTimOption.Create({.parent = &page, .left = 150, .top = 58, .width = 150});
    lblTimOption.SetFocusControl(&cmbTimOption);

    lblTimCount.Create({.parent = &page, .left = 30, .top = 90, .caption = std::wstring(L"時間(&T) :")});
    // The time field takes up to five digits, from 0 to 32767.
    NumberField(edtTimCount, updTimCount, page, 150, 86, 5, 32767);
    lblTimCount.SetFocusControl(&edtTimCount);
    lblTimCHelp.Create({.parent = &page, .left = updTimCount.Left() + updTimCount.Width() + 6, .top = 90,
                        .caption = std::wstring(L"秒")});

    gbxTimEvent.Create({.parent = &page, .left = 24, .top = 116, .width = 340, .height = 150,
                        .caption = std::wstring(L"カウントダウン イベント")});
    lblTimEventHelp.Create({.parent = &gbxTimEvent, .left = 12, .top = 20, .caption = std::wstring(L"イベント(&I) :")});
    SetUpTree(trvTimEvent, images_);
    trvTimEvent.Create({.parent = &gbxTimEvent, .left = 12, .top = 36, .width = 120, .height = 100});
    lblTimEventHelp.SetFocusControl(&trvTimEvent);
    NumberField(edtTimEvent, updTimEvent, gbxTimEvent, 142, 36, 4, 9999);
    lblTimEvent.Create({.parent = &gbxTimEvent, .left = updTimEvent.Left() + updTimEvent.Width() + 6, .top = 40,
                        .caption = std::wstring(L"秒に区切りを設定(&A)")});
    lblTimEvent.SetFocusControl(&edtTimEvent);
    // Disabled until a section node is selected; trvTimEventChange enables them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edtTimEvent, &updTimEvent, &lblTimEvent})
        c->SetEnabled(false);

    cmbTimOption.OnChange = [this](ui::Component*) { cmbTimOptionChange(); };
    edtTimCount.OnChange = [this](ui::Component*) { edtTimCountChange(); };
    edtTimEvent.OnChange = [this](ui::Component*) { edtTimEventChange(); };
    trvTimEvent.OnChange = [this](ui::Component*, ui::TreeNode node) { trvTimEventChange(node); };
    trvTimEvent.OnExpanded = [this](ui::Component*, ui::TreeNode node) { trvTimEventExpanded(node); };
    trvTimEvent.OnCollapsed = [this](ui::Component*, ui::TreeNode node) { trvTimEventCollapsed(node); };
}

void TfrmOptSet::CreateAlarmPage() {
    ui::TabSheet& page = tstAlm;
    PlaceHeading(page, 8, imgAlarm, lblAlarm, bvlAlarm, L"アラームセットの設定", headings_[AlarmHeadingPicture]);
    lblAlmName.Create({.parent = &page, .left = 30, .top = 34, .caption = std::wstring(L"アラームセット名(&N) :")});
    edtAlmName.Create({.parent = &page, .left = 150, .top = 30, .width = 200, .height = 20});
    lblAlmName.SetFocusControl(&edtAlmName);

    gbxSection.Create({.parent = &page, .left = 24, .top = 62, .width = 340, .height = 204,
                       .caption = std::wstring(L"アラーム")});
    lblSecEvent.Create({.parent = &gbxSection, .left = 12, .top = 20, .caption = std::wstring(L"イベント(&I) :")});
    SetUpTree(lsvSecEvent, images_);
    lsvSecEvent.Create({.parent = &gbxSection, .left = 12, .top = 36, .width = 120, .height = 100});
    lblSecEvent.SetFocusControl(&lsvSecEvent);
    NumberField(edtSecSec, updSecSec, gbxSection, 142, 36, 4, 9999);
    lblSecSec.Create({.parent = &gbxSection, .left = updSecSec.Left() + updSecSec.Width() + 6, .top = 40,
                      .caption = std::wstring(L"秒に音を鳴らす(&A)")});
    lblSecSec.SetFocusControl(&edtSecSec);
    lblSecFile.Create({.parent = &gbxSection, .left = 12, .top = 148,
                       .caption = std::wstring(L"サウンドファイル(&F) :")});
    // A drop-down with an edit part, so the user can type a path of their own as well as pick a
    // listed file.
    cmbSecFile.SetStyle(ui::csDropDown);
    cmbSecFile.Create({.parent = &gbxSection, .left = 12, .top = 164, .width = 240});
    lblSecFile.SetFocusControl(&cmbSecFile);
    btnSecPlay.Create({.parent = &gbxSection, .left = 258, .top = 163, .width = 28, .height = 22,
                       .caption = std::wstring(L"♪")});
    btnSecBrow.Create({.parent = &gbxSection, .left = 290, .top = 163, .width = 28, .height = 22,
                       .caption = std::wstring(L"...")});
    // Disabled until a section is selected; lsvSecEventChange enables them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edtSecSec, &updSecSec, &lblSecSec, &lblSecFile,
                                                             &cmbSecFile, &btnSecPlay, &btnSecBrow})
        c->SetEnabled(false);

    edtSecSec.OnChange = [this](ui::Component*) { edtSecSecChange(); };
    cmbSecFile.OnChange = [this](ui::Component*) { cmbSecFileChange(); };
    btnSecPlay.OnClick = [this](ui::Component*) { btnSecPlayClick(); };
    btnSecBrow.OnClick = [this](ui::Component*) { btnSecBrowClick(); };
    lsvSecEvent.OnChange = [this](ui::Component*, ui::TreeNode node) { lsvSecEventChange(node); };
    lsvSecEvent.OnExpanded = [this](ui::Component*, ui::TreeNode node) { lsvSecEventExpanded(node); };
    lsvSecEvent.OnCollapsed = [this](ui::Component*, ui::TreeNode node) { lsvSecEventCollapsed(node); };
}

// No node is selected yet, so the section fields stay disabled until the user picks a section.
void TfrmOptSet::FormCreate() {
    // Timer sections use picture 3 and alarm points use picture 0.
    FillSectionTree(trvTimEvent, 3);
    FillSectionTree(lsvSecEvent, 0);
}

void TfrmOptSet::trvTimEventExpanded(ui::TreeNode Node) { trvTimEvent.SetNodeImages(Node, 1, 1); }
void TfrmOptSet::trvTimEventCollapsed(ui::TreeNode Node) { trvTimEvent.SetNodeImages(Node, 2, 2); }
void TfrmOptSet::lsvSecEventExpanded(ui::TreeNode Node) { lsvSecEvent.SetNodeImages(Node, 1, 1); }
void TfrmOptSet::lsvSecEventCollapsed(ui::TreeNode Node) { lsvSecEvent.SetNodeImages(Node, 2, 2); }

// Gives the node's section number, or -1 for a null node, the root, or any data outside 0 to
// SectionCount - 1.
int TfrmOptSet::SectionOf(const ui::TreeView& Tree, ui::TreeNode Node) const {
    if (!Node) return -1;
    const LPARAM data = Tree.NodeData(Node);
    return data >= 0 && data < SectionCount ? static_cast<int>(data) : -1;
}

// Hides the time field, its label and unit, and the whole event group for a stopwatch, which has
// no time or marks.
void TfrmOptSet::ShowTimeFields(bool Visible) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&lblTimCount, &edtTimCount, &updTimCount, &lblTimCHelp, &gbxTimEvent})
        c->SetVisible(Visible);
}

void TfrmOptSet::cmbTimOptionChange() {
    // The case numbers follow TimerKinds: 0 shows the fields with a seconds unit, 1 hides them,
    // and 2 shows them under another label with no unit. With index -1 (an unknown kind) nothing
    // changes.
    switch (cmbTimOption.ItemIndex()) {
    case 0:
        ShowTimeFields(true);
        lblTimCount.SetCaption(L"時間(&T) :");
        lblTimCHelp.SetCaption(L"秒");
        break;
    case 1:
        ShowTimeFields(false);
        break;
    case 2:
        ShowTimeFields(true);
        lblTimCount.SetCaption(L"敵のレベル(&L) :");
        lblTimCHelp.SetCaption(L"");
        break;
    }
}

void TfrmOptSet::SetTimerCount(int32_t Value) {
    // The flag stops edtTimCountChange from running KeepNumberField on the intermediate texts
    // while this sets the value.
    settingCount_ = true;
    updTimCount.SetPosition(Value);  // within the field's range, the text as it is
    edtTimCount.SetText(std::to_wstring(Value));
    settingCount_ = false;
}

// Text that does not parse as a number reads as 0.
int32_t TfrmOptSet::TimerCount() const { return ParseDecimalInt32(edtTimCount.Text()).value_or(0); }

void TfrmOptSet::edtTimCountChange() {
    if (settingCount_) return;
    KeepNumberField(edtTimCount, updTimCount, 0);
}

void TfrmOptSet::edtTimEventChange() {
    // The value goes to the selected section's mark. With the root or nothing selected, nothing is
    // stored.
    const int32_t value = KeepNumberField(edtTimEvent, updTimEvent, 0);
    if (const int k = SectionOf(trvTimEvent, trvTimEvent.Selected()); k >= 0) FTimerSections[size_t(k)] = value;
}

void TfrmOptSet::edtSecSecChange() {
    // Stored as the selected point's Second.
    const int32_t value = KeepNumberField(edtSecSec, updSecSec, 60);
    if (const int k = SectionOf(lsvSecEvent, lsvSecEvent.Selected()); k >= 0) FAlarmSections[size_t(k)].Second = value;
}

void TfrmOptSet::trvTimEventChange(ui::TreeNode Node) {
    const int k = SectionOf(trvTimEvent, Node);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edtTimEvent, &updTimEvent, &lblTimEvent})
        c->SetEnabled(k >= 0);
    // With no section the field shows 0. Otherwise it shows that section's stored mark.
    const int32_t value = k >= 0 ? FTimerSections[size_t(k)] : 0;
    edtTimEvent.SetText(std::to_wstring(value));
    updTimEvent.SetPosition(value);
}

void TfrmOptSet::lsvSecEventChange(ui::TreeNode Node) {
    const int k = SectionOf(lsvSecEvent, Node);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edtSecSec, &updSecSec, &lblSecSec, &lblSecFile,
                                                             &cmbSecFile, &btnSecPlay, &btnSecBrow})
        c->SetEnabled(k >= 0);
    // With no section the fields are reset and the sound list is left as it is.
    if (k < 0) {
        edtSecSec.SetText(L"0");
        updSecSec.SetPosition(0);
        cmbSecFile.SetText(L"");
        return;
    }
    const TSectionSet& point = FAlarmSections[size_t(k)];
    edtSecSec.SetText(std::to_wstring(point.Second));
    updSecSec.SetPosition(point.Second);
    const std::wstring file = WideFromUtf8(point.Filename);
    // A stored file sets the folder that the list shows. Without one, the list shows the Windows
    // sound folder, which is empty when that folder does not exist.
    if (!file.empty()) {
        cmbSecFile.SetText(FileNamePart(file));
        FSoundFolder = FolderPart(file);
    } else {
        cmbSecFile.SetText(L"");
        GetSoundFolder(FSoundFolder);
    }
    // The text is set before the refill, so FillSoundList selects the "none" item only when no
    // file was stored.
    FillSoundList(FSoundFolder);
}

// Folder must end in a delimiter, as FolderPart and GetSoundFolder give it. An empty folder makes
// the pattern "*.wav", which searches the current folder. A failed search leaves only the "none"
// item.
void TfrmOptSet::FillSoundList(const std::wstring& Folder) {
    cmbSecFile.ClearItems();
    cmbSecFile.AddItem(NoSound);
    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW((Folder + L"*.wav").c_str(), &found));
    if (search) {
        do cmbSecFile.AddItem(found.cFileName);
        while (FindNextFileW(search.Get(), &found));
    }
    // An empty box is shown as "none" rather than blank.
    if (cmbSecFile.Text().empty()) cmbSecFile.SetItemIndex(0);
}

std::wstring TfrmOptSet::SoundPath() const {
    const std::wstring& text = cmbSecFile.Text();
    // A bare name is joined to the sound folder, for example "C:\Windows\Media\" + "ding.wav". A
    // text with its own folder or drive is used unchanged.
    return HasFolder(text) ? text : FSoundFolder + text;
}

// A bare name lies in the sound folder, or, without one, in the current folder, and then it is
// stored with its full path, so that the alarm finds it whatever folder is current then. A text
// with a folder or a drive of its own is stored as typed.
void TfrmOptSet::cmbSecFileChange() {
    const int k = SectionOf(lsvSecEvent, lsvSecEvent.Selected());
    if (k < 0) return;
    TSectionSet& point = FAlarmSections[size_t(k)];
    if (cmbSecFile.Text() == NoSound) {
        point.Filename.clear();
        return;
    }
    const std::wstring typed = cmbSecFile.Text();
    // A typed path with a backslash to an existing file is split: its folder becomes the sound
    // folder and is listed, and the box keeps only the name, which SoundPath then joins back.
    if (typed.find(L'\\') != std::wstring::npos && FileExists(typed)) {
        FSoundFolder = FolderPart(typed);
        cmbSecFile.SetText(FileNamePart(typed));
        FillSoundList(FSoundFolder);
    }
    if (cmbSecFile.Text().empty()) {
        point.Filename.clear();
        return;
    }
    std::wstring path = SoundPath();
    // This happens only when the sound folder is empty. The name is resolved against the current
    // folder, and a failed or too-long result leaves it relative.
    if (!HasFolder(path)) {
        wchar_t full[MAX_PATH] = {};
        const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
        if (length > 0 && length < MAX_PATH) path.assign(full, length);
    }
    point.Filename = Utf8FromWide(path);
}

void TfrmOptSet::btnSecBrowClick() {
    if (SectionOf(lsvSecEvent, lsvSecEvent.Selected()) < 0) return;
    std::wstring picked;
    if (BrowseSoundFile(FSoundFolder, picked)) {
        cmbSecFile.SetText(FileNamePart(picked));
        FSoundFolder = FolderPart(picked);
        FillSoundList(FSoundFolder);
    }
    // Runs even when the user cancels the file dialog, so the point always follows what the box
    // shows.
    cmbSecFileChange();
}

// The current folder stays as it was: the sound box's relative names and the program's files
// are found from it.
bool TfrmOptSet::BrowseSoundFile(const std::wstring& Folder, std::wstring& FileName) {
    wchar_t file[MAX_PATH] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = Handle();
    // The string literal's own terminating null supplies the second null that ends the filter
    // list.
    ofn.lpstrFilter = L"サウンド (*.wav)\0*.wav\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    // Passing null with an empty folder lets the file dialog choose its own starting folder.
    ofn.lpstrInitialDir = Folder.empty() ? nullptr : Folder.c_str();
    ofn.lpstrTitle = L"ファイルの参照 - アラーム サウンド";
    ofn.lpstrDefExt = L"wav";
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    // The dialog's library is loaded when first asked for: it brings the printing libraries with
    // it, which would otherwise cost every start of the clock time and memory.
    using OpenFileDialog = BOOL(WINAPI*)(LPOPENFILENAMEW);
    // Resolved once, on the first browse. The library stays loaded, and a failed load or lookup
    // makes every browse return false.
    static const auto open = [] {
        HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return library ? reinterpret_cast<OpenFileDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")))
                       : nullptr;
    }();
    if (!open || !open(&ofn)) return false;
    FileName = file;
    return true;
}

void TfrmOptSet::ShowTimerSetPage() {
    // Only the timer page changes the caption; the alarm page keeps the one set by the
    // constructor.
    SetCaption(L"タイマーセットのプロパティ");
    pclOptSet.SetActivePage(&tstTim);
    tstAlm.SetTabVisible(false);
    SetActiveControl(&edtTimName);
}

void TfrmOptSet::ShowAlarmSetPage() {
    pclOptSet.SetActivePage(&tstAlm);
    tstTim.SetTabVisible(false);
    SetActiveControl(&edtAlmName);
}

void FillTimerSetEditor(TfrmOptSet& Editor, const TTimerSet& Set) {
    Editor.edtTimName.SetText(WideFromUtf8(Set.Name));
    const auto kind = std::find(std::begin(TimerKinds), std::end(TimerKinds), Set.Kind);
    // A kind not found in TimerKinds gives index -1, and the box shows no kind.
    Editor.cmbTimOption.SetItemIndex(kind == std::end(TimerKinds) ? -1 : int(kind - std::begin(TimerKinds)));
    Editor.SetTimerCount(Set.Timer);
    std::copy(std::begin(Set.Sections), std::end(Set.Sections), Editor.FTimerSections.begin());
    // Called by hand so that the labels and the visible fields match the kind just set.
    Editor.cmbTimOptionChange();
}

void TakeTimerSetEditor(const TfrmOptSet& Editor, TTimerSet& Set) {
    // The name is always taken. With no valid kind, the rest of Set keeps the values it had.
    Set.Enabled = true;
    Set.Name = Utf8FromWide(Editor.edtTimName.Text());
    const int kind = Editor.cmbTimOption.ItemIndex();
    if (kind < 0 || kind >= int(std::size(TimerKinds))) return;
    Set.Kind = std::string(TimerKinds[kind]);
    const bool stopwatch = Set.Kind == KindStopwatch;
    // A stopwatch stores 0 for its time and for every mark, whatever the hidden fields held.
    Set.Timer = stopwatch ? 0 : Editor.TimerCount();
    for (int m = 0; m < TimerSetMarks; ++m) Set.Sections[m] = stopwatch ? 0 : Editor.FTimerSections[size_t(m)];
}

void FillAlarmSetEditor(TfrmOptSet& Editor, const TAlarmSet& Set) {
    Editor.edtAlmName.SetText(WideFromUtf8(Set.Name));
    std::copy(std::begin(Set.Sections), std::end(Set.Sections), Editor.FAlarmSections.begin());
}

void TakeAlarmSetEditor(const TfrmOptSet& Editor, TAlarmSet& Set) {
    Set.Enabled = true;
    Set.Name = Utf8FromWide(Editor.edtAlmName.Text());
    // Every point, second and file, is copied back, including points the user never selected.
    std::copy(Editor.FAlarmSections.begin(), Editor.FAlarmSections.end(), std::begin(Set.Sections));
}

void TfrmOptSet::btnSecPlayClick() {
    const std::wstring path = SoundPath();
    // Nothing plays when the path names no existing file, such as the sound folder joined with the
    // "none" text.
    if (FileExists(path)) options_.Sound->Play(path);
}

}  // namespace lh
