#pragma once
// Every section and value of the settings tree, with the defaults its readers use. Where two
// readers of one value use different defaults, both are named here. Stored forms: Int = REG_DWORD,
// Bool = "0"/"1" string, Str = REG_SZ.
#include "clock/settings/SettingsTree.h"

#include <cstdint>
#include <string>

namespace lh::layout {

inline constexpr const wchar_t* RootKeyPath = L"Software\\Nadrel\\Lumen Hour";

// Main window geometry in normal mode (Int; Maximized and Allways Bool).
namespace Window {
inline constexpr const wchar_t* Section = L"Window";
inline constexpr const wchar_t* Height = L"Height";
inline constexpr const wchar_t* Width = L"Width";
inline constexpr const wchar_t* Top = L"Top";
inline constexpr const wchar_t* Left = L"Left";
inline constexpr const wchar_t* Maximized = L"Maximized";
inline constexpr const wchar_t* Allways = L"Allways";
inline constexpr int32_t HeightDefault = 324;
inline constexpr int32_t WidthDefaultAtStartUp = 514;
inline constexpr int32_t WidthDefaultLeavingSimpleMode = 490;
inline constexpr int32_t TopDefault = 10;
inline constexpr int32_t LeftDefault = 10;
inline constexpr bool MaximizedDefault = false;
inline constexpr bool AllwaysDefault = false;
}  // namespace Window

// Window position in simple mode (Int).
namespace WindowSimple {
inline constexpr const wchar_t* Section = L"Window\\Simple";
inline constexpr const wchar_t* Top = L"Top";
inline constexpr const wchar_t* Left = L"Left";
inline constexpr int32_t TopDefault = 10;
inline constexpr int32_t LeftDefault = 10;
}  // namespace WindowSimple

namespace Option {
inline constexpr const wchar_t* Section = L"Option";
inline constexpr const wchar_t* Racial = L"Racial";          // Int, race row, -1 none
inline constexpr const wchar_t* Chocobo = L"Chocobo";        // Int, stable, -1 none
inline constexpr const wchar_t* SkillJob = L"SkillJob";      // Int, job, -1 none
inline constexpr const wchar_t* SkillLv = L"SkillLv";        // Int, skill page level
inline constexpr const wchar_t* SimpleMode = L"SimpleMode";  // Bool, start in simple mode
inline constexpr const wchar_t* Page = L"Page";              // Int, active page 0 to 6
inline constexpr const wchar_t* Skin = L"Skin";              // Str, colour file name without folder
inline constexpr const wchar_t* TimeServerAccess = L"TimeServerAccess";  // Bool, ask before syncing
inline constexpr const wchar_t* WebAccess = L"WebAccess";                // Bool, ask before the web site
inline constexpr const wchar_t* NewVersionAccess = L"NewVersionAccess";  // Bool, ask before the update check
inline constexpr int32_t RacialDefault = -1;
inline constexpr int32_t ChocoboDefault = -1;
inline constexpr int32_t SkillJobDefault = -1;
inline constexpr int32_t SkillLvDefault = 1;
inline constexpr bool SimpleModeDefault = false;
inline constexpr int32_t PageDefault = 0;
inline constexpr const wchar_t* SkinDefault = L"blue.skn";
inline constexpr bool AccessDefault = true;  // all three access confirmations
}  // namespace Option

// Mouse wheel.
namespace OptionScroll {
inline constexpr const wchar_t* Section = L"Option\\Scroll";
inline constexpr const wchar_t* NewEnable = L"NewEnable";  // Bool
inline constexpr const wchar_t* Count = L"Count";          // Int, lines per notch
inline constexpr bool NewEnableDefaultMainWindow = false;
inline constexpr bool NewEnableDefaultOptionsDialog = true;
inline constexpr int32_t CountDefault = 3;
// The options dialog's range; a stored count outside it is brought into it where read.
inline constexpr int32_t MinCount = 1;
inline constexpr int32_t MaxCount = 99;
constexpr int32_t ClampCount(int32_t Lines) { return Lines < MinCount ? MinCount : Lines > MaxCount ? MaxCount : Lines; }
}  // namespace OptionScroll

// Calendar page check boxes (Bool).
namespace OptionCalendar {
inline constexpr const wchar_t* Section = L"Option\\Calendar";
inline constexpr const wchar_t* Ballista = L"Ballista";
inline constexpr const wchar_t* Racial = L"Racial";
inline constexpr const wchar_t* Jeuno = L"Jeuno";
inline constexpr bool CheckDefault = true;  // all three
}  // namespace OptionCalendar

// The update module's proxy.
namespace OptionProxy {
inline constexpr const wchar_t* Section = L"Option\\Proxy";
inline constexpr const wchar_t* Enable = L"Enable";                          // Bool
inline constexpr const wchar_t* UseInternetSetting = L"UseInternetSetting";  // Bool
inline constexpr const wchar_t* Server = L"Server";                          // Str
inline constexpr const wchar_t* Port = L"Port";                              // Int
inline constexpr bool EnableDefault = false;
inline constexpr bool UseInternetSettingDefault = false;
inline constexpr const wchar_t* ServerDefault = L"";
inline constexpr int32_t PortDefault = 0;
}  // namespace OptionProxy

namespace Time {
inline constexpr const wchar_t* Section = L"Time";
inline constexpr const wchar_t* Server = L"Server";            // Str
inline constexpr const wchar_t* ExecuteSync = L"ExecuteSync";  // Bool, synchronise at start-up
// The options dialog shows an empty server; the main window's synchronisation falls back to its
// first built-in host instead.
inline constexpr const wchar_t* ServerDefaultOptionsDialog = L"";
inline constexpr bool ExecuteSyncDefault = false;
}  // namespace Time

// Time-server history, most recent first: Count (Int) and Item00.. (Str). Items at or above Count
// are stale and ignored.
namespace TimeHistory {
inline constexpr const wchar_t* Section = L"Time\\History";
inline constexpr const wchar_t* Count = L"Count";
inline constexpr int32_t MaxCount = 10;
inline constexpr const wchar_t* ItemDefault = L"";
std::wstring ItemIdent(int32_t Index);  // "Item" + two digits
}  // namespace TimeHistory

namespace Timer {
inline constexpr const wchar_t* Section = L"Timer";
inline constexpr const wchar_t* Count = L"Count";  // Int, number of timer sets, at most MaxTimerSets
inline constexpr const wchar_t* Flag = L"Flag";    // Bool, the first-run import has run
inline constexpr const wchar_t* Flag2 = L"Flag2";  // Bool, the chain-timer sets have been added
inline constexpr bool FlagDefault = false;
inline constexpr int32_t SlotDefault = -1;  // no set chosen
std::wstring SlotIdent(int32_t Slot);       // Int, "Item1" to "Item12": the set chosen in slot 1 to 12
}  // namespace Timer

// One timer set per key "Timer\Timer-SetNN" (00 to Count - 1), its warning marks in the sub-keys
// Section0 to Section2. Every value reads as empty or 0 when missing.
namespace TimerSet {
inline constexpr const wchar_t* Name = L"Name";      // Str
inline constexpr const wchar_t* Option = L"Option";  // Str, the kind (KindCountdown, ...)
inline constexpr const wchar_t* Timer = L"Timer";    // Int, seconds, or the enemy level of a chain set
inline constexpr const wchar_t* Second = L"Second";  // Int, in a section sub-key; 0 = off
std::wstring Section(int32_t Number);                   // "Timer\Timer-Set" + two digits
std::wstring SubSection(int32_t Number, int32_t Mark);  // its "Section0" to "Section2"
}  // namespace TimerSet

// The alarm set bound to each timer slot: Int, 0 none, n the set stored as Alarm-Set(n - 1).
namespace TimerAlarm {
inline constexpr const wchar_t* Section = L"Timer\\Alarm";
inline constexpr int32_t ItemDefault = 0;
std::wstring ItemIdent(int32_t SlotIndex);  // "Item0" (slot 1) to "Item11" (slot 12)
}  // namespace TimerAlarm

namespace Alarm {
inline constexpr const wchar_t* Section = L"Alarm";
inline constexpr const wchar_t* Count = L"Count";  // Int, number of alarm sets, at most MaxAlarmSets
}  // namespace Alarm

// One alarm set per key "Alarm\Alarm-SetNN" (00 to Count - 1), its sound points in the sub-keys
// Section0 to Section2; a point sounds exactly when its file name is not empty. Every value reads
// as empty or 0 when missing.
namespace AlarmSet {
inline constexpr const wchar_t* Name = L"Name";          // Str
inline constexpr const wchar_t* Filename = L"Filename";  // Str, in a section sub-key: full path
inline constexpr const wchar_t* Second = L"Second";      // Int, in a section sub-key
std::wstring Section(int32_t Number);                    // "Alarm\Alarm-Set" + two digits
std::wstring SubSection(int32_t Number, int32_t Point);  // its "Section0" to "Section2"
}  // namespace AlarmSet

namespace InternetSettings {
inline constexpr const wchar_t* KeyPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
inline constexpr const wchar_t* ProxyEnable = L"ProxyEnable";  // DWORD, non-zero = on
inline constexpr const wchar_t* ProxyServer = L"ProxyServer";  // string
}  // namespace InternetSettings

// The number of timer or alarm sets stored, by SetCountOf: the stored count where it can be
// right, else the set keys there from 00 on, never more than the list holds. Every reader of
// the sets takes its number from here.
int32_t ReadTimerSetCount(const SettingsTree& Tree);
int32_t ReadAlarmSetCount(const SettingsTree& Tree);
// The stored history count, limited to the list, so a hand-edited count cannot overrun it.
// Below 0 or unreadable reads as 0.
int32_t ReadTimeHistoryCount(const SettingsTree& Tree);

}  // namespace lh::layout
