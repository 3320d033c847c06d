/*
 * Drives the command-line program through RunCli and checks its help and version output, option
 * parsing, one-line argument errors and the escaping of control bytes in words and chart files.
 * Each test reads the exit status, standard output and standard error that a run captures. The
 * argument-error cases expect status 2, empty standard output and one line on standard error that
 * begins with the program name. Tests that reach chart commands first create a ScopedDataDir, and
 * the last test calls Printable directly.
 */
#include "cli/Commands.h"
#include "cli/PrintableText.h"
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fretlore::cli {
namespace {

// Counts newline bytes, so a message that ends in one newline counts as one line, and text with no
// trailing newline counts one fewer.
std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CliHelp, ShortAndLongHelpAndVersionWorkAtTheTopAndAfterEveryCommand) {
    for (const char* help : {"-h", "--help"}) {
        const CliRun top = RunCli({help});
        EXPECT_EQ(top.status, 0);
        // rfind(prefix, 0) can only match at position 0, so a result of 0 means the output starts
        // with the prefix.
        EXPECT_EQ(top.out.rfind("Usage: fretlore-cli COMMAND", 0), 0u);
        EXPECT_EQ(top.err, "");
        for (const Command& command : AllCommands()) {
            const CliRun run = RunCli({command.name, help});
            EXPECT_EQ(run.status, 0) << command.name;
            EXPECT_EQ(run.out.rfind("Usage: fretlore-cli " + command.name, 0), 0u) << run.out;
            // Every option the command takes is explained.
            for (const std::string& option : command.options) {
                // The trailing space stops an option from matching only as the start of a longer
                // name, for example --list inside --listing.
                EXPECT_NE(run.out.find("--" + option + " "), std::string::npos) << option;
            }
            // Help is answered before the words are judged: none are needed.
            EXPECT_EQ(RunCli({command.name, "no", "such", "words", help}).status, 0);
        }
    }
    // Version is honoured on its own, after a command, and after a command's word ('-' for
    // identify), and it prints the same single line each time.
    for (const char* version : {"-V", "--version"}) {
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
                 {version}, {"chord", version}, {"identify", "-", version}}) {
            const CliRun run = RunCli(args);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, "fretlore-cli (Fretlore Pro) 1.0.0\n");
        }
    }
}

TEST(CliHelp, TheGeneralHelpNamesEveryCommandAndOption) {
    const std::string help = RunCli({"--help"}).out;
    for (const Command& command : AllCommands()) {
        // Commands are expected as indented entries: a newline, two spaces, then the name.
        const std::size_t at = help.find("\n  " + command.name);
        ASSERT_NE(at, std::string::npos) << command.name;
        // at + 3 skips the newline and two spaces, so this is the character just past the name,
        // and it must be a space or a newline; that stops a name from matching as the prefix of a
        // longer word.
        EXPECT_NE(std::string(" \n").find(help[at + 3 + command.name.size()]), std::string::npos);
    }
    for (const OptionSpec& option : KnownOptions()) {
        EXPECT_NE(help.find("--" + option.name), std::string::npos) << option.name;
    }
    EXPECT_NE(help.find("Exit status:"), std::string::npos);
}

TEST(CliOptions, DoubleDashEndsTheOptions) {
    // After --, a word that looks like an option is a word: here an unknown key.
    const CliRun key = RunCli({"key", "--", "--help"});
    // With -- in place, the word reaches the key check and is quoted back as an unknown key.
    EXPECT_EQ(key.status, 2);
    EXPECT_NE(key.err.find("unknown key '--help'"), std::string::npos) << key.err;
    // Options before -- still count.
    EXPECT_EQ(RunCli({"key", "--json", "--", "C"}).out.rfind("{\"key\":\"C\"", 0), 0u);
    test::ScopedDataDir data;
    // After --, '-h' is a chart name to look up, not a request for help.
    const CliRun chart = RunCli({"chart", "show", "--", "-h"});
    EXPECT_EQ(chart.status, 2);
    EXPECT_NE(chart.err.find("no chart '-h'"), std::string::npos) << chart.err;
}

