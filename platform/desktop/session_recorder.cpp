/*
 * Writes a played session as a script that replays it. Events become pending lines tagged with a
 * boundary, the number of frames stepped before them; when a frame step ends, the lines that are
 * due are sorted and written with "frames N" commands between them. Two counters keep this in
 * line: frames_ counts the steps begun in the game, written_ the frames the script has stepped so
 * far. The header goes out before any other line, and finish() writes what remains, from the
 * destructor or the exit hook, whichever comes first.
 */
#include "platform/desktop/session_recorder.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/key_names.h"
#include "engine/system/log.h"
#include "platform/desktop/adjustable_wall_clock.h"

namespace desktop {
namespace {

// settingsForRecording removes these keys, so their values do not reach the recording.
constexpr const char* kSecretSettings[] = {"adSdkKey", "startAppId"};

// The shortest text that reads back as the same float.
std::string floatText(float value) {
    // Without a precision to_chars gives the shortest exact form: 0.1f becomes "0.1", where
    // to_string would write "0.100000".
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

std::string pointText(engine::Vec2 point) {
    return floatText(point.x) + " " + floatText(point.y);
}

const char* touchVerb(runner::TouchPhase phase) {
    switch (phase) {
    case runner::TouchPhase::Down:
        return "down";
    case runner::TouchPhase::Move:
        return "move";
    case runner::TouchPhase::Up:
        return "up";
    case runner::TouchPhase::Cancel:
        return "cancel";
    }
    return "cancel";
}

bool isScriptWord(std::string_view word) {
    return !word.empty() && word.find_first_of(" \t\r\n") == std::string_view::npos;
}

// A `set` line that restores one stored value; empty when a script line cannot hold it (the
// key must be one word, as every name in a line is).
std::string setLine(const engine::StoredEntry& entry) {
    if (!isScriptWord(entry.key))
        return {};
    const std::string head = "set " + entry.key + " ";
    if (const auto* flag = std::get_if<bool>(&entry.value))
        return head + "bool " + (*flag ? "true" : "false");
    if (const auto* number = std::get_if<int64_t>(&entry.value))
        return head + "int " + std::to_string(*number);
    if (const auto* real = std::get_if<float>(&entry.value))
        return head + "float " + floatText(*real);
    const auto& text = std::get<std::string>(entry.value);
    // Text runs to the end of its line, so inner spaces are fine, but a line break or a blank at
    // either end is refused: "a b" fits, " a" does not. Empty text fits too.
    const bool fits = text.find_first_of("\r\n") == std::string::npos &&
                      (text.empty() || (text.front() != ' ' && text.front() != '\t' &&
                                        text.back() != ' ' && text.back() != '\t'));
    return fits ? head + "string " + text : std::string{};
}

// The recording being written, finished by the exit hook when the process ends through exit()
// from below the frame loop (Xlib's handlers of a lost or destroyed window do so).
SessionRecorder* recordingAtExit = nullptr;

void finishRecordingAtExit() {
    if (recordingAtExit != nullptr)
        recordingAtExit->finish();
}

void watchForExit(SessionRecorder* recorder) {
    // The static registers the hook once per process, however many recorders are made; the hook
    // then finishes the one set last.
    static const bool hooked = std::atexit(finishRecordingAtExit) == 0;
    if (!hooked)
        engine::logWarning("recording: no exit hook; a window lost to an X error ends it early");
    recordingAtExit = recorder;
}

} // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::open(const std::filesystem::path& file,
                                                       Start start, std::string& error,
                                                       RealMs realMs) {
    auto out = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::trunc);
    if (!*out) {
        error = "cannot write the recording " + file.string();
        return nullptr;
    }
    return std::make_unique<SessionRecorder>(std::move(out), std::move(start), std::move(realMs));
}

// An empty realMs falls back to the steady clock. realStart_ is read through realMs_, so realMs_
// must stay declared before it in the class.
SessionRecorder::SessionRecorder(std::unique_ptr<std::ostream> out, Start start, RealMs realMs)
    : out_(std::move(out)), start_(std::move(start)),
      realMs_(realMs ? std::move(realMs) : RealMs(AdjustableWallClock::steadyMs)),
      realStart_(realMs_()) {
    watchForExit(this);
}

SessionRecorder::~SessionRecorder() {
    finish();
    // A recorder made later may have taken the hook over, so only its current holder clears it.
    if (recordingAtExit == this)
        recordingAtExit = nullptr;
}

