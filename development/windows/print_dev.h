#pragma once
// The PrintDev command of the lay-up window: the development of the current
// sail (developed again first when the sail was computed anew behind the
// window), printed as three jobs (head, middle and bottom sections) on the
// default printer, or written as three PDF files when there is no printer.
// The default printer is looked up once, under the hourglass; a job the
// printer does not take is reported and the jobs after it are not sent.
namespace vn6 {

class Program;

// Title of the message box that reports a printing failure.
inline constexpr const char* kPrintDevTitle = "Layup Print development";

void PrintDevClick(Program& program);

}  // namespace vn6
