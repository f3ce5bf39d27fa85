// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "engine/Input.h"
#include "equipment/WeaponParamMaster.h"
#include "monsters/DebugMonsterOption.h"
#include "quests/StageParamMaster.h"
#include "save/DebugStartOption.h"
#include "ids/RandomManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <getopt.h>
#include <sstream>

namespace {
// Reads the whole string as one decimal number: `*end` must be the terminating zero, so "12x" and
// "1:2" fail, and a value too large for a long fails through errno. `out` is written only on
// success, which lets callers keep a default in it.
bool ParseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error left here
    // would refuse a good number.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno || *end) return false;
    out = v;
    return true;
}

// The counterpart of ParseLong for fractions. strtof also accepts "inf" and "nan", which the
// isfinite test turns away, so later range checks can rely on ordinary comparisons.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (errno || *end || !std::isfinite(v)) return false;
    out = v;
    return true;
}
// Identifier names of the weapons that have catalog rows.
const struct {
    // These names are compared with folded text, so a new entry must be in upper case without
    // spaces or underscores, or it can never match.
    const char* name;
    WeaponId::ID id;
} kWeaponNames[] = {
    {"HAND", WeaponId::HAND},           {"ARROW", WeaponId::ARROW},         {"WOODSWORD", WeaponId::WOODSWORD},
    {"DAGGER", WeaponId::DAGGER},       {"LONGSPEAR", WeaponId::LONGSPEAR}, {"WOODHAMMER", WeaponId::WOODHAMMER},
    {"STAFF", WeaponId::STAFF},         {"WOODBOW", WeaponId::WOODBOW},     {"LONGSWORD", WeaponId::LONGSWORD},
    {"FIREROD", WeaponId::FIREROD},
};

// The match is exact and in lower case. `key` receives the engine's key code as an int, because
// that is how a script event stores it, and stays unchanged for an unknown name.
bool ParseKey(const std::string& s, int& key) {
    static const struct {
        const char* name;
        engine::Key key;
    } kKeys[] = {{"left", engine::Key::Left}, {"right", engine::Key::Right}, {"up", engine::Key::Up},
                 {"down", engine::Key::Down}, {"space", engine::Key::Space}, {"escape", engine::Key::Escape}};
    for (const auto& k : kKeys)
        if (s == k.name) {
            key = static_cast<int>(k.key);
            return true;
        }
    return false;
}
} // namespace

// Splits at the first colon and checks the rank before the stage, since the allowed stages depend
// on the rank. "1:1:2" fails because its second part "1:2" is no number. `rank` and `stageNo` are
// written only when everything has passed; otherwise only `error` is.
bool ParseStageOption(const std::string& text, int& rank, int& stageNo, std::string& error) {
    auto colon = text.find(':');
    long r = 0, st = 0;
    if (colon == std::string::npos || !ParseLong(text.substr(0, colon), r) || !ParseLong(text.substr(colon + 1), st)) {
        error = "--stage takes RANK:STAGE (for example 1:1; the town is 0:1, the colosseum 0:2), not '" + text + "'";
        return false;
    }
    // The range test comes before the cast, so a huge long cannot shrink into a valid int rank. A
    // count of 0 stands for a rank that does not exist, both here and as the answer of
    // CountStageNum.
    int num = r >= 0 && r <= 100 ? StageParamMaster::CountStageNum(static_cast<int>(r)) : 0;
    if (num == 0) {
        error = "--stage: there is no rank " + std::to_string(r) + " (ranks are 0 to 4)";
        return false;
    }
    if (st < 1 || st > num) {
        error = "--stage: rank " + std::to_string(r) + " has stages 1 to " + std::to_string(num) + ", not " +
                std::to_string(st);
        return false;
    }
    rank = static_cast<int>(r);
    stageNo = static_cast<int>(st);
    return true;
}

