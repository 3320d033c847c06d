/*
 * Each test runs a subcommand with --json through RunJson, which requires success, an empty stderr
 * and a single output line, then reads the value with Qt's JSON classes via Field, Text and Texts.
 * PitchClassOfName turns note names into pitch classes, and kOpenStrings does the same for
 * fingered frets. Chord voicings and scale patterns are therefore checked against the note lists
 * by pitch rather than by spelling. A missing field is recorded as a failure and read as an empty
 * value, so the test fails without crashing.
 */
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

// Every --json output parsed back by an independent JSON reader and compared with chord and
// scale facts written from theory.
namespace fretlore::cli {
namespace {

QJsonValue ParseJson(const std::string& text) {
    QJsonParseError error{};
    // QJsonDocument takes objects and arrays; wrapping the value keeps any JSON value readable.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]"), &error);
    // A parse failure is recorded but not fatal; the empty array then yields an undefined value at
    // index 0.
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " in " << text;
    return document.array().at(0);
}

QJsonValue RunJson(const std::vector<std::string>& args) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One value on one line.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    return ParseJson(run.out);
}

std::string Text(const QJsonValue& value) {
    // A non-string value reads as an empty string.
    return value.toString().toStdString();
}

std::vector<std::string> Texts(const QJsonValue& value) {
    std::vector<std::string> texts;
    for (const QJsonValue& item : value.toArray()) {
        // Each element must be a string, but a non-string is still appended as an empty string so
        // the sizes stay comparable.
        EXPECT_TRUE(item.isString());
        texts.push_back(item.toString().toStdString());
    }
    return texts;
}

QJsonValue Field(const QJsonValue& object, const char* key) {
    // A missing key is reported by name, and the lookup then returns an undefined value.
    EXPECT_TRUE(object.toObject().contains(QLatin1String(key))) << key;
    return object.toObject().value(QLatin1String(key));
}

// Pitch classes of note names, C = 0.
int PitchClassOfName(const std::string& name) {
    // Spaces pad each letter to its semitone offset: C at 0, D at 2, E at 4, F at 5, G at 7, A at
    // 9, B at 11.
    static const std::string letters = "C D EF G A B";
    int pitch = static_cast<int>(letters.find(name.at(0)));
    for (std::size_t i = 1; i < name.size(); ++i) {
        // Each # raises the pitch a semitone and each b lowers it: Bb is 11 − 1 = 10, and Cb is 0
        // − 1 = −1.
        pitch += name[i] == '#' ? 1 : name[i] == 'b' ? -1 : 0;
    }
    // Adding 12 before the modulo keeps names below C in range, so Cb's −1 becomes 11.
    return (pitch + 12) % 12;
}

std::set<int> PitchClassesOf(const std::vector<std::string>& names) {
    // A set, so different spellings of the same pitch collapse and order does not matter.
    std::set<int> classes;
    for (const std::string& name : names) {
        classes.insert(PitchClassOfName(name));
    }
    return classes;
}

// Standard tuning, string 6 first.
constexpr int kOpenStrings[6] = {40, 45, 50, 55, 59, 64};

TEST(CliJson, KeyGivesItsChromaticAndMajorScales) {
    struct Case {
        const char* key;
        std::vector<std::string> chromatic;
        std::vector<std::string> major;
    };
    // A flat key spells its chromatic scale with flats, and a sharp key spells it with sharps.
    for (const Case& c : std::vector<Case>{
             {"Eb",
              {"Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C", "Db", "D"},
              {"Eb", "F", "G", "Ab", "Bb", "C", "D"}},
             {"D",
              {"D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C", "C#"},
              {"D", "E", "F#", "G", "A", "B", "C#"}},
         }) {
        const QJsonValue json = RunJson({"key", c.key, "--json"});
        EXPECT_EQ(Text(Field(json, "key")), c.key);
        EXPECT_EQ(Texts(Field(json, "chromatic")), c.chromatic);
        EXPECT_EQ(Texts(Field(json, "major")), c.major);
    }
}

TEST(CliJson, TypesListsTheThirtyFiveChordTypesInCodeOrder) {
    const QJsonArray types = RunJson({"types", "--json"}).toArray();
    // There are exactly 35 types, and each one's code equals its index in the array.
    ASSERT_EQ(types.size(), 35);
    for (int code = 0; code < types.size(); ++code) {
        EXPECT_EQ(Field(types.at(code), "code").toInt(-1), code);
        EXPECT_FALSE(Text(Field(types.at(code), "description")).empty());
    }
    // Chord formulas as chord books write them.
    const std::vector<std::pair<std::string, std::string>> formulas = {
        {"Major", "1-3-5"},     {"Minor", "1-b3-5"}, {"7", "1-3-5-b7"},
        {"m7", "1-b3-5-b7"},    {"maj7", "1-3-5-7"}, {"dim7", "1-b3-b5-bb7"},
        {"m7b5", "1-b3-b5-b7"}, {"sus4", "1-4-5"},   {"+", "1-3-#5"},
        {"9", "1-3-5-b7-9"},    {"6", "1-3-5-6"},    {"13", "1-3-5-b7-9-13"},
    };
    for (const auto& [name, formula] : formulas) {
        // Formulas are looked up by name, so this check does not depend on array order.
        const auto found = std::find_if(types.begin(), types.end(), [&](const QJsonValue& type) {
            return Text(Field(type, "name")) == name;
        });
        ASSERT_NE(found, types.end()) << name;
        EXPECT_EQ(Text(Field(*found, "formula")), formula) << name;
    }
}

TEST(CliJson, ChordGivesItsNotesAndEveryVariationSoundsOnlyThem) {
    struct Case {
        const char* key;
        const char* type;
        const char* family;
        std::vector<std::string> notes; // spelled as chord books spell them
    };
    for (const Case& c : std::vector<Case>{
             {"C", "Major", "open", {"C", "E", "G"}},
             {"A", "Minor", "open", {"A", "C", "E"}},
             {"D", "7", "open", {"D", "F#", "A", "C"}},
             {"Eb", "m7", "moveable", {"Eb", "Gb", "Bb", "Db"}},
             {"F", "maj7", "root6", {"F", "A", "C", "E"}},
         }) {
        // The call without --variation gives the chord facts and the variation count. Each
        // variation is then fetched by number, starting from 1.
        const QJsonValue first = RunJson({"chord", c.key, c.type, "--family", c.family, "--json"});
        EXPECT_EQ(Text(Field(first, "key")), c.key);
        EXPECT_EQ(Text(Field(first, "type")), c.type);
        EXPECT_EQ(Texts(Field(first, "notes")), c.notes) << c.key << ' ' << c.type;
        EXPECT_EQ(Text(Field(first, "family")), c.family);
        const int variations = Field(first, "variations").toInt();
        ASSERT_GT(variations, 0) << c.key << ' ' << c.type;
        // voicings lists every variation, so its length must equal the count.
        EXPECT_EQ(Field(first, "voicings").toArray().size(), variations);
        const std::set<int> tones = PitchClassesOf(c.notes);
        for (int variation = 1; variation <= variations; ++variation) {
            const QJsonValue json = RunJson({"chord", c.key, c.type, "--family", c.family,
                                             "--variation", std::to_string(variation), "--json"});
            EXPECT_EQ(Field(json, "variation").toInt(), variation);
            const QJsonArray frets = Field(json, "frets").toArray();
            const QJsonArray fingers = Field(json, "fingers").toArray();
            ASSERT_EQ(frets.size(), 6);
            ASSERT_EQ(fingers.size(), 6);
            std::set<int> sounding;
            for (int string = 0; string < 6; ++string) {
                // A muted string is null in both frets and fingers. Index 0 is string 6, as in
                // kOpenStrings.
                EXPECT_EQ(frets.at(string).isNull(), fingers.at(string).isNull());
                if (!frets.at(string).isNull()) {
                    sounding.insert((kOpenStrings[string] + frets.at(string).toInt()) % 12);
                }
            }
            // std::includes needs sorted ranges, which std::set provides. Every sounding pitch
            // must be a chord tone, though a voicing may leave some tones out.
            EXPECT_TRUE(std::includes(tones.begin(), tones.end(), sounding.begin(), sounding.end()))
                << c.key << ' ' << c.type << " variation " << variation;
            // At least three distinct pitches must sound.
            EXPECT_GE(sounding.size(), 3u);
        }
    }
    // The open C everybody learns first: x32010.
    const QJsonValue openC = RunJson({"chord", "C", "Major", "--json"});
    // QJsonValue() is null, standing for the muted sixth string.
    EXPECT_EQ(Field(openC, "frets").toArray(), (QJsonArray{QJsonValue(), 3, 2, 0, 1, 0}));
    EXPECT_EQ(Text(Field(openC, "formula")), "1-3-5");
}

TEST(CliJson, AChordWithoutVoicingsSaysSoWithNulls) {
    // C Minor has no open voicing, so the count is 0 and variation and frets are null, yet the
    // chord's notes are still given.
    const QJsonValue none = RunJson({"chord", "C", "Minor", "--json"});
    EXPECT_EQ(Field(none, "variations").toInt(-1), 0);
    EXPECT_TRUE(Field(none, "variation").isNull());
    EXPECT_TRUE(Field(none, "frets").isNull());
    EXPECT_EQ(Field(none, "voicings").toArray().size(), 0);
    EXPECT_EQ(Texts(Field(none, "notes")), (std::vector<std::string>{"C", "Eb", "G"}));
}

TEST(CliJson, ScaleGivesItsNotesAndEveryFingeredNoteIsOneOfThem) {
    struct Case {
        const char* key;
        const char* name;
        std::vector<std::string> notes;
        const char* construction; // whole and half steps
    };
    for (const Case& c : std::vector<Case>{
             {"A", "Natural Minor", {"A", "B", "C", "D", "E", "F", "G"}, "1, 1/2, 1, 1, 1/2, 1, 1"},
             {"C", "Major", {"C", "D", "E", "F", "G", "A", "B"}, "1, 1, 1/2, 1, 1, 1, 1/2"},
             {"E", "Pentatonic Minor", {"E", "G", "A", "B", "D"}, nullptr},
         }) {
        const QJsonValue first = RunJson({"scale", c.key, c.name, "--json"});
        EXPECT_EQ(Text(Field(first, "scale")), c.name);
        EXPECT_EQ(Texts(Field(first, "notes")), c.notes);
        // Pentatonic Minor has a nullptr construction, so its wording is not checked.
        if (c.construction != nullptr) {
            EXPECT_EQ(Text(Field(first, "construction")), c.construction);
        }
        EXPECT_FALSE(Text(Field(first, "tip")).empty());
        const int positions = Field(first, "positions").toInt();
        // Each scale has at least five positions and one pattern per position.
        ASSERT_GE(positions, 5) << c.name;
        EXPECT_EQ(Field(first, "patterns").toArray().size(), positions);
        const std::set<int> tones = PitchClassesOf(c.notes);
        for (int position = 1; position <= positions; ++position) {
            const QJsonValue json =
                RunJson({"scale", c.key, c.name, "--position", std::to_string(position), "--json"});
            EXPECT_EQ(Field(json, "position").toInt(), position);
            std::set<int> played;
            for (const QJsonValue& note : Field(json, "fingering").toArray()) {
                // Scale strings are numbered 1 for high e to 6 for low E, so 6 − string picks the
                // kOpenStrings entry; string 1 is index 5, pitch 64.
                const int string = Field(note, "string").toInt();
                ASSERT_TRUE(string >= 1 && string <= 6);
                const int pitch = (kOpenStrings[6 - string] + Field(note, "fret").toInt()) % 12;
                // Every fingered note must belong to the scale.
                EXPECT_TRUE(tones.count(pitch)) << c.name << " position " << position;
                played.insert(pitch);
            }
            // Every scale tone must also be fingered at least once in the position.
            EXPECT_EQ(played, tones) << c.name << " position " << position;
        }
    }
}

TEST(CliJson, IdentifyNamesChordsWithTheirSpelledNotes) {
    const CliRun run = RunCli({"identify", "x02010", "--json"}); // A, E, G, C, E
    ASSERT_EQ(run.status, 0) << run.err;
    // Parsed with ParseJson rather than RunJson because identify's array spans several lines.
    const QJsonArray matches = ParseJson(run.out).toArray();
    ASSERT_FALSE(matches.isEmpty());
    EXPECT_EQ(Text(Field(matches.at(0), "name")), "A m7");
    EXPECT_EQ(Text(Field(matches.at(0), "root")), "A");
    // The bass is the lowest sounding note, the open A string.
    EXPECT_EQ(Text(Field(matches.at(0), "bass")), "A");
    EXPECT_EQ(Texts(Field(matches.at(0), "notes")), (std::vector<std::string>{"A", "C", "E", "G"}));
    EXPECT_EQ(Texts(Field(matches.at(0), "omitted")), std::vector<std::string>{});
}

TEST(CliJson, IdentifyFromStandardInputPrintsOneLineOfJsonEach) {
    struct Case {
        const char* chord;
        const char* best; // empty when none, nullptr for a line that cannot be read
    };
    const std::vector<Case> cases = {
        {"x32010", "C Major"}, {"022100", "E Major"},      {"xx0232", "D Major"},
        {"320003", "G Major"}, {"x,0,2,2,1,0", "A Minor"}, {"43~47~50~53", "G 7"},
        {"xx0xx0", ""},        {"x3201", nullptr},         {"133211", "F Major"},
    };
    // Output lines are matched to cases by position, so the input keeps the cases' order.
    std::string input;
    for (const Case& c : cases) {
        input += std::string(c.chord) + "\n";
    }
    // Blank and whitespace-only lines, the CRLF one included, give no output line, so the output
    // still has exactly cases.size() lines.
    input += "\n   \r\n"; // blank lines are passed over
    const CliRun run = RunCliWithInput({"identify", "-", "--json"}, input);
    // One unreadable line makes the whole run exit 1, while the other lines are still answered.
    EXPECT_EQ(run.status, 1); // one line could not be read
    EXPECT_NE(run.err.find("line 8:"), std::string::npos) << run.err;
    std::istringstream lines(run.out);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_LT(count, cases.size());
        const Case& c = cases[count];
        const QJsonValue json = ParseJson(line);
        // An unreadable line prints null, a line with no chord prints [], and any other line
        // prints its matches best first.
        if (c.best == nullptr) {
            EXPECT_TRUE(json.isNull()) << line;
        } else if (*c.best == '\0') {
            EXPECT_EQ(json.toArray().size(), 0) << line;
        } else {
            ASSERT_FALSE(json.toArray().isEmpty()) << c.chord;
            EXPECT_EQ(Text(Field(json.toArray().at(0), "name")), c.best) << c.chord;
        }
    }
    EXPECT_EQ(count, cases.size());
}

