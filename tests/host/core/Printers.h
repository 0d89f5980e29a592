/*
 * Gives GoogleTest readable printouts for the calendar types when an expectation fails. GoogleTest
 * finds PrintTo by argument-dependent lookup, so these overloads must stay in namespace lh beside
 * the types they print.
 */
#pragma once
// Readable GoogleTest output for the calendar types; include it wherever they are compared.
#include <ostream>

#include "clock/core/DateTime.h"
#include "clock/core/VanaTime.h"

namespace lh {

// Fields print without zero padding, so 09:00:01 shows as 9:0:1.
inline void PrintTo(const TVanaDateTime& t, std::ostream* os) {
    *os << t.Year << '/' << t.Month << '/' << t.Day << ' ' << t.Hour << ':' << t.Minute << ':' << t.Second
        << " weekday " << t.Weekday << " moon " << t.Moon;
}

// A DateTime is decoded into its fields first, so it prints in the same form as DateTimeFields.
inline void PrintTo(const DateTime& t, std::ostream* os) {
    const DateTimeFields f = DecodeDateTime(t);
    *os << f.Year << '-' << f.Month << '-' << f.Day << ' ' << f.Hour << ':' << f.Minute << ':' << f.Second << '.'
        << f.Millisecond;
}

inline void PrintTo(const DateTimeFields& f, std::ostream* os) {
    *os << f.Year << '-' << f.Month << '-' << f.Day << ' ' << f.Hour << ':' << f.Minute << ':' << f.Second << '.'
        << f.Millisecond;
}

}  // namespace lh
