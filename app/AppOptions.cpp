/*
 * Turns the command line into an AppOptions, or into one error line at the first bad argument.
 * ParseAppOptions walks the arguments once and hands each option that takes a value to a Read
 * helper. The helpers share one Parser, which holds the position and the error text: they fetch
 * the value through it, check it, and store it only when it is good.
 */
#include "app/AppOptions.h"

#include "engine/text/NumberParse.h"

#include <limits>
#include <sstream>

namespace vorlex {
namespace {

// The quoted T stands for itself between the date and the time.
constexpr const char* kLocalTimeFormat = "yyyy-MM-dd'T'HH:mm:ss";

// The reading position and the error shared by the helpers. The arguments are held by reference
// and must outlive the parser. The error means something only after a helper has returned false.
struct Parser {
    const std::vector<std::string>& args;
    std::size_t index = 0;
    std::string error;

    // The value after the option at index, or an error when there is none.
    std::optional<std::string> Value(const std::string& option) {
        if (index + 1 >= args.size()) {
            error = "option " + option + " needs a value";
            return std::nullopt;
        }
        // Leaves index on the value, so that the main loop's own step lands on the next option:
        // with --frames 10 --audio, index goes 0, 1 here, then 2. The value is taken as it stands,
        // even when it looks like an option: --scene --audio asks for a scene named "--audio".
        return args[++index];
    }
};

// T is deduced from both out and minimum, so callers must pass a minimum of exactly the option's
// type, such as 0LL for a long long. The minimum itself is accepted.
template <typename T, typename Convert>
bool ReadNumber(Parser& p, const std::string& option, std::optional<T>& out, Convert convert, T minimum) {
    auto text = p.Value(option);
    if (!text) return false;
    auto number = convert(*text);
    if (!number || *number < minimum) {
        std::ostringstream message;
        message << "option " << option << " needs a number of at least " << minimum << ", not '" << *text << "'";
        p.error = message.str();
        return false;
    }
    out = static_cast<T>(*number);
    return true;
}

bool ReadText(Parser& p, const std::string& option, std::string& out) {
    auto text = p.Value(option);
    if (!text) return false;
    out = *text;
    return true;
}

// WxH, each side a whole number of pixels from 1 to 16384.
bool ReadScreen(Parser& p, const std::string& option, int& width, int& height) {
    auto text = p.Value(option);
    if (!text) return false;
    // Splits at the first x: 1280x720 gives 1280 and 720. In 1x2x3 the second part is 2x3, which
    // the digit check below refuses.
    const std::size_t x = text->find('x');
    auto side = [&](const std::string& part) {
        // The digits-only test holds whatever the number parser accepts, so a side with a sign or
        // a blank is refused. The range is checked before the value is narrowed to int.
        auto n = engine::TryParseInt64(part);
        return n && *n >= 1 && *n <= 16384 && part.find_first_not_of("0123456789") == std::string::npos
                   ? std::optional<int>(static_cast<int>(*n))
                   : std::nullopt;
    };
    // Without an x both sides must be ruled out here, because npos + 1 wraps to 0 and the height
    // would be read from the whole text.
    auto w = x == std::string::npos ? std::nullopt : side(text->substr(0, x));
    auto h = x == std::string::npos ? std::nullopt : side(text->substr(x + 1));
    if (!w || !h) {
        p.error = "option " + option + " needs a size WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + *text + "'";
        return false;
    }
    // Written only once both sides are good, so a failure never leaves one new side beside one old
    // one.
    width = *w;
    height = *h;
    return true;
}

// A local date and time, YYYY-MM-DDTHH:MM:SS.
bool ReadLocalTime(Parser& p, const std::string& option, std::optional<engine::DateTime>& out) {
    auto text = p.Value(option);
    if (!text) return false;
    auto time = engine::DateTime::TryParseExact(*text, kLocalTimeFormat);
    if (!time) {
        p.error = "option " + option + " needs a local date and time YYYY-MM-DDTHH:MM:SS, not '" + *text + "'";
        return false;
    }
    // The text carries no time zone, so the parsed time is marked as local here.
    out = engine::DateTime::SpecifyKind(*time, engine::DateTimeKind::Local);
    return true;
}

} // namespace

// Expects the arguments without the program's name, since the first element is already read as an
// option. When an option is repeated, the last value wins.
std::variant<AppOptions, std::string> ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    Parser p{args, 0, {}};
    auto toDouble = [](const std::string& t) { return engine::TryParseDouble(t); };
    auto toInt64 = [](const std::string& t) { return engine::TryParseInt64(t); };
    for (; p.index < args.size(); ++p.index) {
        // Refers into args, not to the position, so it still names the option after a helper has
        // moved index on to the value.
        const std::string& arg = args[p.index];
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this flag, so a bad argument later in the line still gives an
            // error instead of the help.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--data") {
            ok = ReadText(p, arg, options.dataDir);
        } else if (arg == "--settings") {
            ok = ReadText(p, arg, options.settingsFile);
        } else if (arg == "--scene") {
            ok = ReadText(p, arg, options.scene);
        } else if (arg == "--until-scene") {
            // Read into a plain string first, because the option is an optional whose absence
            // means that no scene is waited for.
            std::string name;
            ok = ReadText(p, arg, name);
            options.untilScene = name;
        } else if (arg == "--seconds") {
            ok = ReadNumber(p, arg, options.seconds, toDouble, 0.0);
        } else if (arg == "--frames") {
            ok = ReadNumber(p, arg, options.frames, toInt64, 0LL);
        } else if (arg == "--fixed-dt") {
            std::optional<double> dt;
            ok = ReadNumber(p, arg, dt, toDouble, 0.0);
            // ReadNumber's minimum is inclusive and lets 0 through, so zero is refused separately.
            // With a zero step the run time would stand still and a --seconds bound would never be
            // reached.
            if (ok && *dt <= 0.0) {
                p.error = "option --fixed-dt needs a positive number of seconds";
                ok = false;
            }
            if (ok) options.fixedDt = static_cast<float>(*dt);
        } else if (arg == "--auto-dialog") {
            std::optional<double> delay;
            ok = ReadNumber(p, arg, delay, toDouble, 0.0);
            if (ok) options.autoDialog = static_cast<float>(*delay);
        } else if (arg == "--session") {
            ok = ReadText(p, arg, options.sessionFile);
        } else if (arg == "--input") {
            ok = ReadText(p, arg, options.inputFile);
        } else if (arg == "--screen") {
            ok = ReadScreen(p, arg, options.screenWidth, options.screenHeight);
        } else if (arg == "--screenshot") {
            ok = ReadText(p, arg, options.screenshotFile);
        } else if (arg == "--screenshot-every") {
            std::optional<long long> every;
            // Takes two values in order: --screenshot-every 30 shots reads 30, then the folder
            // shots. A bad number stops before the folder is read. The minimum is 1 because 0
            // means no pictures.
            ok = ReadNumber(p, arg, every, toInt64, 1LL) && ReadText(p, arg, options.screenshotDir);
            if (ok) options.screenshotEvery = *every;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--audio") {
            options.audio = true;
        } else if (arg == "--record-audio") {
            ok = ReadText(p, arg, options.recordAudioFile);
        } else if (arg == "--server-kind") {
            std::optional<long long> kind;
            ok = ReadNumber(p, arg, kind, toInt64, 0LL);
            if (ok) options.serverKind = static_cast<int>(*kind);
        } else if (arg == "--clock") {
            ok = ReadLocalTime(p, arg, options.clock);
        } else if (arg == "--seed") {
            std::optional<long long> seed;
            ok = ReadNumber(p, arg, seed, toInt64, 0LL);
            // Read as a 64-bit number so that a seed too large for int is reported instead of
            // being cut down: with a 32-bit int, 2147483647 passes and 2147483648 is refused.
            if (ok && *seed > std::numeric_limits<int>::max()) {
                p.error = "option --seed needs a number of at most " + std::to_string(std::numeric_limits<int>::max());
                ok = false;
            }
            if (ok) options.seed = static_cast<int>(*seed);
        } else {
            p.error = "unknown argument '" + arg + "' (see --help)";
            ok = false;
        }
        // Every branch that clears ok has set p.error first, so the message is never blank. The
        // options gathered so far are dropped.
        if (!ok) return p.error;
    }
    return options;
}

