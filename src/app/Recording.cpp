/*
 * Turns a recording into its text and back. The Format functions give the pieces in file order
 * (the start, a block for each frame, the closing words), and SealedLine closes the last line with
 * a checksum that runs over all the text before it. ParseRecording goes through the same order in
 * one pass, hands each line to a small reader and gives back the whole recording or a message
 * about the first thing that does not fit. Writers and readers share the name tables and the
 * checksum, so a change to the layout on one side has to be made on the other.
 */
#include "app/Recording.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

#include "engine/ads/AdSdk.h"

namespace {

// Read back with >>, which stops at a blank, so it has to stay a single word.
const char* const kMagic = "gemfield-vigil-recording";

// Every window event a recording keeps, by the name it is written under, in the order of
// engine::WindowEventKind.
constexpr std::array<const char*, engine::kWindowEventKinds> kEventNames{
    "key-down", "key-up", "pad-axis", "pad-down", "pad-up", "pad-removed", "window", "will-background",
    "did-background", "will-foreground", "did-foreground", "terminating", "quit", "mouse-down", "finger-down",
};

// In the order of engine::PointerCall: FormatFrame uses the call's value as the index and
// ReadPointer casts the index back, so a reordering on one side alone would change what a press
// means.
constexpr std::array kCallNames{"down", "drag", "up", "cancel"};

// A float's exact bits (copied, not cast: the browser build's library has no std::bit_cast).
std::string Bits(float value) {
    // 1.0f becomes "3f800000". The width is fixed by zero padding, and eight digits with the
    // closing null fill the nine characters.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
    return text;
}

// Reads the hex of a float's bits; only finite values are taken.
bool ReadFloat(std::istream& in, float& value) {
    // Takes just what Bits writes: eight digits, lower case. "7f800000" has the right form but is
    // infinity, so the last test refuses it; by then `value` has been overwritten, so a caller
    // must not use it after false.
    std::string word;
    if (!(in >> word) || word.size() != 8) return false;
    std::uint32_t bits = 0;
    for (char c : word) {
        int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        // Each digit pushes the earlier ones up four bits, so eight of them fill the 32 bits
        // exactly, the first one highest.
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value);
}

bool ReadBool(std::istream& in, bool& value) {
    int n = -1;
    if (!(in >> n) || (n != 0 && n != 1)) return false;
    value = n == 1;
    return true;
}

bool ReadSlot(std::istream& in, InputSlot& slot) {
    std::string word;
    if (!(in >> word)) return false;
    if (word == "a")
        slot = InputSlot::Arrival;
    else if (word == "b")
        slot = InputSlot::Frame;
    else
        return false;
    return true;
}

bool ReadPointer(std::istream& in, RecordedInput& input) {
    std::string call;
    if (!ReadSlot(in, input.slot) || !(in >> call >> input.pointerId)) return false;
    input.pointer = true;
    for (std::size_t i = 0; i < kCallNames.size(); ++i)
        if (call == kCallNames[i]) {
            input.call = static_cast<engine::PointerCall>(i);
            return ReadFloat(in, input.at.x) && ReadFloat(in, input.at.y);
        }
    return false;
}

bool ReadEvent(std::istream& in, RecordedInput& input) {
    std::string name;
    std::array<long long, 3>& f = input.event.fields;
    if (!ReadSlot(in, input.slot) || !(in >> name >> f[0] >> f[1] >> f[2])) return false;
    for (std::size_t i = 0; i < kEventNames.size(); ++i)
        if (name == kEventNames[i]) {
            input.event.kind = static_cast<engine::WindowEventKind>(i);
            // Asked last, once both the kind and its three fields are in place, so that numbers
            // which do not fit the event refuse the line.
            return input.event.FieldsFit();
        }
    return false;
}

// Reads "save N" and its N bytes.
bool ReadSave(std::istream& in, std::optional<std::string>& save) {
    std::string word;
    if (!(in >> word)) return false;
    // No save: `save` stays empty, and the line's newline is left for ParseRecording to take.
    if (word == "-") return true;
    std::size_t size = 0;
    std::istringstream number(word);
    // The eof test wants the whole word to be the number: "12x" stops at the x and is refused. The
    // size is held to 16 MB before a buffer of that size is made.
    if (!(number >> size) || !number.eof() || size > (1u << 24)) return false;
    // Taken with get, not >>, since the save's bytes start right after this one newline and may
    // themselves begin with blanks.
    if (in.get() != '\n') return false;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return false;
    save = std::move(bytes);
    return true;
}

// Every word of the line read, and nothing after it.
bool LineEnds(std::istream& line) {
    // Blanks at the end of the line pass. A line whose reading has already failed also looks ended
    // here, so the caller has to check its own reads first.
    std::string rest;
    return !(line >> rest);
}

// A screen a replay can lay its UI out on and show: some pixels, centred on a real output no
// larger than the largest a window is given.
bool SaneViewport(const engine::RectF& v) {
    // Centred means the same margin on both sides, so the output is 2 * x + w wide: x = 420 and w
    // = 1080 make 1920.
    constexpr float kLargestOutput = 16384;
    return v.x >= 0 && v.y >= 0 && v.w > 0 && v.h > 0 && 2 * v.x + v.w <= kLargestOutput &&
           2 * v.y + v.h <= kLargestOutput;
}

}  // namespace