TEST(CliOptions, EveryArgumentErrorIsOneLineAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* names; // the cause the message must name
    };
    // The cases cover a missing command, unknown commands and options, a value given to a flag,
    // missing and empty values (given both as a separate word and after '='), a value that is
    // itself an option, options a command does not take, conflicting options, a variation number
    // that is refused, and a bad FRETS word.
    const std::vector<Case> cases = {
        {{}, "a command is missing"},
        {{"chords"}, "unknown command 'chords'"},
        {{"-x", "types"}, "unknown option '-x'"},
        {{"types", "--frobnicate"}, "unknown option --frobnicate"},
        {{"types", "--json=yes"}, "--json takes no value"},
        {{"types", "--data-dir"}, "--data-dir needs a value"},
        {{"types", "--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"types", "--data-dir="}, "--data-dir needs a value, not an empty one"},
        {{"chart", "list", "--data-dir", "--json"}, "--data-dir needs a value"},
        {{"chord", "C", "Major", "--variation", ""}, "--variation needs a value"},
        {{"play", "notes", "48~52~55", "--midi", ""}, "--midi needs a value"},
        {{"render", "chord", "C", "Major", "--png", ""}, "--png needs a value"},
        {{"key", "C", "--list"}, "'key' takes no option --list"},
        {{"chord", "C", "Major", "--list", "--json"}, "choose --list or --json"},
        {{"chart", "init", "--json"}, "'chart init' takes no option --json"},
        {{"chord", "C", "Major", "--variation", "9"}, "--variation takes a whole number"},
        {{"identify"}, "'identify' takes one FRETS word"},
        {{"identify", "x32q10"}, "'q' of string 3"},
    };
    // Some cases run chart subcommands, so one data folder stays in place for the whole loop.
    test::ScopedDataDir data;
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        // An empty argument list has no first word to show in failure messages.
        const std::string shown = c.args.empty() ? "(nothing)" : c.args[0];
        EXPECT_EQ(run.status, 2) << shown << ' ' << run.err;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("fretlore-cli: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.names), std::string::npos) << run.err;
    }
}

TEST(CliOptions, ControlCharactersInWordsNeverReachTheTerminal) {
    // One word holding an escape byte and a newline is tried as a key, as a chord word, as a
    // command, inside an option name and as an option value.
    const std::string red = "\x1b[31mC\nD";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"key", red},
                                               {"chord", "C", red},
                                               {red},
                                               {"--" + red},
                                               {"chord", "C", "Major", "--family", red}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        // In the shown form the escape byte becomes \x1B in uppercase hex and the newline becomes
        // \n, so the word stays on one visible line.
        EXPECT_NE(run.err.find("\\x1B[31mC\\nD"), std::string::npos) << run.err;
    }
}

TEST(CliOptions, ChartNamesAndTextsArePrintedWithTheirControlsEscaped) {
    test::ScopedDataDir data;
    // Chart files go in the Charts folder under the data folder.
    std::filesystem::create_directories(data.Path() / "Charts");
    // The folder may hold a file no chart name may have; listing it shows it harmlessly.
    test::WriteWholeFile(data.Path() / "Charts" / "Bell\x07.cht", "");
    // The chart body has a description and a chord line, both carrying escape bytes and separated
    // by CRLF; show must print \x1B for each escape byte and a plain newline in place of CRLF.
    test::WriteWholeFile(
        data.Path() / "Charts" / "Bell.cht",
        "DESC:Erase\x1b[2Jall\r\nChord: C Major (1)\x1b]0;x~0,6,3,3,2,2,0,0,1,1,0,0\r\n");
    const CliRun list = RunCli({"chart", "list"});
    // Chart names are listed without the .cht extension, and the bell byte in the second name is
    // shown as \x07.
    EXPECT_EQ(list.out, "Bell\nBell\\x07\n");
    const CliRun show = RunCli({"chart", "show", "Bell"});
    EXPECT_EQ(show.status, 0) << show.err;
    // The header counts one item: the chord line is counted and the description line is not.
    EXPECT_EQ(show.out, "Bell Chart [1 Items]\nDescription: Erase\\x1B[2Jall\n"
                        "Chord: C Major (1)\\x1B]0;x~0,6,3,3,2,2,0,0,1,1,0,0\n");
    // A missing chart whose name has a raw escape byte still fails on one line, and no raw control
    // byte is echoed.
    const CliRun missing = RunCli({"chart", "show", "Nope\x1b"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(LineCount(missing.err), 1u);
    EXPECT_EQ(missing.err.find('\x1b'), std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find('\x07'), std::string::npos) << missing.err;
}

TEST(PrintableText, EscapesControlsAndBrokenBytesAndKeepsLetters) {
    struct Case {
        std::string raw;
        std::string shown;
    };
    // Valid UTF-8 letters pass through unchanged. Tab, CR and LF become backslash letters, and
    // other controls become uppercase \xHH. C1 controls and invalid UTF-8 (a stray continuation
    // byte, a truncated sequence, an overlong form, a surrogate) are escaped one byte at a time.
    for (const Case& c : std::vector<Case>{
             {"Prog_House", "Prog_House"},
             {"Caf\xc3\xa9 \xe2\x99\xaf", "Caf\xc3\xa9 \xe2\x99\xaf"}, // accents and a sharp sign
             {"a\tb\rc\nd", "a\\tb\\rc\\nd"},
             {std::string("nul\0end", 7), "nul\\x00end"},
             {"del\x7f", "del\\x7F"},
             {"csi\xc2\x9b", "csi\\xC2\\x9B"},   // U+009B, the C1 escape
             {"stray\x9b", "stray\\x9B"},        // not UTF-8 at all
             {"cut\xe2\x99", "cut\\xE2\\x99"},   // a sharp sign cut short
             {"over\xc0\xaf", "over\\xC0\\xAF"}, // an overlong slash
             {"surrogate\xed\xa0\x80", "surrogate\\xED\\xA0\\x80"},
         }) {
        EXPECT_EQ(Printable(c.raw), c.shown) << c.shown;
    }
}

} // namespace
} // namespace fretlore::cli
