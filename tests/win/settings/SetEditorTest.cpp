// The set property editor in-process: its trees, the kind layout, the number rules of its three
// fields, the sections of a timer set and the sound points of an alarm set, the sound list, the
// browser and the preview (recorded, never played), and its underlined letters.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/settings/frmOpt.h"
#include "clock/settings/frmOptSet.h"
#include "host/timers/TimerSetBuilder.h"
#include "platform/Text.h"
#include "win/platform/UiTestSupport.h"
#include "win/timers/TimerStoreFixture.h"

namespace {

using lh::TfrmOptSet;
using lh::test::Pump;
using lh::test::TimedSteps;
using lh::test::TypeKey;

class RecordingPlayer : public lh::SoundPlayer {
public:
    void Play(const std::wstring& FileName) override { played.push_back(FileName); }
    std::vector<std::wstring> played;
};

// The editor with the file browser answered by the test.
class Editor : public TfrmOptSet {
public:
    using TfrmOptSet::TfrmOptSet;
    std::optional<std::wstring> browseAnswer;  // nothing: the user cancels
    std::vector<std::wstring> browsedFrom;
    bool realBrowser = false;

protected:
    bool BrowseSoundFile(const std::wstring& Folder, std::wstring& FileName) override {
        if (realBrowser) return TfrmOptSet::BrowseSoundFile(Folder, FileName);
        browsedFrom.push_back(Folder);
        if (!browseAnswer) return false;
        FileName = *browseAnswer;
        return true;
    }
};

// The children of a section tree's root: the three sections.
std::vector<lh::ui::TreeNode> Sections(const lh::ui::TreeView& tree) {
    std::vector<lh::ui::TreeNode> nodes;
    for (lh::ui::TreeNode n = tree.FirstChild(tree.FirstNode()); n; n = tree.NextSibling(n)) nodes.push_back(n);
    return nodes;
}

// Text put in a field as a paste does: the window's text replaced, no key filter on the way.
void Paste(lh::ui::Edit& field, const std::wstring& text) {
    SetWindowTextW(field.Handle(), text.c_str());
    Pump();
}

void Type(lh::ui::Edit& field, const std::wstring& keys, bool replace = true) {
    if (replace) SendMessageW(field.Handle(), EM_SETSEL, 0, -1);
    for (wchar_t k : keys) SendMessageW(field.Handle(), WM_CHAR, k, 1);
    Pump();
}

HWND EditPart(const lh::ui::ComboBox& combo) { return lh::test::ComboEditPart(combo.Handle()); }

void TypeSound(lh::ui::ComboBox& combo, const std::wstring& text) { lh::test::TypeOver(EditPart(combo), text); }

class SetEditorTest : public lhtest::TimerStoreTest {
protected:
    void SetUp() override {
        TimerStoreTest::SetUp();
        images = lh::ui::SystemImageList::FromStripResource(GetModuleHandleW(nullptr), L"OPTPICTURES", 16);
        editor = std::make_unique<Editor>(images, lh::SetEditorOptions{.Sound = &player});
    }
    void TearDown() override {
        editor.reset();
        TimerStoreTest::TearDown();
    }
    std::wstring Folder() const { return folder + L"\\"; }
    std::string Utf8(const std::wstring& s) const { return lh::Utf8FromWide(s); }
    static std::vector<std::wstring> Sorted(std::vector<std::wstring> items) {
        std::sort(items.begin(), items.end());
        return items;
    }

