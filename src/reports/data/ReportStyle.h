#pragma once

#include "reports/data/ReportDocument.h"

// The house style of every report: quiet colours and measures that print well
// in black and white as well as in colour.
namespace report::style {

constexpr QRgb Ink = 0xff1e1e1e;
constexpr QRgb Muted = 0xff6b6b6b;
constexpr QRgb Accent = 0xff3e5a3a;      // title, rules, group lines
constexpr QRgb HeadingBand = 0xffdfe7da; // column headings
constexpr QRgb GroupBand = 0xffe9efe5;   // outer group headers
constexpr QRgb SubgroupBand = 0xfff3f6f0;
constexpr QRgb ZebraBand = 0xfff7f8f6;
constexpr QRgb Hairline = 0xffb9c2b4;

constexpr double TitlePoints = 15;
constexpr double SmallPoints = 7.5;
inline double cellPadX() { return fromMm(1.2); }
inline double cellPadY() { return fromMm(0.7); }
inline double hairline() { return fromPoints(0.4); }
inline double rule() { return fromPoints(0.9); }

} // namespace report::style