// Written by hand apart from the parser's chain of options, so a new option or a changed default
// has to be entered here as well.
std::string AppUsage() {
    return "usage: vorlex [options]\n"
           "  --data DIR           data folder (default: $XDG_DATA_HOME/vorlex or ~/.local/share/vorlex)\n"
           "  --settings FILE      build settings (default: config/settings.json beside the executable)\n"
           "  --scene NAME         first scene (default: the first registered scene)\n"
           "  --seconds S          stop after S seconds of run time\n"
           "  --frames N           stop after N frames\n"
           "  --until-scene NAME   exit 0 once NAME is the active scene and has hidden the loading screen,\n"
           "                       1 when the bound runs out first\n"
           "  --fixed-dt SECONDS   step every frame by a fixed time instead of real time\n"
           "  --server-kind N      store the server kind N before start (0 Development, 1 Production, 2 AWS,\n"
           "                       3 Local, 4 Internal)\n"
           "  --seed N             seed the random draws (home layout, content picks) with N, so that runs\n"
           "                       with one seed draw alike\n"
           "  --clock YYYY-MM-DDTHH:MM:SS\n"
           "                       start the wall clock at that local date and time and move it on with\n"
           "                       the frames (with --fixed-dt, by their fixed step)\n"
           "  --auto-dialog S      press a dialog's first button after it has been up S seconds (for runs\n"
           "                       without a user)\n"
           "  --session FILE       store the signed-in session of FILE (written by demo-account) before start\n"
           "  --input FILE         feed the timed taps, drags and key presses of FILE through the engine's\n"
           "                       input (see the README)\n"
           "  --screen WxH         the screen's size in pixels (default 1920x1080, landscape)\n"
           "  --screenshot FILE    draw the last frame and write it as a PNG picture at exit\n"
           "  --screenshot-every N DIR\n"
           "                       draw every N-th frame and write it to DIR/frame-<number>.png\n"
           "  --window             show the frames in a window of the screen's size (scaled to fit the\n"
           "                       desktop): the mouse is a finger, the wheel scrolls, Escape is the back\n"
           "                       key, closing the window quits\n"
           "  --audio              play the sound on the default sound output and hear the microphone from\n"
           "                       the default capture device (as --window does)\n"
           "  --record-audio FILE  write the sound the app plays to FILE as a WAV file\n"
           "  --version            print the app's version and exit\n"
           "  --help               print this text and exit\n";
}

} // namespace vorlex
