/*
 * Turns the command-line arguments into an Options value, stopping with an error text at the first
 * one it cannot accept. parseOptions walks the list once; switches set a flag, while options with
 * a value take the next argument through a small helper that moves the index on. Options read
 * before a failure stay in the result, so the error has to be looked at first. A repeated option
 * keeps its last value.
 */
#include "app/Options.h"

#include "app/SessionAutoplay.h"

#include <charconv>

namespace app {

namespace {
// Accepts the text only when all of it is a number that fits T. For "12x" from_chars stops at the
// x, so `end` falls short and the result is false, though `out` may already hold 12. Leading
// spaces and a plus sign are refused too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// The roads are written out by hand here, while the error for an unknown road takes them from
// SessionAutoplay, so a new road has to be added to this text as well.
std::string usage() {
    return "usage: mma [options]\n"
           "  --headless           run without a window\n"
           "  --scene NAME         start at the named scene\n"
           "  --frames N           run N frames, then exit\n"
           "  --seed N             fix the random seed (a seeded run replays exactly)\n"
           "  --data-dir DIR       where stored settings and save files live\n"
           "  --dev                enable the development shortcuts\n"
           "  --autoplay[=ROAD]    a scripted player plays the player's side; ROAD is the road\n"
           "                       taken from the main menu: quick (default), career,\n"
           "                       challenge, gym, stores, tutorial\n"
           "  --input-script FILE  play timed input events from FILE (with --autoplay: after\n"
           "                       its road, or from the scene of the script's first wait-scene)\n"
           "  --dump-state         on exit, print every stored setting and save file as JSON\n"
           "  --list-scenes        print every registered scene as INDEX NAME, then exit\n"
           "  --list-scene NAME    print a scene's objects, components and values, then exit\n"
           "  --verbose            print every log line on stderr (by default only warnings\n"
           "                       and errors; all of them go to mma.log in the data folder)\n"
           "  --help               show this help\n";
}

// The list must not include the program name, which would be refused as an unknown option.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures the loop index by reference, so taking a value also makes the loop skip it. The
        // next argument is taken whatever it looks like, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--dump-state") {
            o.dumpState = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a.rfind("--autoplay=", 0) == 0) {
            o.autoplay = true;
            // "--autoplay=" is 11 characters long, so "--autoplay=gym" leaves "gym".
            o.autoplayRoad = a.substr(11);
            if (!SessionAutoplay::knowsRoad(o.autoplayRoad)) {
                r.error = "--autoplay: unknown road '" + o.autoplayRoad +
                          "' (roads: " + SessionAutoplay::roadNames() + ")";
                return r;
            }
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(v)) return r;
            o.scene = v;
        } else if (a == "--list-scenes") {
            o.listScenes = true;
        } else if (a == "--list-scene") {
            if (!value(v)) return r;
            o.listScene = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            // An empty argument still counts as a value for the helper, so it has to be refused
            // separately here.
            if (v.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            o.dataDir = v;
        } else if (a == "--input-script") {
            if (!value(v)) return r;
            o.inputScript = v;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long long n = 0;
            // The number is signed, so "-5" parses and needs the range test; 0 is accepted.
            if (!parseNumber(v, n) || n < 0) {
                r.error = "--frames needs a whole number of frames, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            uint32_t n = 0;
            // The unsigned 32-bit type does the range check: both "-1" and "4294967296" fail to
            // parse.
            if (!parseNumber(v, n)) {
                r.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            o.seed = n;
        } else {
            // Switches are compared whole, so "--headless=1" ends up here as well.
            r.error = "unknown option '" + a + "' (see --help)";
            return r;
        }
    }
    return r;
}

}  // namespace app