// Tries the text in order as a number, a name of kWeaponNames, an English catalog name and finally
// a name for SearchParam. Whatever was found then has to pass the same catalog check, so a plain
// number gets no shortcut.
bool ParseWeaponOption(const std::string& text, int& weaponId, std::string& error) {
    // Upper case without spaces and underscores, so that "Drill lance",
    // "drill_lance" and "DRILLLANCE" meet.
    auto folded = [](const std::string& s) {
        std::string out;
        // The unsigned char matters: toupper is undefined for negative values, and the bytes of a
        // Japanese name would be negative where char is signed.
        for (unsigned char c : s)
            if (c != ' ' && c != '_') out += static_cast<char>(std::toupper(c));
        return out;
    };
    // -1 means nothing found yet. ParseLong leaves it alone when the text is no number, and the
    // lookups below go by it. A typed negative number skips them and is refused by the final
    // check.
    long id = -1;
    if (!ParseLong(text, id)) {
        const std::string want = folded(text);
        for (const auto& w : kWeaponNames)
            if (want == w.name) id = w.id;
        // Any row by its English name, or the name as the lists show it ("木刀").
        for (const auto& [key, row] : WeaponParamMaster::GetParamMap())
            if (id < 0 && !want.empty() && folded(row.GetName(true)) == want) id = key;
        if (id < 0) {
            // The search gets the text as typed, not the folded form, because it compares with
            // names as the lists show them.
            int found = WeaponParamMaster::SearchParam(text).GetEquipmentId();
            if (found > 0) id = found;
        }
    }
    // The bounds are tested first so that the cast to int in the catalog lookup cannot change the
    // number. 0 is refused too, as `weaponId` uses it for "no weapon chosen".
    if (id <= 0 || id >= WeaponId::NUM || !WeaponParamMaster::GetParamMap().ContainsKey(static_cast<int>(id))) {
        std::string names;
        for (const auto& w : kWeaponNames) names += std::string(names.empty() ? "" : ", ") + w.name;
        error = "--weapon: '" + text + "' is not a weapon with a catalog row (a number, an English name such as " +
                names + ", or a Japanese name)";
        return false;
    }
    weaponId = static_cast<int>(id);
    return true;
}

// Must be kept in step with kOptions by hand. `--monkey-life` is left out on purpose, being an
// option the monkey passes to itself.
std::string CommandLine::Usage() {
    return "usage: tocklark [options]\n"
           "  --data-dir DIR       save folder (default: $XDG_DATA_HOME/tocklark)\n"
           "  --lang en|ja         language of the texts (default: the system's)\n"
           "  --headless           no window or sound; draws offscreen\n"
           "  --frames N           run N frames, then exit\n"
           "  --dt SECONDS         fixed frame time (default 1/60)\n"
           "  --input FILE         scripted input, one event per line:\n"
           "                       FRAME down|move|up X Y, FRAME back|pause|resume|quit,\n"
           "                       FRAME keydown|keyup left|right|up|down|space|escape,\n"
           "                       FRAME tap NAME|\"TEXT\", FRAME drag X1 Y1 X2 Y2 FRAMES,\n"
           "                       FRAME type TEXT (into the focused text input),\n"
           "                       FRAME compose TEXT|\"\" (an input method's composition),\n"
           "                       FRAME key enter|backspace,\n"
           "                       FRAME wait FRAMES (holds the script that long),\n"
           "                       FRAME wait net (holds it until no request is out),\n"
           "                       FRAME wait MSms (holds it MS ms of real time);\n"
           "                       FRAME may be +N: N frames after the previous event\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --state-json FILE    write a JSON snapshot of the game at exit\n"
           "  --stage RANK:STAGE   start in that stage at once (town 0:1, colosseum 0:2)\n"
           "  --weapon ID          try a weapon (number or name, e.g. WOODBOW)\n"
           "  --monster ID[:LEVEL] the world creates only this monster (number or name, e.g. SLIME:5)\n"
           "  --bot                the pilot plays every quest that starts\n"
           "  --pilot expert|human how the pilot plays (--bot, --autoplay): expert (the default)\n"
           "                       or human-paced (a person's reaction, aim and holds)\n"
           "  --autoplay N         headless career: N quests in a row in the town's\n"
           "                       own save (--data-dir), one line per quest\n"
           "  --debug              the developer board (in the options) and its banner\n"
           "  --no-ads             no house advertising cards\n"
           "  --ranking-server URL the shared ranking server (default: the settings file\n"
           "                       ranking_settings.json in the data folder, or\n"
           "                       TOCKLARK_RANKING_SERVER; none: the ranking is kept\n"
           "                       in the data folder); keys from the same file or\n"
           "                       TOCKLARK_APP_KEY and TOCKLARK_CLIENT_KEY\n"
           "  --monkey SECONDS     headless soak: random taps, drags, holds, back keys,\n"
           "                       pauses and quits for SECONDS of game time; the input\n"
           "                       of the current run is kept in DATA/monkey/ for replay;\n"
           "                       with --bot the pilot plays the quests it starts\n"
           "  --seed N             the random source starts from N instead of the clock\n"
           "                       (a career or a quest repeats exactly); also the\n"
           "                       monkey's seed (default 1)\n"
           "  --verbose            debug log to stderr too\n"
           "  --help               this text\n"
           "  --version            the game's version\n"
           "Options take their value as --opt VALUE or --opt=VALUE.\n";
}

