// skill.ini as the skill page reads it, through the data files' reader: each job's line of grade
// codes and the thirty caps it shows at a level.
#include <cstdint>
#include <string>
#include <vector>

#include "clock/core/CommaText.h"
#include "clock/core/SkillCap.h"
#include "clock/ui/models/SkillPageModel.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace lh;

void CheckCaps(std::string_view Line, uint8_t Level) {
    static SkillPageModel model;
    model.ShowSkillCaps(Line, Level);
    const std::vector<std::string> codes = SplitCommaText(Line);
    for (int i = 0; i < SkillItemCount; ++i) {
        const SkillCapCell& cell = model.Cap(i);
        const std::string code = size_t(i) < codes.size() ? codes[size_t(i)] : std::string();
        LH_FUZZ_CHECK(cell.Text.Size() <= CellText::Capacity);
        // A grade the table knows, up to level 75, shows its cap; anything else a grey "-".
        if (GetSkillGrade(code) == NoSkillGrade || Level > SkillMaxLevel) {
            LH_FUZZ_CHECK(cell.Text == "-" && cell.Color == SkillNoCapColor);
            continue;
        }
        const int32_t cap = GetSkillCap(code, Level);
        LH_FUZZ_CHECK(cap > 0 && cap < NoSkillCap && cell.Color == SkillCapColor);
        LH_FUZZ_CHECK(cell.Text == std::string(GradeCodeText(code).View()) + "   " + std::to_string(cap));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string read = fuzz::ReadAsDataFile(fuzz::AsText(Data, Size));
    const std::string_view text = read;
    for (int job = -1; job <= SkillJobCount; ++job) {
        const std::string line = SkillLineOf(text, job);
        LH_FUZZ_CHECK(!fuzz::HasLineBreak(line));
        if (job < 0 || job == SkillJobCount) LH_FUZZ_CHECK(line == NoSkillLine);
    }
    LH_FUZZ_CHECK(SkillLineOf(std::nullopt, 0) == NoSkillLine);

    // The page shows one job at a time: the first byte chooses it, the last the level (the level
    // field holds 1 to 75; the page is handed any byte).
    const int job = Size == 0 ? 0 : Data[0] % SkillJobCount;
    const uint8_t level = Size == 0 ? 1 : Data[Size - 1];
    const std::string line = SkillLineOf(text, job);
    CheckCaps(line, level);
    CheckCaps(line, SkillMaxLevel + 1);
    return 0;
}