int64_t SessionRecorder::gameTimeMs() const {
    // Computed from the total, so the rounding of single frames does not add up: 1 frame is 16 ms,
    // 90 frames are 1500 ms. Clock jumps already recorded count as game time.
    return static_cast<int64_t>(frames_) * 1000 / 60 + caughtUpMs_;
}

long SessionRecorder::stepBoundary() const {
    // During a step frames_ already includes the running frame. Something that happens within the
    // third step gets boundary 2, so the replay has it ready before that frame runs.
    return inStep_ ? frames_ - 1 : frames_;
}

void SessionRecorder::frameBegins() {
    if (!headerWritten_)
        writeHeader();
    // If 60 frames (1000 ms) took 4000 ms of real time, `ahead` is 3000. Above the slack this
    // writes "clock +3000" and adds it to caughtUpMs_, so the same gap is not recorded twice. Real
    // time behind the game gives a negative value and no line.
    const int64_t ahead = realMs_() - realStart_ - gameTimeMs();
    if (ahead > kClockSlackMs) {
        caughtUpMs_ += ahead;
        add(frames_, "clock +" + std::to_string(ahead), false);
    }
}

void SessionRecorder::frameStepBegins() {
    ++frames_;
    inStep_ = true;
}

void SessionRecorder::frameStepEnds() {
    inStep_ = false;
    // Lines at boundary frames_ wait, because more events may arrive before the next step and must
    // be sorted together with them.
    writeLinesUpTo(frames_ - 1);
    // Every line up to this frame is out; the frames since the last one go out every second,
    // so that a process that dies loses at most that.
    if (frames_ - written_ >= kFramesPerWrite) {
        // With written_ at 100 and frames_ at 160 this writes "frames 60"; a line waiting at
        // boundary 160 still lands on time.
        writeLine("frames " + std::to_string(frames_ - written_));
        written_ = frames_;
        out_->flush();
    }
}

void SessionRecorder::touch(runner::TouchPhase phase, engine::Vec2 point) {
    add(frames_, std::string(touchVerb(phase)) + " " + pointText(point), false);
}

void SessionRecorder::backKey() {
    key(engine::Key::Back);
}

void SessionRecorder::key(engine::Key key) {
    // The `true` marks a command that itself steps a frame in the replay, which writeLinesUpTo
    // counts in written_.
    add(frames_, "key " + std::string(engine::keyName(key)), true);
}

void SessionRecorder::background() {
    add(frames_, "background", false);
}

void SessionRecorder::foreground() {
    add(frames_, "foreground", false);
}

// The replay's host answers every "()Z" method true and has every method until told otherwise:
// a line is needed only where this host answered differently from what the replay's would now.
void SessionRecorder::hostAnswered(std::string_view method, bool returnsBool, bool found,
                                   bool value) {
    if (!isScriptWord(method))
        return;
    std::optional<runner::RecordedHostAnswer> line;
    // missing_ and answers_ mirror what the replay's host would say at this point, so they change
    // only together with a recorded line.
    const bool wasMissing = missing_.contains(method);
    if (!found) {
        if (!wasMissing) {
            missing_.emplace(method);
            line = runner::RecordedHostAnswer{std::string(method), std::nullopt};
        }
    } else {
        const auto known = answers_.find(method);
        const bool replayAnswer = known == answers_.end() ? true : known->second;
        // A method that returns no bool has no answer to compare, so it keeps the replay's and
        // needs a line only if it was missing before. For a bool method, a first false differs
        // from the default true and is recorded; a second false is not.
        const bool wanted = returnsBool ? value : replayAnswer;
        if (wasMissing || (returnsBool && wanted != replayAnswer)) {
            missing_.erase(std::string(method));
            answers_[std::string(method)] = wanted;
            line = runner::RecordedHostAnswer{std::string(method), wanted};
        }
    }
    if (!line)
        return;
    // Answers given before the header exists are held for it.
    if (!headerWritten_) {
        launchAnswers_.push_back(runner::hostAnswerLine(*line));
        return;
    }
    // As a command the line has no "#! " in front.
    add(stepBoundary(), runner::hostAnswerLine(*line).substr(3), false);
}