// Turns each line into one event, appended to `out` in file order. Parsing stops at the first bad
// line, and the events read before it stay in `out`, so a caller should not use them after a
// false. Relative frames are passed on as written, with `relative` set, and are not added up here.
bool ParseInputScript(const std::string& source, std::vector<engine::ScriptEvent>& out, std::string& error) {
    // A file saved with a byte-order mark reads like one without.
    std::string text = source.rfind("\xEF\xBB\xBF", 0) == 0 ? source.substr(3) : source;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted as well, so the number in a message matches the one in a
    // text editor.
    int lineNo = 0;
    // Only absolute frames take part in the order check. After "10 back" and "+5 back", the line
    // "12 back" is accepted because it is compared with 10.
    long lastAbsolute = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // '#' starts a comment, except inside a quoted tap text.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            else if (line[i] == '#' && !quoted) {
                // For `5 tap "a#b" # note` the first '#' is inside quotes and stays, and the line
                // is cut at the second. An unquoted text for `type` or `compose` therefore cannot
                // contain a '#'.
                line.erase(i);
                break;
            }
        }
        // Splitting at white space also drops the carriage return of a file with Windows line
        // ends. The words serve for counting and for simple arguments; texts are taken from
        // `line`, where their spaces survive.
        std::istringstream ls(line);
        std::vector<std::string> words;
        for (std::string w; ls >> w;) words.push_back(w);
        if (words.empty()) continue;
        // Returns false so that each check can set the message and leave the parser in one
        // statement.
        auto fail = [&](const std::string& why) {
            error = "input line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        engine::ScriptEvent ev;
        std::string frameWord = words[0];
        // "+30" becomes frame 30 with `relative` set. The plus has to come off first, because the
        // check below refuses a leading sign.
        if (!frameWord.empty() && frameWord[0] == '+') {
            ev.relative = true;
            frameWord.erase(0, 1);
        }
        // strtol would accept a sign itself, so without the tests on the first character "++3"
        // would pass as +3 and "-0" as frame 0.
        if (frameWord.empty() || frameWord[0] == '-' || frameWord[0] == '+' || !ParseLong(frameWord, ev.frame) ||
            ev.frame < 0)
            return fail("bad frame number '" + words[0] + "'");
        if (words.size() < 2) return fail("missing event");
        const std::string& kind = words[1];
        if (kind == "down" || kind == "move" || kind == "up") {
            ev.type = kind == "down" ? engine::ScriptEvent::Type::Down
                      : kind == "move" ? engine::ScriptEvent::Type::Move
                                       : engine::ScriptEvent::Type::Up;
            // The count includes the frame and the event name, so 4 words mean exactly X and Y.
            // Extra words are an error and are not ignored.
            if (words.size() != 4 || !ParseFloat(words[2], ev.x) || !ParseFloat(words[3], ev.y))
                return fail("'" + kind + "' needs X and Y");
        } else if (kind == "back" || kind == "pause" || kind == "resume" || kind == "quit") {
            if (words.size() != 2) return fail("'" + kind + "' takes no arguments");
            ev.type = kind == "back"    ? engine::ScriptEvent::Type::Back
                      : kind == "pause" ? engine::ScriptEvent::Type::Pause
                      : kind == "quit"  ? engine::ScriptEvent::Type::Quit
                                        : engine::ScriptEvent::Type::Resume;
        } else if (kind == "keydown" || kind == "keyup") {
            ev.type = kind == "keydown" ? engine::ScriptEvent::Type::KeyDown : engine::ScriptEvent::Type::KeyUp;
            if (words.size() != 3 || !ParseKey(words[2], ev.key))
                return fail("'" + kind + "' needs a key: left, right, up, down, space or escape");
        } else if (kind == "tap") {
            ev.type = engine::ScriptEvent::Type::Tap;
            // The rest of the line: a name, or a text in double quotes.
            size_t at = line.find("tap");
            std::string rest = line.substr(at + 3);
            size_t b = rest.find_first_not_of(" \t\r"), e = rest.find_last_not_of(" \t\r");
            rest = b == std::string::npos ? "" : rest.substr(b, e - b + 1);
            // The length test keeps a single quote character from counting as both the opening and
            // the closing one. For `10 tap "New game"` the target becomes New game and
            // `textTarget` tells that it is a shown text and not an element name.
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
                ev.textTarget = true;
                ev.target = rest.substr(1, rest.size() - 2);
                if (ev.target.empty()) return fail("'tap' needs a text between the quotes");
            } else if (words.size() == 3 && words[2].find('"') == std::string::npos) {
                ev.target = words[2];
            } else {
                return fail("'tap' needs an element name or a \"text\"");
            }
        } else if (kind == "type") {
            // The rest of the line as it stands (spaces kept), or a text in
            // double quotes; sent to the text input that has the keyboard.
            ev.type = engine::ScriptEvent::Type::TypeText;
            std::string rest = line.substr(line.find("type") + 4);
            size_t b = rest.find_first_not_of(" \t"), e = rest.find_last_not_of(" \t\r");
            // Trimming takes the blanks around the text and a trailing carriage return, while
            // blanks inside remain. To send leading or trailing blanks, the text has to be quoted,
            // since the quotes come off after the trimming.
            rest = b == std::string::npos ? "" : rest.substr(b, e - b + 1);
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
            if (rest.empty()) return fail("'type' needs a text");
            ev.target = rest;
        } else if (kind == "compose") {
            // What an input method composes in the focused text input: the
            // rest of the line or a text in double quotes ("" ends it).
            ev.type = engine::ScriptEvent::Type::Compose;
            std::string rest = line.substr(line.find("compose") + 7);
            size_t b = rest.find_first_not_of(" \t"), e = rest.find_last_not_of(" \t\r");
            rest = b == std::string::npos ? "" : rest.substr(b, e - b + 1);
            // The empty check hangs on the else, unlike in `type`: `compose ""` passes with an
            // empty target, which ends the composition, while `compose` with nothing after it is
            // an error.
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
            else if (rest.empty()) return fail("'compose' needs a text, or \"\" for none");
            ev.target = rest;
        } else if (kind == "key") {
            ev.type = engine::ScriptEvent::Type::EditKey;
            if (words.size() != 3 || (words[2] != "enter" && words[2] != "backspace"))
                return fail("'key' needs enter or backspace");
            // `key` holds an EDIT_ constant here but an engine key code for keydown and keyup, so
            // it can only be read together with the event's type.
            ev.key = words[2] == "enter" ? engine::ScriptEvent::EDIT_ENTER : engine::ScriptEvent::EDIT_BACKSPACE;
        } else if (kind == "drag") {
            ev.type = engine::ScriptEvent::Type::Drag;
            long frames = 0;
            // The 7 words are the frame, the name, two points and the duration. The duration is
            // limited while still a long, which keeps the cast below from overflowing.
            if (words.size() != 7 || !ParseFloat(words[2], ev.x) || !ParseFloat(words[3], ev.y) ||
                !ParseFloat(words[4], ev.x2) || !ParseFloat(words[5], ev.y2) || !ParseLong(words[6], frames) ||
                frames < 1 || frames > 100000)
                return fail("'drag' needs X1 Y1 X2 Y2 and a number of frames (1 or more)");
            ev.frames = static_cast<int>(frames);
        } else if (kind == "wait") {
            ev.type = engine::ScriptEvent::Type::Wait;
            long frames = 0;
            // With a wrong number of words `w` is empty, so both special forms are passed over and
            // the last branch reports the error. The reference is bound to a temporary string,
            // whose life it extends to the end of this block.
            const std::string& w = words.size() == 3 ? words[2] : std::string();
            long ms = 0;
            if (w == "net") {
                // WAIT_NET takes the place of the frame count, so code reading `frames` of a Wait
                // event has to test for it before counting.
                ev.frames = engine::ScriptEvent::WAIT_NET;
            } else if (w.size() > 2 && w.compare(w.size() - 2, 2, "ms") == 0) {
                // "250ms" loses its last two characters and gives `realMs` 250 with `frames` 0. A
                // bare "ms" is too short for this branch and fails in the next one as a bad frame
                // count.
                if (!ParseLong(w.substr(0, w.size() - 2), ms) || ms < 1 || ms > 600000)
                    return fail("'wait' needs a number of milliseconds from 1 to 600000 before 'ms'");
                ev.realMs = static_cast<int>(ms);
                ev.frames = 0;
            } else {
                if (words.size() != 3 || !ParseLong(words[2], frames) || frames < 0 || frames > 10000000)
                    return fail("'wait' needs a number of frames (0 or more) or 'net'");
                ev.frames = static_cast<int>(frames);
            }
        } else {
            return fail("unknown event '" + kind + "'");
        }
        if (!ev.relative) {
            // Equal frames are allowed, so several events can share a frame and keep their order
            // in the file.
            if (ev.frame < lastAbsolute) return fail("frames must not go backwards");
            lastAbsolute = ev.frame;
        }
        out.push_back(ev);
    }
    return true;
}

