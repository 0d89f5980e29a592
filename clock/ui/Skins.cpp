// The window colours: the colour menus built from the files beside the program, and the applying
// of one file to every part of the clock window that takes its colours.
#include "clock/ui/Skins.h"

#include <algorithm>

#include "clock/core/CommaText.h"
#include "clock/core/DataFiles.h"
#include "clock/settings/SettingsLayout.h"
#include "clock/ui/frmMain.h"
#include "platform/Files.h"
#include "platform/Handles.h"
#include "platform/Text.h"

namespace lh {
namespace {

namespace L = layout;

constexpr const wchar_t* SkinCategory = L"ウィンドウカラー(&C)";
constexpr const wchar_t* SkinHint = L"ウィンドウカラーを変更します。";
constexpr int SkinGroup = 4;  // checking one colour unchecks the others

// Takes every item captioned Caption out of Items and their children.
void DeleteCaptionItems(ui::ActionClientItems& Items, std::wstring_view Caption) {
    for (int i = Items.Count() - 1; i >= 0; --i) {
        if (ui::CaptionsMatch(Items[i].Caption(), Caption)) Items.Delete(i);
        else DeleteCaptionItems(Items[i].Items(), Caption);
    }
}

}  // namespace

ui::TColor BlendColor(HDC Dc, ui::TColor A, ui::TColor B) {
    return BlendColors(GetNearestColor(Dc, ui::ColorToRGB(A)), GetNearestColor(Dc, ui::ColorToRGB(B)));
}

std::vector<std::wstring> ListSkinFiles(const std::wstring& Folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW((Folder + L"*.skn").c_str(), &found));
    if (!search) return names;
    do {
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(search.Get(), &found));
    return names;
}

std::string ReadSkinText(const std::wstring& Path) { return ReadDataFileText(Path).value_or(std::string()); }

void TfrmMain::BuildSkinMenu() {
    // The menus let go of the actions before the actions go.
    mnuColor->Clear();
    DeleteCaptionItems(mbrMenu.Items(), SkinCategory);
    DeleteCaptionItems(tbrMenu.Items(), SkinCategory);
    skinActions_.clear();

    const std::wstring folder = GetAppPath();
    const std::vector<std::wstring> files = ListSkinFiles(folder);
    FSkins.clear();
    for (const std::wstring& file : files)
        FSkins.push_back(MakeCommaPair(file, WideFromUtf8(SkinDisplayName(ReadSkinText(folder + file)))));

    // Compared exactly: "Blue.skn" is not the stored "blue.skn". A stored choice whose file has
    // gone gives the default one whole, as no choice does, rather than a window half recoloured.
    const auto indexOf = [&files](std::wstring_view File) {
        const auto found = std::find(files.begin(), files.end(), File);
        return found == files.end() ? -1 : static_cast<int>(found - files.begin());
    };
    int current = indexOf(
        SettingsTree(options_.SettingsRoot).ReadString(L::Option::Section, L::Option::Skin, L::Option::SkinDefault));
    if (current < 0) current = indexOf(L::Option::SkinDefault);
    for (int i = 0; i < static_cast<int>(FSkins.size()); ++i) {
        std::wstring file, name;
        GetCommaPair(i, FSkins, file, name);
        ui::Action& action = *skinActions_.emplace_back(std::make_unique<ui::Action>());
        action.SetCategory(SkinCategory);
        action.SetCaption(name);
        action.SetGroupIndex(SkinGroup);
        action.SetHint(SkinHint);
        action.SetImageIndex(-1);
        action.SetTag(i);
        action.OnExecute = [this](ui::Component* sender) { SkinActionExecute(sender); };
        acmMain.Add(action);
        if (i == current) action.SetChecked(true);
        mnuColor->Add(action);  // its check mark is the action's
        if (i == current) ApplySkin(i);
    }
    ui::InsertCategoryItem(acmMain, SkinCategory, 1, ui::FindClientItem(mbrMenu, {L"メニュー", L"常に手前に表示"}));
}