TEST(CliIdentifyStream, PlainLinesListTheChordsTabSeparatedOrSayNoChord) {
    const CliRun run = RunCliWithInput({"identify", "-"}, "x32010\r\nx,3,2,2,1,3\nxx10xx\n");
    // In stream mode a line with no chord does not make the exit status 1, unlike the single
    // identify command.
    EXPECT_EQ(run.status, 0) << run.err;
    // Matches on one line are separated by tabs, the first line's trailing \r is ignored, and
    // xx10xx prints no chord.
    EXPECT_EQ(run.out, "C Major (1-3-5)\nC 6 (1-3-5-6)\tA m7 (1-b3-5-b7)\nno chord\n");
    // Empty input is not an error: status 0 and nothing printed.
    const CliRun empty = RunCliWithInput({"identify", "-"}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(CliJson, ChartListAndShowGiveNamesItemsAndTheDescriptionAsWritten) {
    test::ScopedDataDir data;
    // chart list and chart show read the chart files written to this Charts folder under
    // data.Path().
    std::filesystem::create_directories(data.Path() / "Charts");
    // A DESC line, then one line per item, each a caption and a code joined by the first ~,
    // written with CRLF endings.
    test::WriteWholeFile(data.Path() / "Charts" / "Twelve Bar.cht",
                         "DESC:A shuffle in A, \"straight\" \x1b feel\r\n"
                         "Chord: A 7 (1)~0,6,0,0,2,2,0,0,2,3,0,0\r\n"
                         "Scale: A Pentatonic Minor (1)~6,5,1|6,8,4\r\n"
                         "Map: A Blues~A-C-D-D#-E-G~True\r\n");
    // An empty chart file is still listed, and its name, non-ASCII bytes included, comes back
    // unchanged.
    test::WriteWholeFile(data.Path() / "Charts" / "Caf\xc3\xa9.cht", "");
    const QJsonArray charts = RunJson({"chart", "list", "--json"}).toArray();
    ASSERT_EQ(charts.size(), 2);
    EXPECT_EQ(Text(Field(charts.at(0), "name")), "Caf\xc3\xa9");
    // The name drops the .cht extension, while file gives the full path.
    EXPECT_EQ(Text(Field(charts.at(1), "name")), "Twelve Bar");
    EXPECT_EQ(Text(Field(charts.at(1), "file")),
              (data.Path() / "Charts" / "Twelve Bar.cht").string());

    const QJsonValue chart = RunJson({"chart", "show", "Twelve Bar", "--json"});
    EXPECT_EQ(Text(Field(chart, "name")), "Twelve Bar");
    // The description is returned as written after DESC:, quotes and the escape byte included,
    // with the line ending removed.
    EXPECT_EQ(Text(Field(chart, "description")), "A shuffle in A, \"straight\" \x1b feel");
    const QJsonArray items = Field(chart, "items").toArray();
    ASSERT_EQ(items.size(), 3);
    // kind is the caption's first word in lower case, and name is the caption after that word and
    // its colon. code is everything after the first ~, so the map keeps its own ~True.
    const std::vector<std::vector<std::string>> expected = {
        {"chord", "Chord: A 7 (1)", "A 7 (1)", "0,6,0,0,2,2,0,0,2,3,0,0"},
        {"scale", "Scale: A Pentatonic Minor (1)", "A Pentatonic Minor (1)", "6,5,1|6,8,4"},
        {"map", "Map: A Blues", "A Blues", "A-C-D-D#-E-G~True"},
    };
    for (int i = 0; i < 3; ++i) {
        const QJsonValue item = items.at(i);
        EXPECT_EQ((std::vector<std::string>{Text(Field(item, "kind")), Text(Field(item, "caption")),
                                            Text(Field(item, "name")), Text(Field(item, "code"))}),
                  expected[static_cast<std::size_t>(i)]);
    }
}

} // namespace
} // namespace fretlore::cli
