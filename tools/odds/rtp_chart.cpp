/*
 * Draws the report rows as a grouped bar chart with cairo and saves it as a PNG. The rows are
 * first reduced to a scale, a list of series and a list of wagers; each wager then gets a group,
 * with one bar slot per series. A series' place in its list sets its colour in both the legend and
 * the bars, and its offset within each group. Every height goes through the one scale, so bars,
 * intervals, diamonds and fair lines can be compared directly.
 */
#include "tools/odds/rtp_chart.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>

namespace odds {

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 820;
constexpr double kLeft = 90, kRight = 20, kTop = 110, kBottom = 150;
// A 36-fold payout, stake included, on one of 38 pockets: 0.9474 of the stake.
constexpr double kFairDoubleZero = 36.0 / 38.0;

struct Colour {
    double r, g, b;
};

// Indexed by a series' place in the list; the eighth series and any after it share the last entry,
// grey.
constexpr std::array<Colour, 8> kSeriesColours = {{{0.16, 0.42, 0.69},
                                                   {0.55, 0.74, 0.90},
                                                   {0.80, 0.40, 0.10},
                                                   {0.96, 0.70, 0.45},
                                                   {0.25, 0.60, 0.30},
                                                   {0.45, 0.75, 0.45},
                                                   {0.65, 0.85, 0.60},
                                                   {0.5, 0.5, 0.5}}};

// The three row fields that tell the bars of one wager apart; rows that agree in all of them share
// a colour and a slot.
struct Series {
    int table;
    bool flag;
    std::string previousRound;

    bool matches(const ReportRow& row) const {
        return row.table == table && row.maxAmountFlag == flag &&
               row.previousRound == previousRound;
    }
    // The table number and the previous round make up the label: "any" reads as the flag being
    // set, and anything other than "any" or "win" reads as a loss.
    std::string label() const {
        const std::string after = previousRound == "any"
                                      ? "flag set"
                                      : (previousRound == "win" ? "after a win" : "after a loss");
        return "table " + std::to_string(table) + ", " + after;
    }
};

struct Scale {
    double low, high; // RTP at the bottom and the top of the plot
    // Maps a return to a height by its logarithm, so equal ratios are equally far apart. With low
    // 0.5 and high 2, a return of 1 has share 0.5 and lands at 820 - 150 - 0.5 * 560 = 390.
    // Clamping draws values beyond the ends on the edge and keeps zero or negative ones, such as
    // the return of a wager that never won, out of the logarithm.
    double y(double rtp) const {
        const double clamped = std::clamp(rtp, low, high);
        const double share = (std::log(clamped) - std::log(low)) / (std::log(high) - std::log(low));
        return kHeight - kBottom - share * (kHeight - kTop - kBottom);
    }
};

// Keeps the order of first appearance, so the order of the rows decides colours and bar positions.
std::vector<Series> seriesOf(const std::vector<ReportRow>& rows) {
    std::vector<Series> series;
    for (const ReportRow& row : rows) {
        const bool known = std::any_of(series.begin(), series.end(),
                                       [&](const Series& s) { return s.matches(row); });
        if (!known) {
            series.push_back({row.table, row.maxAmountFlag, row.previousRound});
        }
    }
    return series;
}

std::vector<std::string> wagersOf(const std::vector<ReportRow>& rows) {
    std::vector<std::string> wagers;
    for (const ReportRow& row : rows) {
        if (std::find(wagers.begin(), wagers.end(), row.wager) == wagers.end()) {
            wagers.push_back(row.wager);
        }
    }
    return wagers;
}

// Widens 0.8..1.0 to take in the rows, then rounds outwards to powers of two, so that the axis
// lines, which double each time, meet both ends. Lows are floored at 0.05 because an interval can
// reach zero or below, which has no logarithm. A low of 0.8 gives 0.5, a high of 1.3 gives 2, and
// the lowest possible bottom is 1/32.
Scale scaleOf(const std::vector<ReportRow>& rows) {
    double high = 1.0;
    double low = 0.8;
    for (const ReportRow& row : rows) {
        high = std::max({high, row.rtpInterval().high, row.predicted.rtp});
        low = std::min(low, std::max(0.05, row.rtpInterval().low));
    }
    return {std::pow(2.0, std::floor(std::log2(low))), std::pow(2.0, std::ceil(std::log2(high)))};
}

// Cuts the wager's name at its first colon to keep the slanted label short; a name without one is
// used whole.
std::string shortName(const std::string& wager) {
    const auto colon = wager.find(':');
    return colon == std::string::npos ? wager : wager.substr(0, colon);
}

void setColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size, bool centred) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_move_to(cr, centred ? x - extents.width / 2 - extents.x_bearing : x, y);
    cairo_show_text(cr, s.c_str());
}

void drawAxis(cairo_t* cr, const Scale& scale) {
    cairo_set_line_width(cr, 1);
    // The slight excess over scale.high keeps the top line from being lost to rounding.
    for (double rtp = scale.low; rtp <= scale.high * 1.0001; rtp *= 2) {
        const double y = scale.y(rtp);
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kWidth - kRight, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        text(cr, 8, y + 5, std::to_string(static_cast<int>(std::lround(rtp * 100))) + " %", 15,
             false);
    }
}