    lh::ui::SystemImageList images;
    RecordingPlayer player;
    std::unique_ptr<Editor> editor;
};

// Both trees start the same way: an expanded root, three sections under it, and no selection.
// Because nothing is selected, every mark and sound point control starts disabled.
TEST_F(SetEditorTest, TheTreesHoldTheRootAndItsThreeSectionsWithNothingChosen) {
    Editor& e = *editor;
    EXPECT_EQ(e.Caption(), L"アラームセットのプロパティ");
    EXPECT_EQ(e.ClientWidth(), 395);
    EXPECT_EQ(e.ClientHeight(), 343);
    EXPECT_EQ(e.tstAlm.Caption(), L"全般");
    EXPECT_EQ(e.tstTim.Caption(), L"全般");
    EXPECT_EQ(images.Count(), 6);
    // The same checks run on the timer tree and the alarm tree. Only the sections' picture index
    // differs: 3 in the timer tree, 0 in the alarm tree.
    for (auto [tree, sectionPicture] : {std::pair{&e.trvTimEvent, 3}, std::pair{&e.lsvSecEvent, 0}}) {
        const lh::ui::TreeNode root = tree->FirstNode();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(tree->NodeText(root), L"イベント");
        // The root's data is -1, while each section's data is its index 0 to 2. This is how a
        // selected node tells the root apart from a section.
        EXPECT_EQ(tree->NodeData(root), -1);
        EXPECT_TRUE(tree->Expanded(root));
        EXPECT_EQ(tree->NodeImageIndex(root), 1);  // the expanded picture
        EXPECT_EQ(tree->NodeSelectedIndex(root), 1);
        EXPECT_EQ(tree->TopItem(), root);
        // No node is chosen at the start, so the disabled state checked below is the editor's
        // state with no section selected.
        EXPECT_EQ(tree->Selected(), nullptr);
        const std::vector<lh::ui::TreeNode> sections = Sections(*tree);
        ASSERT_EQ(sections.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // Section names count from 1 while their data counts from 0, so the node with data 2
            // reads as section 3.
            EXPECT_EQ(tree->NodeText(sections[size_t(i)]), L"区切 " + std::to_wstring(i + 1));
            EXPECT_EQ(tree->NodeData(sections[size_t(i)]), i);
            EXPECT_EQ(tree->NodeImageIndex(sections[size_t(i)]), sectionPicture);
        }
        const LONG_PTR style = GetWindowLongPtrW(tree->Handle(), GWL_STYLE);
        // The style has no root lines and no label editing, and it keeps the selection visible
        // while the tree lacks focus.
        EXPECT_FALSE(style & (TVS_LINESATROOT | TVS_EDITLABELS));
        EXPECT_TRUE(style & TVS_SHOWSELALWAYS);
        // Collapsing the root switches its picture to index 2. Expanding it again leaves the tree
        // as it was for the next loop pass and later checks.
        tree->Collapse(root);
        EXPECT_EQ(tree->NodeImageIndex(root), 2);
        tree->Expand(root);
    }
    // With no section selected, every field, label and button that edits a mark or a sound point
    // is disabled.
    for (lh::ui::Control* c : std::initializer_list<lh::ui::Control*>{
             &e.edtTimEvent, &e.updTimEvent, &e.lblTimEvent, &e.edtSecSec, &e.updSecSec, &e.lblSecSec, &e.lblSecFile,
             &e.cmbSecFile, &e.btnSecPlay, &e.btnSecBrow})
        EXPECT_FALSE(c->Enabled());
    // All three number fields start at "0" before anything is loaded.
    EXPECT_EQ(e.edtTimCount.Text(), L"0");
    EXPECT_EQ(e.edtTimEvent.Text(), L"0");
    EXPECT_EQ(e.edtSecSec.Text(), L"0");
}

TEST_F(SetEditorTest, TheKindShowsOrHidesTheTimeFieldAndNamesIt) {
    Editor& e = *editor;
    // The item order fixes the kind indices: 0 for countdown, 1 for stopwatch, 2 for chain.
    EXPECT_EQ(e.cmbTimOption.Items(), (std::vector<std::wstring>{L"カウントダウン", L"ストップウォッチ", L"チェーン管理"}));
    struct Case {
        int kind;
        bool shown;
        const wchar_t* count;
        const wchar_t* unit;
    };
    // Kind 1 hides the time row and the event group, and kinds 0 and 2 show them. Kind 2 also
    // changes the count label and empties the unit. The -1 row follows a kind 2 row and expects
    // kind 2's layout to stay.
    const Case cases[] = {
        {1, false, L"時間(&T) :", L"秒"},
        {2, true, L"敵のレベル(&L) :", L""},
        {-1, true, L"敵のレベル(&L) :", L""},  // nothing chosen changes nothing
        {0, true, L"時間(&T) :", L"秒"},
        {1, false, L"時間(&T) :", L"秒"},
        {2, true, L"敵のレベル(&L) :", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The index is set through the wrapper and the change handler is then called by hand. The
        // keyboard check at the end shows that a user's choice reaches the same handler.
        e.cmbTimOption.SetItemIndex(c.kind);
        e.cmbTimOptionChange();
        for (lh::ui::Control* control : std::initializer_list<lh::ui::Control*>{
                 &e.lblTimCount, &e.edtTimCount, &e.updTimCount, &e.lblTimCHelp, &e.gbxTimEvent})
            EXPECT_EQ(control->Visible(), c.shown);
        EXPECT_EQ(e.lblTimCount.Caption(), c.count);
        EXPECT_EQ(e.lblTimCHelp.Caption(), c.unit);
        // The group caption is the same for every kind, including kind 2.
        EXPECT_EQ(e.gbxTimEvent.Caption(), L"カウントダウン イベント");
    }
    // The user's choice runs the same layout.
    e.cmbTimOption.SetItemIndex(0);
    // A down arrow on the combo moves the choice from index 0 to 1, the stopwatch, so the event
    // group must hide.
    SendMessageW(e.cmbTimOption.Handle(), WM_KEYDOWN, VK_DOWN, 1);
    Pump();
    EXPECT_EQ(e.cmbTimOption.ItemIndex(), 1);
    EXPECT_FALSE(e.gbxTimEvent.Visible());
}

// Not a number becomes the field's default, a number beyond the range its nearest limit.
TEST_F(SetEditorTest, TheNumberFieldsKeepToTheirDefaultsAndRanges) {
    Editor& e = *editor;
    // Selecting the first section in both trees enables the mark and seconds fields. Their edits
    // then land in FTimerSections[0] and FAlarmSections[0], which are checked after the loop.
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    e.trvTimEvent.SetSelected(Sections(e.trvTimEvent)[0]);
    struct Case {
        const char* name;
        lh::ui::Edit* field;
        std::function<void(lh::ui::Edit&)> enter;
        const wchar_t* shown;
    };
    // The default that comes back into an emptied field is selected: the digits typed next replace it.
    const auto emptyThenType = [](const wchar_t* digits) {
        return [digits](lh::ui::Edit& f) {
            Type(f, L"\b");
            Type(f, digits, false);
        };
    };
    // The defaults are 0 for the time and the mark and 60 for the seconds. The time clamps to
    // 32767. The mark and seconds fields refuse a fifth character, so "12345" becomes "1234".
    // Typed letters are refused key by key. Pasted text skips the key filter and falls back to the
    // default whenever it is not plain digits or does not fit in 32 bits.
    const Case cases[] = {
        {"time emptied, then typed", &e.edtTimCount, emptyThenType(L"120"), L"120"},
        {"mark emptied, then typed", &e.edtTimEvent, emptyThenType(L"45"), L"45"},
        {"alarm seconds emptied, then typed", &e.edtSecSec, emptyThenType(L"30"), L"30"},
        {"alarm seconds emptied", &e.edtSecSec, [](lh::ui::Edit& f) { Type(f, L"\b"); }, L"60"},
        {"time emptied", &e.edtTimCount, [](lh::ui::Edit& f) { Type(f, L"\b"); }, L"0"},
        {"mark emptied", &e.edtTimEvent, [](lh::ui::Edit& f) { Type(f, L"\b"); }, L"0"},
        {"time above the range", &e.edtTimCount, [](lh::ui::Edit& f) { Type(f, L"99999"); }, L"32767"},
        {"mark of five digits", &e.edtTimEvent, [](lh::ui::Edit& f) { Type(f, L"12345"); }, L"1234"},
        {"alarm seconds of five digits", &e.edtSecSec, [](lh::ui::Edit& f) { Type(f, L"98765"); }, L"9876"},
        {"a letter typed", &e.edtTimCount, [](lh::ui::Edit& f) { Type(f, L"12a3"); }, L"123"},
        {"letters pasted in the time", &e.edtTimCount, [](lh::ui::Edit& f) { Paste(f, L"1分"); }, L"0"},
        {"letters pasted in the alarm seconds", &e.edtSecSec, [](lh::ui::Edit& f) { Paste(f, L"abc"); }, L"60"},
        {"a minus pasted", &e.edtTimEvent, [](lh::ui::Edit& f) { Paste(f, L"-40"); }, L"0"},
        {"hexadecimal pasted", &e.edtTimEvent, [](lh::ui::Edit& f) { Paste(f, L"$10"); }, L"0"},
        {"leading zeros", &e.edtSecSec, [](lh::ui::Edit& f) { Paste(f, L"0045"); }, L"45"},
        {"a number past 32 bits", &e.edtTimCount, [](lh::ui::Edit& f) { Paste(f, L"99999999999"); }, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from "7", so no case sees what the previous one left. With replace on,
        // the typed keys overwrite it.
        c.field->SetText(L"7");
        c.enter(*c.field);
        EXPECT_EQ(c.field->Text(), c.shown);
        // The text is read both through the wrapper and straight from the window, so the two must
        // agree after each entry.
        EXPECT_EQ(lh::test::WindowText(c.field->Handle()), c.shown);
    }
    // The chosen sections took the numbers the fields ended with.
    EXPECT_EQ(e.FAlarmSections[0].Second, 45);
    EXPECT_EQ(e.FTimerSections[0], 0);
    EXPECT_EQ(e.TimerCount(), 0);
}

TEST_F(SetEditorTest, ATimerSectionShowsItsMarkTakesTheEditsAndTheRootShowsNothing) {
    Editor& e = *editor;
    // The marks are stored directly. Selecting section 1 must then load its 30 into both the edit
    // and the up-down.
    e.FTimerSections = {60, 30, 15};
    const std::vector<lh::ui::TreeNode> sections = Sections(e.trvTimEvent);
    e.trvTimEvent.SetSelected(sections[1]);
    EXPECT_TRUE(e.edtTimEvent.Enabled());
    EXPECT_TRUE(e.updTimEvent.Enabled());
    EXPECT_TRUE(e.lblTimEvent.Enabled());
    EXPECT_EQ(e.edtTimEvent.Text(), L"30");
    EXPECT_EQ(e.updTimEvent.Position(), 30);
    // Type replaces the whole text, so only section 1 changes, from 30 to 45, and sections 0 and 2
    // keep their values.
    Type(e.edtTimEvent, L"45");
    EXPECT_EQ(e.FTimerSections, (std::array<int32_t, 3>{60, 45, 15}));
    // Stepping with the up-down reaches the mark too.
    SendMessageW(e.edtTimEvent.Handle(), WM_KEYDOWN, VK_UP, 1);
    Pump();
    EXPECT_EQ(e.FTimerSections[1], 46);
    // Choosing another section reloads the field from the stored array, here 15 for section 2.
    e.trvTimEvent.SetSelected(sections[2]);
    EXPECT_EQ(e.edtTimEvent.Text(), L"15");

    // Selecting the root disables the field and shows 0. The array still reads 60, 46, 15, so
    // showing the root writes nothing back.
    e.trvTimEvent.SetSelected(e.trvTimEvent.FirstNode());
    EXPECT_FALSE(e.edtTimEvent.Enabled());
    EXPECT_FALSE(e.lblTimEvent.Enabled());
    EXPECT_EQ(e.edtTimEvent.Text(), L"0");
    EXPECT_EQ(e.FTimerSections, (std::array<int32_t, 3>{60, 46, 15}));
}

TEST_F(SetEditorTest, ASoundPointListsTheWaveFilesOfItsOwnFolderWithItsNameInTheBox) {
    // Three files go in the fixture folder. Only the two with a wave extension may be listed,
    // whatever the case of the extension, so notes.txt must be left out.
    for (const wchar_t* name : {L"bell.wav", L"chime.WAV", L"notes.txt"}) WriteFileBytes(name, "RIFF");
    Editor& e = *editor;
    // The point stores a full UTF-8 path. The box is expected to show the bare name, and
    // FSoundFolder the folder with its trailing backslash.
    e.FAlarmSections[0].Filename = Utf8(Folder() + L"bell.wav");
    e.FAlarmSections[0].Second = 20;
    const std::vector<lh::ui::TreeNode> points = Sections(e.lsvSecEvent);
    e.lsvSecEvent.SetSelected(points[0]);
    for (lh::ui::Control* c : std::initializer_list<lh::ui::Control*>{
             &e.edtSecSec, &e.updSecSec, &e.lblSecSec, &e.lblSecFile, &e.cmbSecFile, &e.btnSecPlay, &e.btnSecBrow})
        EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(e.edtSecSec.Text(), L"20");
    EXPECT_EQ(e.cmbSecFile.Text(), L"bell.wav");
    EXPECT_EQ(e.FSoundFolder, Folder());
    ASSERT_FALSE(e.cmbSecFile.Items().empty());
    // The none entry always comes first. The file names after it are sorted before comparing,
    // since the listing order is not fixed here.
    EXPECT_EQ(e.cmbSecFile.Items()[0], L"(なし)");
    EXPECT_EQ(Sorted({e.cmbSecFile.Items().begin() + 1, e.cmbSecFile.Items().end()}),
              (std::vector<std::wstring>{L"bell.wav", L"chime.WAV"}));

    // A point without a file lists the Windows sound folder (none here) and shows "(なし)".
    e.lsvSecEvent.SetSelected(points[1]);
    std::wstring soundFolder;
    // The expected folder comes from GetSoundFolder itself. It may be empty where the Windows
    // Media folder is absent, as the SoundFolder test checks.
    lh::GetSoundFolder(soundFolder);
    EXPECT_EQ(e.FSoundFolder, soundFolder);
    EXPECT_EQ(e.cmbSecFile.Text(), L"(なし)");
    EXPECT_EQ(e.cmbSecFile.ItemIndex(), 0);
    // Merely selecting a point without a file must leave its stored name empty, even though the
    // box shows the none entry.
    EXPECT_EQ(e.FAlarmSections[1].Filename, "");

    // Going back to the root clears and disables the sound controls. Point 0 still holds the file
    // and seconds loaded earlier.
    e.lsvSecEvent.SetSelected(e.lsvSecEvent.FirstNode());
    EXPECT_FALSE(e.cmbSecFile.Enabled());
    EXPECT_FALSE(e.btnSecBrow.Enabled());
    EXPECT_EQ(e.edtSecSec.Text(), L"0");
    EXPECT_EQ(e.cmbSecFile.Text(), L"");
    EXPECT_EQ(e.FAlarmSections[0].Filename, Utf8(Folder() + L"bell.wav"));
    EXPECT_EQ(e.FAlarmSections[0].Second, 20);
}

TEST_F(SetEditorTest, TheSoundBoxStoresThePointsFile) {
    // The other folder holds two wave files and the top folder holds one, so the top folder's list
    // is the none entry followed by bell.wav.
    CreateDirectoryW(InFolder(L"other").c_str(), nullptr);
    WriteFileBytes(L"other\\gong.wav", "RIFF");
    WriteFileBytes(L"other\\horn.wav", "RIFF");
    WriteFileBytes(L"bell.wav", "RIFF");
    Editor& e = *editor;
    e.FAlarmSections[2].Filename = Utf8(Folder() + L"bell.wav");
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[2]);
    // This is a reference to point 2's stored name, so every step below reads what the box has
    // just written.
    std::string& file = e.FAlarmSections[2].Filename;

    // "(なし)" chosen from the list clears the file.
    SendMessageW(EditPart(e.cmbSecFile), WM_KEYDOWN, VK_UP, 1);
    Pump();
    EXPECT_EQ(e.cmbSecFile.Text(), L"(なし)");
    EXPECT_EQ(file, "");

    // A name picked from the list lies in the listed folder.
    SendMessageW(EditPart(e.cmbSecFile), WM_KEYDOWN, VK_DOWN, 1);
    Pump();
    EXPECT_EQ(file, Utf8(Folder() + L"bell.wav"));

    // The full path of an existing file moves the list to its folder, the box keeps its name.
    TypeSound(e.cmbSecFile, InFolder(L"other\\gong.wav"));
    EXPECT_EQ(e.FSoundFolder, InFolder(L"other\\"));
    EXPECT_EQ(e.cmbSecFile.Text(), L"gong.wav");
    EXPECT_EQ(Sorted(e.cmbSecFile.Items()), (std::vector<std::wstring>{L"(なし)", L"gong.wav", L"horn.wav"}));
    EXPECT_EQ(file, Utf8(InFolder(L"other\\gong.wav")));

    // A name that names no file is stored all the same; an emptied box means no file at all.
    TypeSound(e.cmbSecFile, L"missing.wav");
    EXPECT_EQ(file, Utf8(InFolder(L"other\\missing.wav")));
    // A full path names its file as typed, also when there is no such file.
    // A forward slash or a drive without a folder stays as typed.
    for (const std::wstring& full : {InFolder(L"nope\\x.wav"), std::wstring(L"\\\\server\\share\\x.wav"),
                                     std::wstring(L"C:/Sounds/x.wav"), std::wstring(L"E:bell.wav")}) {
        TypeSound(e.cmbSecFile, full);
        EXPECT_EQ(file, Utf8(full));
        EXPECT_EQ(e.cmbSecFile.Text(), full);
        EXPECT_EQ(e.FSoundFolder, InFolder(L"other\\"));
    }
    // An existing file typed with a forward slash moves the list to its folder as well, and the
    // point keeps the path as typed; selected again, it shows its name alone.
    const std::wstring slashed = InFolder(L"other") + L"/horn.wav";
    TypeSound(e.cmbSecFile, slashed);
    EXPECT_EQ(e.cmbSecFile.Text(), L"horn.wav");
    // The folder keeps the forward slash the user typed, so it ends in "other/" rather than a
    // backslash.
    EXPECT_EQ(e.FSoundFolder, InFolder(L"other/"));
    EXPECT_EQ(file, Utf8(slashed));
    // Selecting point 0 and then point 2 again reloads the box from the stored slashed path, so
    // the name and list must be rebuilt from it.
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[2]);
    EXPECT_EQ(e.cmbSecFile.Text(), L"horn.wav");
    EXPECT_EQ(Sorted(e.cmbSecFile.Items()), (std::vector<std::wstring>{L"(なし)", L"gong.wav", L"horn.wav"}));

    // An emptied box stores an empty name, which means no file.
    TypeSound(e.cmbSecFile, L"");
    EXPECT_EQ(file, "");
}

// Without a sound folder a name is taken in the current folder, and stored with its full path.
TEST_F(SetEditorTest, ANameWithoutAFolderIsStoredWithItsFullPath) {
    // The current folder is saved because the test moves into the fixture folder, and it is
    // restored right after the name is typed.
    wchar_t saved[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, saved);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
    Editor& e = *editor;
    // A stored name with no folder part gives an empty FSoundFolder, and the box shows the name
    // exactly as stored.
    e.FAlarmSections[0].Filename = "old.wav";  // stored without a folder
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    EXPECT_EQ(e.FSoundFolder, L"");
    EXPECT_EQ(e.cmbSecFile.Text(), L"old.wav");
    TypeSound(e.cmbSecFile, L"new.wav");
    SetCurrentDirectoryW(saved);
    wchar_t full[MAX_PATH];
    // The expected value is the fixture's new.wav run through GetFullPathNameW, the full path a
    // bare name resolves to while the fixture folder is current.
    GetFullPathNameW(InFolder(L"new.wav").c_str(), MAX_PATH, full, nullptr);
    EXPECT_EQ(e.FAlarmSections[0].Filename, Utf8(full));
}

TEST_F(SetEditorTest, ThePreviewPlaysAnExistingFileOnly) {
    WriteFileBytes(L"bell.wav", "RIFF");
    Editor& e = *editor;
    e.FAlarmSections[0].Filename = Utf8(Folder() + L"bell.wav");
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    // BM_CLICK runs the play button's handler at once. The recording player should then hold the
    // one full path that was previewed.
    SendMessageW(e.btnSecPlay.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(player.played, std::vector<std::wstring>{Folder() + L"bell.wav"});
    // None of these texts names an existing file: the none entry, a missing name and an empty box.
    // No further Play call may happen, so the count stays at 1.
    for (const wchar_t* text : {L"(なし)", L"missing.wav", L""}) {
        TypeSound(e.cmbSecFile, text);
        SendMessageW(e.btnSecPlay.Handle(), BM_CLICK, 0, 0);
    }
    EXPECT_EQ(player.played.size(), 1u);
}

TEST_F(SetEditorTest, TheBrowserStartsInTheListedFolderAndEitherWayTheBoxIsStored) {
    CreateDirectoryW(InFolder(L"other").c_str(), nullptr);
    WriteFileBytes(L"other\\gong.wav", "RIFF");
    WriteFileBytes(L"bell.wav", "RIFF");
    Editor& e = *editor;
    e.FAlarmSections[1].Filename = Utf8(Folder() + L"bell.wav");
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[1]);
    // The overridden browser will answer with gong.wav in the other folder as if the user had
    // picked it.
    e.browseAnswer = InFolder(L"other\\gong.wav");
    SendMessageW(e.btnSecBrow.Handle(), BM_CLICK, 0, 0);
    Pump();
    // The browser is given the folder of the point's current file, with its trailing backslash, as
    // its starting folder.
    EXPECT_EQ(e.browsedFrom, std::vector<std::wstring>{Folder()});
    // The picked file behaves like a typed full path: the list moves to its folder, the box shows
    // its name, and the full path is stored.
    EXPECT_EQ(e.cmbSecFile.Text(), L"gong.wav");
    EXPECT_EQ(e.FSoundFolder, InFolder(L"other\\"));
    EXPECT_EQ(Sorted(e.cmbSecFile.Items()), (std::vector<std::wstring>{L"(なし)", L"gong.wav"}));
    EXPECT_EQ(e.FAlarmSections[1].Filename, Utf8(InFolder(L"other\\gong.wav")));

    // Cancelled: what the box shows is stored.
    e.browseAnswer.reset();
    TypeSound(e.cmbSecFile, L"typed.wav");
    e.FAlarmSections[1].Filename = "changed behind the box";
    SendMessageW(e.btnSecBrow.Handle(), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(e.FAlarmSections[1].Filename, Utf8(InFolder(L"other\\typed.wav")));
}

// The system's file dialog, answered as the user would: the current folder stays where it was.
TEST_F(SetEditorTest, TheFileBrowserLeavesTheCurrentFolderAlone) {
    CreateDirectoryW(InFolder(L"sounds").c_str(), nullptr);
    WriteFileBytes(L"sounds\\gong.wav", "RIFF");
    // The current folder is saved and set to the fixture folder. The check after the dialog
    // compares against the fixture folder.
    wchar_t saved[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, saved);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
    Editor& e = *editor;
    // With this flag the override calls the base class, which opens the system file dialog.
    e.realBrowser = true;
    e.FAlarmSections[0].Filename = Utf8(InFolder(L"sounds\\gong.wav"));
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    std::wstring title;
    // TimedSteps runs this step later, while the click below is still inside the dialog. The step
    // finds the dialog by its class, records its caption, fills the name box and posts OK.
    TimedSteps steps({[&] {
                          HWND dialog = FindWindowW(L"#32770", nullptr);
                          // The step does nothing when no dialog window is open yet.
                          if (!dialog) return;
                          wchar_t caption[128] = {};
                          GetWindowTextW(dialog, caption, 128);
                          title = caption;
                          // The name box of an explorer-style dialog, an edit or a combo box.
                          SetDlgItemTextW(dialog, 0x47c, L"gong.wav");
                          SetDlgItemTextW(dialog, 0x480, L"gong.wav");
                          PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                      }},
                     500);
    // SendMessageW only returns once the button handler has finished, after the dialog has been
    // answered and closed.
    SendMessageW(e.btnSecBrow.Handle(), BM_CLICK, 0, 0);
    wchar_t after[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, after);
    // The folder is read first and then restored, so later tests start from the folder they
    // expect.
    SetCurrentDirectoryW(saved);
    EXPECT_EQ(title, L"ファイルの参照 - アラーム サウンド");
    EXPECT_EQ(std::wstring(after), folder);
    EXPECT_EQ(e.cmbSecFile.Text(), L"gong.wav");
    // The chosen file in the sounds folder is stored with its full path, and the box shows its
    // name.
    EXPECT_EQ(e.FAlarmSections[0].Filename, Utf8(InFolder(L"sounds\\gong.wav")));
}

// A time above the field's range, possible through the first-run import or a hand-edited tree,
// comes back as it was unless the user edits it.
TEST_F(SetEditorTest, TheCallersTimeComesBackUnchangedUntilTheUserEditsIt) {
    Editor& e = *editor;
    // These values include 86400, above the field's range, and 32767, its top. Each one is shown
    // and returned exactly as it was set.
    for (int32_t stored : {86400, 120, 0, 32767}) {
        e.SetTimerCount(stored);
        EXPECT_EQ(e.edtTimCount.Text(), std::to_wstring(stored));
        EXPECT_EQ(e.TimerCount(), stored);
    }
    e.SetTimerCount(86400);
    // Because the key is refused, the field keeps "86400" and TimerCount still reports it
    // unchanged.
    Type(e.edtTimCount, L"4", false);  // the field holds five characters: the key is refused
    EXPECT_EQ(e.TimerCount(), 86400);
    // Typing replaces the text. 40000 clamps to 32767 in the field, and TimerCount now follows the
    // field.
    Type(e.edtTimCount, L"40000");
    EXPECT_EQ(e.edtTimCount.Text(), L"32767");
    EXPECT_EQ(e.TimerCount(), 32767);
    Type(e.edtTimCount, L"360");
    EXPECT_EQ(e.TimerCount(), 360);
}

// The up-down's arrows and the arrow keys step from the time the field shows, a time that the
// caller put there beyond the field's range included; the step lands within the range.
TEST_F(SetEditorTest, TheArrowsStepFromTheTimeTheFieldShows) {
    struct Case {
        int32_t stored;
        bool up;
        const wchar_t* shown;
    };
    // A stored value outside the range steps from the clamped position and stays at the limit.
    // Both directions from 40000 give 32767, and both from -5 give 0. An inner value steps by one,
    // 100 to 101 or 99, and each limit holds against a step past it.
    const Case cases[] = {
        {40000, true, L"32767"}, {40000, false, L"32767"}, {-5, true, L"0"},       {-5, false, L"0"},
        {100, true, L"101"},     {100, false, L"99"},      {32767, true, L"32767"}, {0, false, L"0"},
    };
    for (const Case& c : cases) {
        // Every case runs twice, once by the arrow keys in the edit and once by a click on the
        // up-down.
        for (bool key : {false, true}) {
            SCOPED_TRACE(std::to_string(c.stored) + (c.up ? " up" : " down") + (key ? " by key" : " by arrow"));
            // A fresh editor for each run means no earlier step or stored value carries over.
            Editor e(images, {.Sound = &player});
            e.ShowTimerSetPage();
            // The set is loaded through FillTimerSetEditor. The up-down's position is clamped to 0
            // to 32767, while TimerCount still reports the stored value.
            lh::FillTimerSetEditor(e, lh::test::MakeTimerSet("長い", "countdown", c.stored, 0, 0, 0));
            EXPECT_EQ(e.updTimCount.Position(), std::clamp(c.stored, 0, 32767));
            EXPECT_EQ(e.TimerCount(), c.stored);
            if (key) {
                SendMessageW(e.edtTimCount.Handle(), WM_KEYDOWN, c.up ? VK_UP : VK_DOWN, 1);
                SendMessageW(e.edtTimCount.Handle(), WM_KEYUP, c.up ? VK_UP : VK_DOWN, 1);
            } else {
                // The click lands in the middle across, at a quarter of the height for the upper
                // arrow and three quarters for the lower one. For example, a height of 20 gives y
                // = 5 or y = 15.
                RECT arrows;
                GetClientRect(e.updTimCount.Handle(), &arrows);
                lh::test::ClickAt(e.updTimCount.Handle(), arrows.right / 2,
                                  c.up ? arrows.bottom / 4 : arrows.bottom * 3 / 4);
            }
            Pump();
            EXPECT_EQ(lh::test::WindowText(e.edtTimCount.Handle()), c.shown);
            lh::TTimerSet out;
            // The value taken back by TakeTimerSetEditor must equal what the field shows after the
            // step.
            lh::TakeTimerSetEditor(e, out);
            EXPECT_EQ(std::to_wstring(out.Timer), c.shown);
        }
    }
}

// Each kind's picture is drawn before its name, its transparent colour left out.
TEST_F(SetEditorTest, TheKindBoxDrawsEachKindsPicture) {
    Editor& e = *editor;
    // The item height is read from the combo itself. It must be at least 16 so the picture band
    // checked below fits inside the item.
    const int height = static_cast<int>(SendMessageW(e.cmbTimOption.Handle(), CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GE(height, 16);
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        // The surface is filled with a colour the test then requires every pixel to lose, which
        // shows the whole item rectangle was painted.
        lh::test::DibSurface dib(150, height, RGB(1, 2, 3));
        // A full draw request for one item is built by hand and sent to the combo's parent, as the
        // system would send it, so the owner-draw code paints into the test's surface.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.itemID = UINT(kind);
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = e.cmbTimOption.Handle();
        item.hDC = dib.dc();
        item.rcItem = {0, 0, 150, height};
        SendMessageW(GetParent(e.cmbTimOption.Handle()), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
        const COLORREF ground = GetSysColor(COLOR_WINDOW);
        // The picture is centred vertically, so with a height of 20 its top row is 2 and its
        // bottom row is 17.
        const int top = (height - 16) / 2;
        int picture = 0, text = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 150; ++x) {
                const COLORREF c = dib.Pixel(x, y);
                EXPECT_NE(c, RGB(1, 2, 3)) << x << "," << y;  // the whole item is painted
                if (c == ground) continue;
                // Non-background pixels in columns 2 to 17 count as picture, and those from column
                // 22 on count as text. The thresholds only ask that both were drawn.
                if (x >= 2 && x < 18) ++picture;
                if (x >= 22) ++text;
            }
        EXPECT_GT(picture, 30);
        EXPECT_GT(text, 20);
        // The cell's lower-left pixel is expected to show the window background and not magenta,
        // which would mean the transparent colour was painted.
        EXPECT_EQ(dib.Pixel(2, top + 15), ground);  // the cell's transparent corner
        EXPECT_NE(dib.Pixel(2, top + 15), RGB(255, 0, 255));
    }
}

TEST_F(SetEditorTest, OkAndCancelCloseWithTheirResults) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> press;
        int result;
    };
    // The two buttons are clicked directly. Enter and Escape are posted to the name edit so they
    // pass through the modal loop's message queue.
    const Case cases[] = {
        {"OK", [](Editor& e) { SendMessageW(e.btnOk.Handle(), BM_CLICK, 0, 0); }, lh::ui::mrOk},
        {"Enter", [](Editor& e) { PostMessageW(e.edtAlmName.Handle(), WM_KEYDOWN, VK_RETURN, 0); }, lh::ui::mrOk},
        {"Cancel", [](Editor& e) { SendMessageW(e.btnCancel.Handle(), BM_CLICK, 0, 0); }, lh::ui::mrCancel},
        {"Escape", [](Editor& e) { PostMessageW(e.edtAlmName.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); }, lh::ui::mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(images, {.Sound = &player});
        // TimedSteps fires the press once ShowModal is running its loop. ShowModal then returns
        // the modal result the press set.
        TimedSteps steps({[&] { c.press(e); }});
        EXPECT_EQ(e.ShowModal(), c.result);
    }
}

TEST_F(SetEditorTest, TheUnderlinedLettersFocusTheLabelledControls) {
    Editor& e = *editor;
    // The alarm tab is hidden and the timer page shown with kind 0, so the time field and the
    // event group are visible for the letters to reach.
    e.tstAlm.SetTabVisible(false);
    e.pclOptSet.SetActivePage(&e.tstTim);
    e.cmbTimOption.SetItemIndex(0);
    e.cmbTimOptionChange();
    e.Show();
    SetForegroundWindow(e.Handle());
    Pump();
    // This maps the window that has the focus back to its control wrapper, so it can be compared
    // with the expected fields.
    const auto focused = [] { return lh::ui::WinControl::FromHandle(GetFocus()); };
    e.edtTimName.SetFocus();
    struct Press {
        WORD letter;
        lh::ui::WinControl* target;
    };
    // Each letter moves the focus to the control its label names. The A press finds its label
    // disabled and leaves the focus on the name field, where N put it.
    const Press presses[] = {
        {'O', &e.cmbTimOption}, {'T', &e.edtTimCount}, {'I', &e.trvTimEvent}, {'N', &e.edtTimName},
        {'A', &e.edtTimName},  // the mark's label is disabled while no section is chosen
    };
    for (const Press& p : presses) {
        TypeKey(GetFocus(), p.letter, true);
        EXPECT_EQ(focused(), p.target) << char(p.letter);
    }
    // Selecting a section enables the mark's label, so the same A now reaches the mark field.
    e.trvTimEvent.SetSelected(Sections(e.trvTimEvent)[0]);
    TypeKey(GetFocus(), 'A', true);
    EXPECT_EQ(focused(), &e.edtTimEvent);
    // The other page's letters do not answer.
    TypeKey(GetFocus(), 'F', true);
    EXPECT_EQ(focused(), &e.edtTimEvent);
    e.Hide();
}

// The focus that comes to a number field by the keyboard selects its number, so that what is
// typed replaces it; a click puts the caret where it lands.
TEST_F(SetEditorTest, ANumberFieldReachedByTheKeyboardIsTypedOver) {
    Editor& timer = *editor;
    // The timer editor gets kind 0 and section 1, so the time and mark fields are both shown and
    // enabled.
    timer.ShowTimerSetPage();
    timer.cmbTimOption.SetItemIndex(0);
    timer.cmbTimOptionChange();
    timer.trvTimEvent.SetSelected(Sections(timer.trvTimEvent)[1]);
    // A second editor shows the alarm page with point 0 selected, which enables its seconds field.
    Editor alarm(images, {.Sound = &player});
    alarm.ShowAlarmSetPage();
    alarm.lsvSecEvent.SetSelected(Sections(alarm.lsvSecEvent)[0]);
    // Each character is sent as a key press to whatever window has the focus at that moment.
    const auto type = [](const wchar_t* keys) {
        for (const wchar_t* k = keys; *k; ++k) TypeKey(GetFocus(), WORD(*k));
    };
    struct Case {
        const char* name;
        Editor& form;
        lh::ui::Edit& field;
        const wchar_t* before;
        std::function<void()> reach;
        const wchar_t* keys;
        const wchar_t* shown;
    };
    // Every keyboard arrival must select the old number, so "0" followed by "90" gives "90". A
    // click near the right edge keeps the caret behind the text, so "12" followed by "3" gives
    // "123", including after the editor is left and activated again.
    const Case cases[] = {
        {"Tab into the time", timer, timer.edtTimCount, L"0", [&] {
             timer.cmbTimOption.SetFocus();
             TypeKey(GetFocus(), VK_TAB);
         }, L"90", L"90"},
        {"Shift+Tab into the time", timer, timer.edtTimCount, L"120", [&] {
             timer.trvTimEvent.SetFocus();
             // Shift is held only for the Tab and released when this scope ends.
             lh::test::HeldKeys shift(true, false);
             TypeKey(GetFocus(), VK_TAB);
         }, L"45", L"45"},
        {"the time's letter", timer, timer.edtTimCount, L"30", [&] {
             timer.edtTimName.SetFocus();
             TypeKey(GetFocus(), 'T', true);
         }, L"8", L"8"},
        {"Tab into a mark", timer, timer.edtTimEvent, L"15", [&] {
             timer.trvTimEvent.SetFocus();
             TypeKey(GetFocus(), VK_TAB);
         }, L"6", L"6"},
        {"Tab into the alarm seconds", alarm, alarm.edtSecSec, L"5", [&] {
             alarm.lsvSecEvent.SetFocus();
             TypeKey(GetFocus(), VK_TAB);
         }, L"7", L"7"},
        {"a click behind the time", timer, timer.edtTimCount, L"12", [&] {
             timer.edtTimName.SetFocus();
             Pump();
             lh::test::ClickAt(timer.edtTimCount.Handle(), timer.edtTimCount.ClientWidth() - 4,
                               timer.edtTimCount.ClientHeight() / 2);
         }, L"3", L"123"},
        {"a click behind the time, the editor left and activated again", timer, timer.edtTimCount, L"12", [&] {
             lh::test::ClickAt(timer.edtTimCount.Handle(), timer.edtTimCount.ClientWidth() - 4,
                               timer.edtTimCount.ClientHeight() / 2);
             lh::test::SwitchAwayAndBack(timer.Handle());
         }, L"3", L"123"},
    };
    // Each case shows its form, sets the old text, reaches the field and checks it has the focus
    // before typing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.form.Show();
        SetForegroundWindow(c.form.Handle());
        Pump();
        c.field.SetText(c.before);
        c.reach();
        ASSERT_EQ(GetFocus(), c.field.Handle());
        type(c.keys);
        EXPECT_EQ(lh::test::WindowText(c.field.Handle()), c.shown);
        // The form is hidden between cases, so the next case's SetForegroundWindow activates it
        // afresh.
        c.form.Hide();
        Pump();
    }
}

// The sound box's edit part is a window of the system's: clicked into, the box is the active
// control and Tab goes on to the preview button.
TEST_F(SetEditorTest, TabGoesOnFromTheSoundBoxOnceItsEditPartIsClicked) {
    Editor& e = *editor;
    e.ShowAlarmSetPage();
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    e.Show();
    SetForegroundWindow(e.Handle());
    Pump();
    // The focus starts on the seconds field, the control just before the sound box.
    e.edtSecSec.SetFocus();
    Pump();
    const HWND edit = EditPart(e.cmbSecFile);
    // The click gives the focus to the combo's own edit window. The editor must still treat the
    // combo as its active control, so Tab goes on to the preview button.
    lh::test::ClickAt(edit, 5, 5);
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(e.ActiveControl(), &e.cmbSecFile);
    TypeKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), e.btnSecPlay.Handle());
    e.Hide();
}

