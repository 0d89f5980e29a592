#pragma once
// Skill caps by grade and level, and the time window of a chain timer.
#include <cstdint>
#include <string_view>

namespace lh {

// Returned by GetSkillCap when there is no cap (no such skill, unknown grade, level above 75).
inline constexpr int32_t NoSkillCap = 999;
// Returned by GetSkillGrade for any code that is not a grade.
inline constexpr uint8_t NoSkillGrade = 99;

// Grade index 0 (A+) to 11 (F) of a skill.ini code such as "a+" or "b_"; exact and case-sensitive.
uint8_t GetSkillGrade(std::string_view Code);
uint8_t GetSkillGrade(std::wstring_view Code);

// The highest skill reachable at Level with that grade.
int32_t GetSkillCap(std::string_view Code, uint8_t Level);
int32_t GetSkillCap(std::wstring_view Code, uint8_t Level);

// Seconds of a chain window: (5 - min(Chain, 4)) × (Base + 10), Base the enemy level and Chain
// the chains counted so far.
int32_t CalcChainTime(int32_t Base, int32_t Chain);

}  // namespace lh
