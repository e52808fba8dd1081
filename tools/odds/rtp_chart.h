#pragma once
// The report's chart: return to player of every row, grouped by wager, on a log scale, with the
// 95 % intervals, the predicted figures and the fair return drawn in.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/odds/odds_report.h"

namespace odds {

// Writes the chart as a PNG; false, with `error`, when it cannot be written. The first-spin rows
// (a few dozen rounds each) are left out.
bool writeRtpChart(const std::vector<ReportRow>& rows, const std::filesystem::path& file,
                   std::string& error);

} // namespace odds
