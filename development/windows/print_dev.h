#pragma once
// The PrintDev command of the lay-up window: the development of the current
// sail (developed again first when the sail was computed anew behind the
// window), printed as three jobs (head, middle and bottom sections) on the
// default printer, or written as three PDF files when there is no printer.
namespace vn6 {

class Program;

// Title of the message box that reports a printing failure.
inline constexpr const char* kPrintDevTitle = "Layup Print development";

void PrintDevClick(Program& program);

}  // namespace vn6
