#pragma once
// The ad configuration server's answer, read and checked before anything of it is used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AdConfigAnswer {
    int adShowCounter = -1; // "adTimer"; -1 when the answer has none
    // Absent when the answer leaves that list as it is.
    std::optional<std::vector<std::string>> intertialAdSequence;
    std::optional<std::vector<std::string>> bannerAdSequence;
    std::optional<std::vector<std::string>> rewardAdSequence;
};

// Reads a non-empty body. Keys match without regard to case. A list with more entries than a
// list may hold is cut to its first kMaxAdSequenceEntries. Returns nullopt and names the problem
// when the body is no JSON object, lacks the "ads" object, gives "adTimer" or a kept "ad_name"
// as anything but a string, or holds a list that is no array of objects.
std::optional<AdConfigAnswer> parseAdConfigAnswer(std::string_view body, std::string& problem);

// "adTimer" text as a decimal number: leading blanks, a sign and digits, up to the first other
// character; 0 when there are no digits; clamped to the int range.
int decimalTimerValue(std::string_view text);