std::string FormatStart(const RecordingStart& start) {
    std::ostringstream out;
    out << kMagic << ' ' << kRecordingVersion << '\n';
    out << "seed " << start.seed << '\n';
    // The reader goes word by word and would take the next line's key for an empty mode, hence the
    // "-".
    out << "ads " << (start.adsMode.empty() ? "-" : start.adsMode) << '\n';
    out << "switches " << start.noDamage << ' ' << start.debugMode << '\n';
    const engine::RectF& v = start.viewport;
    out << "viewport " << Bits(v.x) << ' ' << Bits(v.y) << ' ' << Bits(v.w) << ' ' << Bits(v.h) << '\n';
    // The length goes first because the save is written raw and may hold newlines of its own.
    if (start.save)
        out << "save " << start.save->size() << '\n' << *start.save << '\n';
    else
        out << "save -\n";
    return out.str();
}

// A step of a sixtieth of a second gives the line "f 3c888889"; the inputs follow in the order
// they were received, which is the order a replay plays them in.
std::string FormatFrame(const RecordedFrame& frame) {
    std::string out = "f " + Bits(frame.dt) + '\n';
    for (const RecordedInput& input : frame.inputs) {
        out += input.pointer ? "p " : "e ";
        // The slot's value is its letter, the one ReadSlot looks for.
        out += static_cast<char>(input.slot);
        if (input.pointer) {
            out += ' ';
            out += kCallNames[static_cast<std::size_t>(input.call)];
            out += ' ' + std::to_string(input.pointerId);
            out += ' ' + Bits(input.at.x) + ' ' + Bits(input.at.y) + '\n';
            continue;
        }
        out += ' ' + std::string(kEventNames[static_cast<std::size_t>(input.event.kind)]);
        for (long long v : input.event.fields)
            out += ' ' + std::to_string(v);
        out += '\n';
    }
    return out;
}

std::string FormatEnd(std::size_t frames, const std::string& hash) {
    return "end " + std::to_string(frames) + ' ' + hash;
}

// Can be taken in pieces: the sum of "ab" is that of "b" going on from the sum of "a", which lets
// a writer keep a running sum instead of the whole text.
std::uint64_t Checksum(std::string_view bytes, std::uint64_t sum) {
    for (char c : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // the sum would differ between platforms.
        sum ^= static_cast<unsigned char>(c);
        sum *= 1099511628211ull;
    }
    return sum;
}

std::string SealedLine(const std::string& words, std::uint64_t sum) {
    // The space goes into the sum too, so it is added before the checksum is taken.
    const std::string line = words + ' ';
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Checksum(line, sum)));
    return line + text + '\n';
}