// The focus that comes back to the sound box by the keyboard selects its text, also after a click
// put the caret behind it, so that what is typed replaces it; a click again keeps the caret where
// it lands.
TEST_F(SetEditorTest, TheSoundBoxReachedByTheKeyboardIsTypedOver) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> reach;
        const wchar_t* shown;  // "C:/Sounds/x.wav" there before, then "Q" typed
    };
    // This puts the caret behind the edit part's text with a click, as a user would.
    const auto clickBehindText = [](Editor& e) { lh::test::ClickBehindText(EditPart(e.cmbSecFile)); };
    // Shift+Tab and the F letter are keyboard arrivals and must select the text, so Q replaces it.
    // The clicks keep the caret behind the text, so Q is appended.
    const Case cases[] = {
        {"Shift+Tab", [](Editor&) {
             lh::test::HeldKeys shift(true, false);
             TypeKey(GetFocus(), VK_TAB);
         }, L"Q"},
        {"its label's letter", [](Editor&) { TypeKey(GetFocus(), 'F', true); }, L"Q"},
        {"a click behind the text", clickBehindText, L"C:/Sounds/x.wavQ"},
        {"a click behind the text, the editor left and activated again", [&](Editor& e) {
             clickBehindText(e);
             lh::test::SwitchAwayAndBack(e.Handle());
         }, L"C:/Sounds/x.wavQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(images, {.Sound = &player});
        e.ShowAlarmSetPage();
        // A stored path with forward slashes is shown whole in the box, as the sound box test
        // established, so the box text is a known full path.
        e.FAlarmSections[0].Filename = "C:/Sounds/x.wav";
        e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
        e.Show();
        SetForegroundWindow(e.Handle());
        Pump();
        const HWND edit = EditPart(e.cmbSecFile);
        // Typed in once the box was reached from the seconds, and a click put the caret behind.
        e.edtSecSec.SetFocus();
        TypeKey(GetFocus(), VK_TAB);
        ASSERT_EQ(GetFocus(), edit);
        TypeSound(e.cmbSecFile, L"C:/Sounds/x.wav");
        clickBehindText(e);
        ASSERT_EQ(GetFocus(), edit);
        TypeKey(edit, VK_TAB);
        ASSERT_NE(GetFocus(), edit);
        c.reach(e);
        ASSERT_EQ(GetFocus(), edit);
        // Q is sent straight to the edit part, so it lands wherever the focus handling left the
        // caret or selection.
        SendMessageW(edit, WM_CHAR, L'Q', 1);
        Pump();
        EXPECT_EQ(e.cmbSecFile.Text(), c.shown);
        // A bare Q is stored joined to the listed folder. The appended text is a full path, so it
        // is stored exactly as typed.
        if (std::wstring(c.shown) == L"Q") {
            EXPECT_EQ(e.FAlarmSections[0].Filename, Utf8(e.FSoundFolder + L"Q"));
        } else {
            EXPECT_EQ(e.FAlarmSections[0].Filename, Utf8(c.shown));
        }
        e.Hide();
        Pump();
    }
}