namespace {
// The options' codes for getopt_long: the one short option, then the rest.
enum OptionCode : int {
    // Using the letter itself lets `-h` and `--help` arrive at the same case in Parse.
    OPT_HELP = 'h',
    // The codes without a letter start above every character value, so they cannot be mistaken for
    // a short option or for the '?' and ':' that getopt_long returns on errors.
    OPT_DATA_DIR = 1000,
    OPT_LANG,
    OPT_HEADLESS,
    OPT_FRAMES,
    OPT_DT,
    OPT_INPUT,
    OPT_SCREENSHOT,
    OPT_STATE_JSON,
    OPT_STAGE,
    OPT_WEAPON,
    OPT_MONSTER,
    OPT_BOT,
    OPT_PILOT,
    OPT_DEBUG,
    OPT_NO_ADS,
    OPT_RANKING_SERVER,
    OPT_AUTOPLAY,
    OPT_SEED,
    OPT_MONKEY,
    OPT_MONKEY_LIFE,
    OPT_VERBOSE,
    OPT_VERSION,
};

// The null in the third column makes getopt_long return the code in the fourth. The row of zeros
// ends the table for getopt_long, and loops over the array must skip it by testing `name`. A new
// option needs a row here, a code above and a case in Parse.
const option kOptions[] = {
    {"help", no_argument, nullptr, OPT_HELP},
    {"version", no_argument, nullptr, OPT_VERSION},
    {"data-dir", required_argument, nullptr, OPT_DATA_DIR},
    {"lang", required_argument, nullptr, OPT_LANG},
    {"headless", no_argument, nullptr, OPT_HEADLESS},
    {"frames", required_argument, nullptr, OPT_FRAMES},
    {"dt", required_argument, nullptr, OPT_DT},
    {"input", required_argument, nullptr, OPT_INPUT},
    {"screenshot", required_argument, nullptr, OPT_SCREENSHOT},
    {"state-json", required_argument, nullptr, OPT_STATE_JSON},
    {"stage", required_argument, nullptr, OPT_STAGE},
    {"weapon", required_argument, nullptr, OPT_WEAPON},
    {"monster", required_argument, nullptr, OPT_MONSTER},
    {"bot", no_argument, nullptr, OPT_BOT},
    {"pilot", required_argument, nullptr, OPT_PILOT},
    {"debug", no_argument, nullptr, OPT_DEBUG},
    {"no-ads", no_argument, nullptr, OPT_NO_ADS},
    {"ranking-server", required_argument, nullptr, OPT_RANKING_SERVER},
    {"autoplay", required_argument, nullptr, OPT_AUTOPLAY},
    {"seed", required_argument, nullptr, OPT_SEED},
    {"monkey", required_argument, nullptr, OPT_MONKEY},
    // Given by the monkey itself when it starts the game again after closing
    // it: which start this is and the frames already played.
    {"monkey-life", required_argument, nullptr, OPT_MONKEY_LIFE},
    {"verbose", no_argument, nullptr, OPT_VERBOSE},
    {nullptr, 0, nullptr, 0},
};

// The option as it was written ("--frames" of "--frames=ten" or "--fra").
std::string WrittenOption(const char* arg) {
    std::string a = arg ? arg : "";
    const size_t eq = a.find('=');
    return eq == std::string::npos ? a : a.substr(0, eq);
}

// The full name of an option for the messages, whatever prefix was written.
std::string OptionName(int code) {
    for (const option& o : kOptions)
        if (o.name && o.val == code) return std::string("--") + o.name;
    // Reached for codes without a row, such as '?', for which Parse also asks a name.
    return "an option";
}
} // namespace