std::variant<Recording, std::string> ParseRecording(const std::string& whole) {
    std::istringstream in(whole);
    Recording rec;
    RecordingStart& start = rec.start;
    std::string magic, key;
    int version = 0;
    if (!(in >> magic) || magic != kMagic) return std::string("not a recording of this game");
    if (!(in >> version) || version != kRecordingVersion)
        return "a recording of version " + std::to_string(version) + ", this game reads version " +
               std::to_string(kRecordingVersion);
    // Each step runs only if the one before it held, so the stream is read strictly in order and
    // one test of the last flag covers them all.
    bool seed = (in >> key) && key == "seed" && (in >> start.seed);
    bool ads = seed && (in >> key) && key == "ads" && (in >> start.adsMode);
    if (ads && start.adsMode == "-") start.adsMode.clear();
    bool switches = ads && (in >> key) && key == "switches" && ReadBool(in, start.noDamage) &&
                    ReadBool(in, start.debugMode);
    engine::RectF& v = start.viewport;
    bool viewport = switches && (in >> key) && key == "viewport" && ReadFloat(in, v.x) &&
                    ReadFloat(in, v.y) && ReadFloat(in, v.w) && ReadFloat(in, v.h) && SaneViewport(v);
    if (!viewport || !(in >> key) || key != "save" || !ReadSave(in, start.save))
        return std::string("the recording's start is damaged");
    if (!start.adsMode.empty() && !engine::AdSdk::ParseMode(start.adsMode))
        return "the recording's advert mode '" + start.adsMode + "' is none of fill, silent or fail:CODE";

    std::string text;
    std::getline(in, text);  // the rest of the save's line
    for (std::size_t number = 1;; ++number) {
        // Noted before the line is read: if it turns out to be the last one, its checksum covers
        // the file up to here.
        const auto lineStart = static_cast<std::size_t>(in.tellg());
        if (!std::getline(in, text)) break;
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        bool good = false;
        std::string words;  // of the last line, as it was written
        if (kind == "f") {
            // The frame is added before its step is read, so that the input lines after it find it
            // at the back. An input ahead of the first frame matches no branch and counts as
            // damage.
            rec.frames.emplace_back();
            good = ReadFloat(line, rec.frames.back().dt) && rec.frames.back().dt >= 0;
        } else if ((kind == "p" || kind == "e") && !rec.frames.empty()) {
            RecordedInput input;
            good = kind == "p" ? ReadPointer(line, input) : ReadEvent(line, input);
            rec.frames.back().inputs.push_back(input);
        } else if (kind == "end") {
            std::size_t frames = 0;
            // The count catches lost or added frames: "end 3" after two "f" lines is refused.
            good = (line >> frames >> rec.endHash) && frames == rec.frames.size() && !rec.endHash.empty();
            words = FormatEnd(frames, rec.endHash);
            if (!good)
                return "the recording's end does not match its " + std::to_string(rec.frames.size()) +
                       " frames";
        } else if (kind == "crashed") {
            rec.crashed = good = true;
            words = kCrashedWords;
        }
        std::string sum;
        const bool last = kind == "end" || kind == "crashed";
        // Read only to get past it, so that LineEnds can tell whether more follows; the comparison
        // is made below.
        if (last) good = good && (line >> sum);
        if (!good || !LineEnds(line))
            return "line " + std::to_string(number) + " after the start of the recording is damaged";
        if (last) {
            // The line is built anew from the parsed values and compared as a whole, so a doubled
            // space or a count written "03" fails just as a wrong sum does.
            if (SealedLine(words, Checksum(std::string_view(whole).substr(0, lineStart))) != text + '\n')
                return std::string("the recording is damaged: its checksum does not match its contents");
            std::string rest(std::istreambuf_iterator<char>(in), {});
            if (rest.find_first_not_of(" \t\r\n") != std::string::npos)
                return std::string("the recording goes on after its end");
            return rec;
        }
    }
    // The lines ran out before an "end" or "crashed" was met.
    return "the recording is cut short after " + std::to_string(rec.frames.size()) + " frames";
}