void SessionRecorder::callbackDelivered(std::string_view name, std::string_view argument) {
    if (!isScriptWord(name))
        return;
    std::string text = "host call " + std::string(name);
    if (!argument.empty()) {
        // The callback is left out entirely rather than replayed with a cut argument.
        if (!isScriptWord(argument)) {
            engine::logWarning("recording: the argument of \"%s\" does not fit a script line",
                               std::string(name).c_str());
            return;
        }
        text += " " + std::string(argument);
    }
    add(frames_, std::move(text), true);
}

void SessionRecorder::httpAnswered(runner::RecordedHttpAnswer answer) {
    // Both lines share one boundary. The sort puts the answer, which steps no frame, before the
    // "http wait" that does, so the wait finds its answer there.
    const long boundary = stepBoundary();
    add(boundary, runner::httpAnswerLine(answer), false);
    add(boundary, "http wait", true);
}

void SessionRecorder::add(long boundary, std::string text, bool stepsFrame) {
    // The closing line has been written by then, so later events are dropped.
    if (finished_)
        return;
    pending_.push_back({boundary, std::move(text), stepsFrame});
}

void SessionRecorder::writeLine(const std::string& text) {
    *out_ << text << '\n';
}

void SessionRecorder::writeHeader() {
    headerWritten_ = true;
    writeLine("# A session of the game, recorded as it was played. Replay it with");
    writeLine("#   roulette --headless --script THIS_FILE");
    writeLine(runner::recordingLine());
    writeLine(runner::seedLine(start_.seed));
    writeLine(runner::clockLine(start_.clockMs));
    writeLine(runner::windowLine(start_.window));
    writeLine(runner::settingsLine(start_.settingsJson));
    for (const auto& answer : launchAnswers_)
        writeLine(answer);
    launchAnswers_.clear();
    // A value that no script line can hold is skipped with a warning, and the others are still
    // written.
    for (const auto& entry : start_.store) {
        const std::string line = setLine(entry);
        if (line.empty())
            engine::logWarning("recording: the stored value of \"%s\" does not fit a script line",
                               entry.key.c_str());
        else
            writeLine(line);
    }
    out_->flush();
}

void SessionRecorder::writeLinesUpTo(long boundary) {
    // Within one gap between frames: the lines that step no frame, then those that do.
    auto ready = std::stable_partition(pending_.begin(), pending_.end(), [boundary](const Line& l) {
        return l.boundary <= boundary;
    });
    // The sort is stable, so lines of one boundary and kind keep their order of arrival; a touch's
    // "down" stays before its "move".
    std::stable_sort(pending_.begin(), ready, [](const Line& a, const Line& b) {
        return a.boundary != b.boundary ? a.boundary < b.boundary : !a.stepsFrame && b.stepsFrame;
    });
    for (auto line = pending_.begin(); line != ready; ++line) {
        // A stepping line can push its neighbours back: of two keys at boundary 10, the first
        // moves written_ to 11, so the second replays one frame late.
        if (line->boundary < written_)
            engine::logWarning("recording: \"%s\" replays %ld frame(s) late", line->text.c_str(),
                               written_ - line->boundary);
        // With written_ at 7, a key at boundary 10 gives "frames 3", then the key, and written_
        // becomes 11.
        const long at = std::max(line->boundary, written_);
        if (at > written_)
            writeLine("frames " + std::to_string(at - written_));
        writeLine(line->text);
        written_ = line->stepsFrame ? at + 1 : at;
    }
    pending_.erase(pending_.begin(), ready);
    out_->flush();
}

void SessionRecorder::finish() {
    if (finished_)
        return;
    // A session that ends before its first frame still gets a header.
    if (!headerWritten_)
        writeHeader();
    // No pending line has a boundary above frames_, so this writes them all.
    writeLinesUpTo(std::max(frames_, written_));
    finished_ = true;
    // Frames played after the last line are added, unless stepping lines have already brought the
    // script that far.
    if (frames_ > written_)
        writeLine("frames " + std::to_string(frames_ - written_));
    writeLine("# end of the recording");
    out_->flush();
}

std::string settingsForRecording(const std::filesystem::path& settingsFile) {
    if (settingsFile.empty())
        return "{}";
    std::ifstream in(settingsFile);
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object())
        return "{}";
    for (const char* secret : kSecretSettings)
        settings.erase(secret);
    // An indent of -1 keeps the settings on one line, as the header needs, and invalid UTF-8 is
    // replaced instead of throwing.
    return settings.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace desktop