TEST_F(SetEditorTest, EachKindOfSetShowsItsOwnPageAlone) {
    Editor& timer = *editor;
    timer.ShowTimerSetPage();
    EXPECT_EQ(timer.Caption(), L"タイマーセットのプロパティ");
    EXPECT_EQ(timer.pclOptSet.ActivePage(), &timer.tstTim);
    // The tab control shows only one tab, the page of the set's kind.
    EXPECT_EQ(SendMessageW(timer.pclOptSet.Handle(), TCM_GETITEMCOUNT, 0, 0), 1);
    // The first focus goes to the set's name field.
    EXPECT_EQ(timer.ActiveControl(), &timer.edtTimName);
    Editor alarm(images, {.Sound = &player});
    alarm.ShowAlarmSetPage();
    EXPECT_EQ(alarm.Caption(), L"アラームセットのプロパティ");
    EXPECT_EQ(alarm.pclOptSet.ActivePage(), &alarm.tstAlm);
    EXPECT_FALSE(alarm.tstTim.TabVisible());
    EXPECT_EQ(SendMessageW(alarm.pclOptSet.Handle(), TCM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_EQ(alarm.ActiveControl(), &alarm.edtAlmName);
}

TEST_F(SetEditorTest, ATimerSetGoesInAndComesBackByItsKind) {
    // Every set is marked enabled, so the check below can see the editor set that flag on the way
    // out.
    const auto set = [](const char* name, const char* kind, int32_t timer, int32_t s0, int32_t s1, int32_t s2) {
        lh::TTimerSet t = lh::test::MakeTimerSet(name, kind, timer, s0, s1, s2);
        t.Enabled = true;
        return t;
    };
    struct Case {
        const char* name;
        lh::TTimerSet in;
        int shownKind;
        bool timeShown;
        std::function<void(Editor&)> edit;
        lh::TTimerSet out;
    };
    // The kinds map to indices countdown 0, stopwatch 1 and chaintime 2, and a stopwatch hides the
    // time. An untouched time of 86400 comes back as it was. Switching to a stopwatch zeroes the
    // time and the marks. A kind spelled with another case matches none of the three, shows index
    // -1, and only the edited name comes back.
    const Case cases[] = {
        {"a countdown of a day, untouched", set("一日", "countdown", 86400, 60, 30, 15), 0, true, [](Editor&) {},
         set("一日", "countdown", 86400, 60, 30, 15)},
        {"a chain set", set("チェーン", "chaintime", 30, 60, 30, 15), 2, true, [](Editor&) {},
         set("チェーン", "chaintime", 30, 60, 30, 15)},
        {"a stopwatch", set("計る", "stopwatch", 0, 0, 0, 0), 1, false, [](Editor&) {},
         set("計る", "stopwatch", 0, 0, 0, 0)},
        {"a countdown edited", set("三分", "countdown", 180, 60, 30, 15), 0, true,
         [](Editor& e) {
             Type(e.edtTimName, L"一分半");
             Type(e.edtTimCount, L"90");
             e.trvTimEvent.SetSelected(Sections(e.trvTimEvent)[2]);
             Type(e.edtTimEvent, L"5");
         },
         set("一分半", "countdown", 90, 60, 30, 5)},
        {"a countdown switched to a stopwatch", set("三分", "countdown", 180, 60, 30, 15), 0, true,
         [](Editor& e) {
             SendMessageW(e.cmbTimOption.Handle(), WM_KEYDOWN, VK_DOWN, 1);
             Pump();
         },
         set("三分", "stopwatch", 0, 0, 0, 0)},
        {"a kind none of the three: only the name comes back", set("手書き", "Countdown", 7, 1, 2, 3), -1, true,
         [](Editor& e) { Type(e.edtTimName, L"改名"); }, set("改名", "Countdown", 7, 1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(images, {.Sound = &player});
        e.ShowTimerSetPage();
        lh::FillTimerSetEditor(e, c.in);
        EXPECT_EQ(e.cmbTimOption.ItemIndex(), c.shownKind);
        EXPECT_EQ(e.edtTimCount.Visible(), c.timeShown);
        EXPECT_EQ(e.gbxTimEvent.Visible(), c.timeShown);
        c.edit(e);
        // The output starts as a copy of the input with Enabled cleared. Every expected set has
        // Enabled true, so TakeTimerSetEditor is what sets it.
        lh::TTimerSet out = c.in;
        out.Enabled = false;
        lh::TakeTimerSetEditor(e, out);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(SetEditorTest, AnAlarmSetGoesInAndComesBackWithItsPoints) {
    // The file exists so that point 0's folder listing includes it.
    WriteFileBytes(L"bell.wav", "RIFF");
    lh::TAlarmSet in;
    in.Enabled = true;
    in.Name = "ベル";
    in.Sections[0].Filename = Utf8(Folder() + L"bell.wav");
    in.Sections[0].Second = 30;
    in.Sections[0].Enabled = true;
    in.Sections[1].Second = 10;
    Editor& e = *editor;
    e.ShowAlarmSetPage();
    // Filling and then taking into a fresh default set must reproduce the input in full: name,
    // flag and all three points.
    lh::FillAlarmSetEditor(e, in);
    EXPECT_EQ(e.edtAlmName.Text(), L"ベル");
    lh::TAlarmSet untouched;
    lh::TakeAlarmSetEditor(e, untouched);
    EXPECT_EQ(untouched, in);

    // The edits are a new name, point 0 cleared by typing the none entry, and point 2's seconds
    // set to 5.
    Type(e.edtAlmName, L"鐘");
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[0]);
    TypeSound(e.cmbSecFile, L"(なし)");
    e.lsvSecEvent.SetSelected(Sections(e.lsvSecEvent)[2]);
    Type(e.edtSecSec, L"5");
    // Taking into a copy of the input shows that point 1 stays untouched and point 0 keeps its 30
    // seconds after its file is cleared.
    lh::TAlarmSet out = in;
    lh::TakeAlarmSetEditor(e, out);
    EXPECT_EQ(out.Name, "鐘");
    EXPECT_EQ(out.Sections[0].Filename, "");
    EXPECT_EQ(out.Sections[0].Second, 30);
    EXPECT_EQ(out.Sections[1], in.Sections[1]);
    EXPECT_EQ(out.Sections[2].Second, 5);
    EXPECT_EQ(out.Sections[2].Filename, "");
}

TEST(SoundFolder, TheWindowsMediaFolderWithItsDelimiter) {
    struct Case {
        const wchar_t* folder;
        const wchar_t* withDelimiter;
    };
    // A backslash is added unless the folder already ends in one or in a drive colon. An empty
    // folder comes back as a single backslash.
    const Case cases[] = {
        {L"C:\\WINDOWS", L"C:\\WINDOWS\\"}, {L"C:\\", L"C:\\"}, {L"D:", L"D:"}, {L"", L"\\"},
        {L"\\\\server\\share", L"\\\\server\\share\\"},
    };
    for (const Case& c : cases) {
        std::wstring r;
        lh::AddPathDelimiter(c.folder, r);
        EXPECT_EQ(r, c.withDelimiter) << c.folder;
    }
    std::wstring windows, found;
    lh::GetWindowsFolder(windows);
    ASSERT_FALSE(windows.empty());
    // The expected Media path is built without doubling the backslash when the Windows folder
    // already ends in one.
    const std::wstring media = windows + (windows.back() == L'\\' ? L"" : L"\\") + L"Media";
    const bool existed = GetFileAttributesW(media.c_str()) != INVALID_FILE_ATTRIBUTES;
    // Where Media is missing, GetSoundFolder must give an empty folder. The test then creates
    // Media to check the case where it exists.
    if (!existed) {
        lh::GetSoundFolder(found);
        EXPECT_EQ(found, L"");
        ASSERT_TRUE(CreateDirectoryW(media.c_str(), nullptr));
    }
    lh::GetSoundFolder(found);
    // Media is removed only when this test created it, so an existing system folder is left alone.
    if (!existed) RemoveDirectoryW(media.c_str());
    // With Media present, the sound folder is its path plus a trailing backslash.
    EXPECT_EQ(found, media + L"\\");
}

}  // namespace