void drawFairLine(cairo_t* cr, const Scale& scale) {
    const double y = scale.y(kFairDoubleZero);
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    cairo_set_line_width(cr, 2);
    const double dashes[] = {10, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, kLeft, y);
    cairo_line_to(cr, kWidth - kRight, y);
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so it is cleared for whatever is stroked next.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Only lays the path; the caller strokes it for a hollow diamond or fills it for a solid one.
void diamond(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 5);
    cairo_line_to(cr, x + 5, y);
    cairo_line_to(cr, x, y + 5);
    cairo_line_to(cr, x - 5, y);
    cairo_close_path(cr);
}

// The bar stands on the bottom of the scale, not on zero, which a log scale cannot show; its
// length is therefore no measure of the return, only its top is.
void drawBar(cairo_t* cr, const Scale& scale, const ReportRow& row, double x, double width,
             Colour colour) {
    const double base = scale.y(scale.low);
    const double top = scale.y(row.rtp());
    setColour(cr, colour);
    cairo_rectangle(cr, x, top, width, base - top);
    cairo_fill(cr);
    const Interval interval = row.rtpInterval();
    const double centre = x + width / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, centre, scale.y(interval.low));
    cairo_line_to(cr, centre, scale.y(interval.high));
    // The interval's end caps are half as wide as the bar.
    cairo_move_to(cr, centre - width / 4, scale.y(interval.low));
    cairo_line_to(cr, centre + width / 4, scale.y(interval.low));
    cairo_move_to(cr, centre - width / 4, scale.y(interval.high));
    cairo_line_to(cr, centre + width / 4, scale.y(interval.high));
    cairo_stroke(cr);
    if (row.hasPrediction) {
        // Both diamonds are drawn in the black left set by the interval, hollow for the uniform
        // wheel and filled for the measured one.
        diamond(cr, centre, scale.y(row.predicted.rtp));
        cairo_stroke(cr);
        diamond(cr, centre, scale.y(row.predictedOnWheel.rtp));
        cairo_fill(cr);
    }
}

void drawGroupFair(cairo_t* cr, const Scale& scale, double x, double width, double fair) {
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, scale.y(fair));
    cairo_line_to(cr, x + width, scale.y(fair));
    cairo_stroke(cr);
}

void drawLegend(cairo_t* cr, const std::vector<Series>& series) {
    double x = kLeft;
    const double y = 70;
    for (std::size_t i = 0; i < series.size(); ++i) {
        setColour(cr, kSeriesColours[std::min(i, kSeriesColours.size() - 1)]);
        cairo_rectangle(cr, x, y - 12, 14, 14);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, x + 20, y, series[i].label(), 14, false);
        x += 205;
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, kLeft, 98,
         "bars: measured, with 95 % intervals · diamonds: the steer rules' prediction on this "
         "wheel (filled) and on a uniform one (hollow) · red: fair (dashed 94.74 %; solid, the "
         "wager's own)",
         14, false);
}

} // namespace

bool writeRtpChart(const std::vector<ReportRow>& allRows, const std::filesystem::path& file,
                   std::string& error) {
    // The first-spin rows go before the scale is worked out, or their wide intervals would stretch
    // the axis for all the others.
    std::vector<ReportRow> rows;
    std::copy_if(allRows.begin(), allRows.end(), std::back_inserter(rows),
                 [](const ReportRow& row) { return row.previousRound != "first"; });
    // The surface is declared before the context, so the context is destroyed first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                               cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, kLeft, 34, "Return to player by wager (log scale)", 24, false);

    const Scale scale = scaleOf(rows);
    const std::vector<Series> series = seriesOf(rows);
    const std::vector<std::string> wagers = wagersOf(rows);
    drawAxis(cr, scale);
    drawLegend(cr, series);

    // Bars take 80 % of a group and the rest is split between its two sides. With 10 wagers and 4
    // series a group is 1490 / 10 = 149 wide, a bar 29.8, and each margin 14.9.
    const double groupWidth = (kWidth - kLeft - kRight) / static_cast<double>(wagers.size());
    const double barWidth =
        groupWidth * 0.8 / static_cast<double>(std::max<std::size_t>(1, series.size()));
    for (std::size_t g = 0; g < wagers.size(); ++g) {
        const double groupX = kLeft + groupWidth * static_cast<double>(g) + groupWidth * 0.1;
        for (const ReportRow& row : rows) {
            if (row.wager != wagers[g]) {
                continue;
            }
            // The slot comes from the series list, not from a count of the wager's rows, so a
            // wager lacking a series leaves a gap and the other bars keep their places.
            for (std::size_t s = 0; s < series.size(); ++s) {
                if (series[s].matches(row)) {
                    drawBar(cr, scale, row, groupX + barWidth * static_cast<double>(s), barWidth,
                            kSeriesColours[std::min(s, kSeriesColours.size() - 1)]);
                    // Drawn again after each bar, across the whole group, because a bar filled
                    // later would cover the line.
                    drawGroupFair(cr, scale, groupX, barWidth * static_cast<double>(series.size()),
                                  row.fair.rtp);
                }
            }
        }
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_save(cr);
        // groupX already lies a tenth of the group in, so 0.4 more reaches its middle. The label
        // starts there and slopes down to the right; save and restore keep the shift and the
        // rotation from adding up over the groups.
        cairo_translate(cr, groupX + groupWidth * 0.4, kHeight - kBottom + 14);
        cairo_rotate(cr, 0.45);
        text(cr, 0, 0, shortName(wagers[g]), 15, false);
        cairo_restore(cr);
    }
    // Drawn after the bars so that they do not hide it.
    drawFairLine(cr, scale);

    cairo_surface_flush(surface.get());
    // A surface that could not be created carries its error status to this call, so that failure
    // is reported here too.
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace odds