void TfrmMain::ApplySkin(int Index) {
    if (Index < 0 || Index >= static_cast<int>(FSkins.size())) return;
    std::wstring file, name;
    GetCommaPair(Index, FSkins, file, name);
    // Stored also when the file has gone meanwhile.
    SettingsTree(options_.SettingsRoot).WriteString(L::Option::Section, L::Option::Skin, file);
    const std::wstring path = GetAppPath() + file;
    if (!FileExists(path)) return;
    const SkinColors c = ReadSkinColors(ReadSkinText(path));
    FBackColor = c.Back;
    FBaseColor = c.Bace;
    const ui::TColor head = [this, &c] {
        const WindowDC surface(Handle());
        return BlendColor(surface.Get(), c.Bace, c.Item);
    }();

    lblVanaTime.Font().SetColor(c.Vana);
    lblEarthTime.Font().SetColor(c.Eart);

    SetColor(c.Back);
    tbsMain.SetColor(c.Back);
    lblHelp.SetColor(c.Back);
    lblTimeHelp.SetColor(c.Back);
    pnlMenu.SetEdgeColor(c.Back);

    pnlTime.SetLineColor(c.Edge);
    pclMain.SetLineColor(c.Edge);

    ui::ActionBarColorMap colors = mbrMenu.ColorMap();
    colors.color = colors.highlightColor = colors.btnSelectedColor = c.Bace;
    mbrMenu.SetColorMap(colors);
    tbrMenu.SetColorMap(colors);
    mnuMain.SetColor(colors.color);
    timerPage.mnuAlarm.SetColor(colors.color);

    pnlMenu.SetColor(c.Bace);
    pnlTime.SetEdgeColor(c.Bace);
    pclMain.SetEdgeColor(c.Bace);

    pclMain.TabStyle().SetPassiveTabColor(c.Item);

    FPageColors = PageColors{c.Item, head};
    for (int page = 0; page < MainPageCount; ++page)
        if (PageBuilt(page)) ApplyPageColors(page);

    // The frame's shades follow "Back" and "Bace" even where the window's colour stays.
    Invalidate();
    if (const int page = pclMain.ActivePage(); IsMainPage(page))
        RedrawWindow(ltsTab[page].Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A page built after a colour file was applied takes its colours when it is built.
void TfrmMain::ApplyPageColors(int Index) {
    if (FPageColors && IsMainPage(Index)) pages_[Index]->ApplyColors(FPageColors->Item, FPageColors->Head);
}

void TfrmMain::SkinActionExecute(ui::Component* Sender) {
    auto* action = dynamic_cast<ui::Action*>(Sender);
    if (!action) return;
    ApplySkin(static_cast<int>(action->Tag()));
    action->SetChecked(true);
    actTabExecute(int(FCurrentPage));
}

void TfrmMain::appMainSettingChange(WPARAM Flag) {
    if (Flag != 0) RebuildSkinMenu();
}

bool TfrmMain::WMPowerBroadcast(WPARAM Event) {
    if (Event != PBT_APMRESUMEAUTOMATIC) return false;
    RebuildSkinMenu();
    return true;
}

void TfrmMain::RebuildSkinMenu() {
    if (menuLoops_ > 0) {
        skinRebuildPending_ = true;
        return;
    }
    skinRebuildPending_ = false;
    BuildSkinMenu();
    mbrMenu.SetFont(Font());
}

// The chosen item runs after its menu loop has ended: the rebuild waits in the queue until then.
void TfrmMain::MenuLoopChanged(bool Entered) {
    if (Entered) {
        ++menuLoops_;
        return;
    }
    if (menuLoops_ > 0) --menuLoops_;
    if (menuLoops_ == 0 && skinRebuildPending_) PostMessageW(Handle(), SkinRebuildMessage, 0, 0);
}

}  // namespace lh