// Works in three steps: all options are read into the fields, then their combinations are checked,
// and only then are the start settings handed on and the script read. A false return can leave
// fields already changed, so the object should not be used after it.
bool CommandLine::Parse(int argc, char** argv, std::string& error) {
    // getopt_long keeps its place in globals: start afresh on every parse
    // (0 also resets glibc's own state), and keep its messages to ourselves.
    optind = 0;
    opterr = 0;
    // The copy guarantees the closing null pointer that getopt_long may expect. The '+' mode does
    // not reorder words, so `optind` fits both `args` and `argv`.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    int index = -1;
    for (;;) {
        // getopt_long sets the index only when it matches a long option. Without the reset, `-h`
        // would be given the name of the option before it.
        index = -1;
        // '+': options end at the first word that is none; ':': a missing
        // value is told apart from an unknown option.
        const int code = getopt_long(argc, args.data(), "+:h", kOptions, &index);
        if (code == -1) break;
        const std::string name = index >= 0 ? std::string("--") + kOptions[index].name : OptionName(code);
        if (code == ':') {
            // `optopt` holds the code of the option that lacks its value, so the message shows the
            // full name even if only a prefix was typed.
            error = OptionName(optopt) + " needs a value";
            return false;
        }
        if (code == '?') {
            const std::string written = WrittenOption(args[optind - 1]);
            // A known option given a value it does not take ("--bot=1").
            bool known = false;
            // glibc puts the option's code into `optopt` when an unwanted value was given and 0
            // when a long name is unknown or ambiguous. That is how "--bot=1" is told apart from a
            // misspelled name.
            for (const option& o : kOptions)
                if (o.name && optopt == o.val && optopt != 0) known = true;
            std::string sharing; // the names an abbreviation would fit
            int fits = 0;
            // Repeats the prefix match to list the candidates: "--st" fits two rows and gives
            // "ambiguous: --state-json, --stage". The length test keeps a bare "--" from fitting
            // every option.
            if (written.rfind("--", 0) == 0 && written.size() > 2)
                for (const option& o : kOptions)
                    if (o.name && std::string(o.name).rfind(written.substr(2), 0) == 0) {
                        sharing += std::string(fits++ ? ", --" : "--") + o.name;
                    }
            if (known) error = "option '" + OptionName(optopt) + "' takes no value";
            else if (fits > 1) error = "option '" + written + "' is ambiguous: " + sharing;
            else if (written.rfind("--", 0) == 0 || written.size() < 2 || written[0] != '-')
                error = "unknown option '" + written + "'";
            else
                error = "unknown option '" + written.substr(0, 2) + "'";
            return false;
        }
        // `optarg` is null for options without a value, and a std::string must not be built from a
        // null pointer.
        const std::string v = optarg ? optarg : "";
        switch (code) {
        case OPT_HELP: help = true; break;
        case OPT_VERSION: version = true; break;
        case OPT_DATA_DIR:
            dataDir = v;
            if (dataDir.empty()) { error = "--data-dir needs a folder"; return false; }
            break;
        case OPT_LANG:
            lang = v;
            if (lang != "en" && lang != "ja") { error = "--lang takes en or ja, not '" + lang + "'"; return false; }
            break;
        case OPT_HEADLESS: headless = true; break;
        case OPT_FRAMES:
            // The field starts at -1 for "not given", so 0 is a real request and the checks
            // further down test for `frames >= 0`.
            if (!ParseLong(v, frames) || frames < 0) { error = "--frames takes a whole number of 0 or more, not '" + v + "'"; return false; }
            break;
        case OPT_DT:
            if (!ParseFloat(v, dt) || dt <= 0.0f || dt > 1.0f) { error = "--dt takes seconds above 0 and at most 1, not '" + v + "'"; return false; }
            // The value alone cannot show whether the option was used, as someone may type the
            // default.
            dtGiven = true;
            break;
        case OPT_INPUT: inputFile = v; break;
        case OPT_SCREENSHOT: screenshot = v; break;
        case OPT_STATE_JSON: stateJson = v; break;
        case OPT_STAGE:
            // An option in the place of the value is not taken as one.
            if (v.rfind("--", 0) == 0) {
                error = "--stage needs a value RANK:STAGE before " + v;
                return false;
            }
            if (!ParseStageOption(v, stageRank, stageNo, error)) return false;
            stageGiven = true;
            break;
        case OPT_WEAPON:
            if (!ParseWeaponOption(v, weaponId, error)) return false;
            break;
        case OPT_MONSTER: {
            // DebugMonsterOption::Parse works on the enum type while the field is a plain int,
            // hence the local variable. The field is set only after a successful parse.
            MonsterId::ID id = MonsterId::ZERO;
            if (!DebugMonsterOption::Parse(v, id, monsterLevel, error)) return false;
            monsterId = id;
            break;
        }
        case OPT_BOT: bot = true; break;
        case OPT_PILOT:
            pilot = v;
            if (pilot != "expert" && pilot != "human") {
                error = "--pilot takes expert or human, not '" + pilot + "'";
                return false;
            }
            break;
        case OPT_DEBUG: debug = true; break;
        case OPT_NO_ADS: noAds = true; break;
        case OPT_RANKING_SERVER:
            rankingServer = v;
            if (rankingServer.rfind("http://", 0) != 0 && rankingServer.rfind("https://", 0) != 0) {
                error = "--ranking-server takes an http:// or https:// address, not '" + rankingServer + "'";
                return false;
            }
            break;
        case OPT_AUTOPLAY:
            if (!ParseLong(v, autoplay) || autoplay < 1 || autoplay > 1000000) {
                error = "--autoplay takes a number of quests from 1 to 1000000, not '" + v + "'";
                return false;
            }
            break;
        case OPT_SEED:
            // The upper limit is the largest 32-bit int, because the seed is cast to int for
            // RandomManager below. 0 is a valid seed, which is why `seedGiven` exists.
            if (!ParseLong(v, seed) || seed < 0 || seed > 2147483647L) {
                error = "--seed takes a number from 0 to 2147483647, not '" + v + "'";
                return false;
            }
            seedGiven = true;
            // One option feeds both random sources. Without it the monkey keeps its default seed
            // of 1, while RandomManager gets no fixed seed.
            monkeySeed = static_cast<uint32_t>(seed);
            break;
        case OPT_MONKEY:
            if (!ParseLong(v, monkeySeconds) || monkeySeconds < 1 || monkeySeconds > 864000) {
                error = "--monkey takes seconds of game time from 1 to 864000, not '" + v + "'";
                return false;
            }
            break;
        case OPT_MONKEY_LIFE: {
            const size_t colon = v.find(':');
            // "2:5400" gives life 2 with 5400 frames already played. Both parts are required and
            // neither may be negative.
            if (colon == std::string::npos || !ParseLong(v.substr(0, colon), monkeyLife) ||
                !ParseLong(v.substr(colon + 1), monkeyFramesDone) || monkeyLife < 0 || monkeyFramesDone < 0) {
                error = "--monkey-life takes LIFE:FRAMES, not '" + v + "'";
                return false;
            }
            break;
        }
        case OPT_VERBOSE: verbose = true; break;
        // Each row of kOptions has a case at present, so this catches a row added without one.
        default: error = "unknown option '" + name + "'"; return false;
        }
    }
    // Reading stopped at the first word that is no option, so in "play --bot" the word "play" is
    // reported and `--bot` is never looked at. A lone "-" also ends up here and is called an
    // unknown option.
    if (optind < argc) {
        error = std::string(argv[optind]).rfind('-', 0) == 0 ? "unknown option '" + std::string(argv[optind]) + "'"
                                                              : "unexpected argument '" + std::string(argv[optind]) + "'";
        return false;
    }
    // --help and --version answer whatever else is given.
    if (help || version) return true;
    // Combinations are checked after the loop so that the order of the options does not matter:
    // "--autoplay 3 --headless" passes like the reverse. A request for help or the version has
    // already returned and skips both these checks and the settings below.
    if (autoplay > 0) {
        if (!headless) { error = "--autoplay runs headless only (add --headless)"; return false; }
        // Each test compares with the field's "not given" value. `--dt`, `--seed`, `--bot` and
        // `--pilot` are not listed and can be combined with a career.
        if (stageGiven || !inputFile.empty() || !screenshot.empty() || frames >= 0 || monsterId > 0 || weaponId > 0) {
            error = "--autoplay chooses its own stages and input; it takes no --stage, --input, --screenshot, "
                    "--frames, --monster or --weapon";
            return false;
        }
    }
    if (monkeySeconds > 0) {
        if (!headless) { error = "--monkey runs headless only (add --headless)"; return false; }
        // A start stage, weapon or monster is allowed here, unlike for `--autoplay`, since these
        // do not compete with the monkey's input.
        if (autoplay > 0 || !inputFile.empty() || frames >= 0) {
            error = "--monkey gives its own input; it takes no --autoplay, --input or --frames";
            return false;
        }
    }
    // The developer start settings reach the world through its own layer.
    if (stageGiven) DebugStartOption::SetStartStage(stageRank, stageNo);
    // A setter is called only for an option that was given, so the defaults of the world are left
    // untouched otherwise.
    if (weaponId > 0) DebugStartOption::SetWeaponId(static_cast<WeaponId::ID>(weaponId));
    if (seedGiven) RandomManager::Instance().SetFixedBaseSeed(static_cast<int>(seed));
    if (monsterId > 0) DebugMonsterOption::SetMonster(static_cast<MonsterId::ID>(monsterId), monsterLevel);
    // The file is opened only now, so a wrong option or combination is reported before a missing
    // file. An empty file name counts as no script.
    if (!inputFile.empty()) {
        std::ifstream in(inputFile);
        if (!in) { error = "cannot read input file '" + inputFile + "'"; return false; }
        // The whole file is read at once because ParseInputScript looks for the byte-order mark at
        // the very start of the text.
        std::stringstream ss;
        ss << in.rdbuf();
        if (!ParseInputScript(ss.str(), script, error)) return false;
    }
    return true;
}
