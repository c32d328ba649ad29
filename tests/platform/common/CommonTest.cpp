/*
 * Checks the helpers for text, numbers, formats, translation, records, JSON and files mostly by
 * their edge cases: empty, overflowing, malformed or hostile input. The tests share no state, and
 * those that write files do so in scratch folders. Where a file operation has to fail, a limit of
 * the process is lowered for that one call and put back afterwards. Many expectations fix which
 * value stands for "not readable", since callers cannot always tell it from a real one.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <csignal>
#include <random>

#include "platform/common/CNumString.h"
#include "platform/common/CProAttBase.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Json.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Text, FieldsCountFromOneAndMayBeEmpty) {
  EXPECT_EQ(telStrUtil::GetSubStr("a;;c", 1, ';'), "a");
  EXPECT_EQ(telStrUtil::GetSubStr("a;;c", 2, ';'), "");
  EXPECT_EQ(telStrUtil::GetSubStr("a;;c", 3, ';'), "c");
  // A field past the end reads like an empty one, so the result does not tell whether the field
  // exists.
  EXPECT_EQ(telStrUtil::GetSubStr("a;;c", 4, ';'), "");
  EXPECT_EQ(telStrUtil::SubStrRightFromLastOccurence("a-b-3)", '-'), "3)");
  EXPECT_EQ(telStrUtil::SubStrRightFromLastOccurence("none", '-'), "none");
  // An empty search text occurs everywhere; it must leave the text alone instead of being replaced
  // without end.
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersAreReadByPrefixOrWhole) {
  EXPECT_EQ(toInt(" 3)"), 3);
  EXPECT_EQ(toInt("x3"), 0);
  // A number too large for an int gives 0, the same as text without a number; it is not cut to the
  // largest int.
  EXPECT_EQ(toInt("99999999999"), 0);
  EXPECT_EQ(toDouble("+2.5 m"), 2.5);
  for (const char* bad : {"", "2.5 m", "2,5", "nan", "inf", "1e999"}) EXPECT_FALSE(parseDouble(bad)) << bad;
  // Values out of range are held at the limit of int, while NaN, which has no nearest int, gives
  // 0.
  EXPECT_EQ(truncateToInt(1e300), INT_MAX);
  EXPECT_EQ(truncateToInt(NAN), 0);
}

TEST(Text, FixedDecimalsAreThoseOfPrintf) {
  const auto fixed = [](double value, int decimals) {
    // The text is not empty at the start, so the result also shows that appendFixed adds to it and
    // does not overwrite.
    std::string text = "=";
    appendFixed(text, value, decimals);
    return text;
  };
  // A tie is decided on the exact binary value: 0.125 lies exactly between 0.12 and 0.13, but
  // 2.675 is stored slightly below its decimal form and goes down. From 2^53 on a double has no
  // fraction, so the cases on both sides of it have only zeros after the point.
  const std::tuple<double, int, const char*> cases[] = {
      {1234.5, 2, "=1234.50"},
      {0.125, 2, "=0.12"},  // a tie goes to the even digit
      {0.375, 2, "=0.38"},
      {2.5, 0, "=2"},
      {4503599627370495.5, 0, "=4503599627370496"},  // the largest double with a half
      {2.675, 2, "=2.67"},                           // the double lies just below
      {999.995, 2, "=1000.00"},                      // and this one just above
      {-1.005, 2, "=-1.00"},
      {-0.0, 2, "=-0.00"},
      {-0.004, 2, "=-0.00"},
      {0x1p-1074, 3, "=0.000"},
      {0x1p53 - 1, 1, "=9007199254740991.0"},
      {0x1p53, 2, "=9007199254740992.00"},
      {1e20, 2, "=100000000000000000000.00"},
      {1.5, 4, "=1.5000"},
      // What is no finite number must not pass for one.
      {INFINITY, 2, "=keine Zahl"},
      {-INFINITY, 2, "=keine Zahl"},
      {NAN, 2, "=keine Zahl"},
      {std::copysign(NAN, -1.0), 0, "=keine Zahl"},
  };
  for (const auto& [value, decimals, expected] : cases) EXPECT_EQ(fixed(value, decimals), expected);

  // Any double below 2^64, of either sign; numbers of the size of flows, lengths and losses; and dyadic ones,
  // among them every tie.
  const char* const formats[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f"};
  // The seed is fixed, so each run checks the same values and a failure can be repeated.
  std::mt19937_64 random(1);
  // The bit patterns of positive doubles rise with their values, so drawing the pattern covers
  // every order of magnitude alike, down to the smallest. Drawing the value itself would give
  // hardly any small numbers.
  std::uniform_int_distribution<std::uint64_t> bitsBelow2To64(0, std::bit_cast<std::uint64_t>(0x1p64));
  std::uniform_real_distribution<double> size(-2000.0, 2000.0);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = bitsBelow2To64(random);
    // The quotient is exact, because 8192 is a power of two: 0.125 is 1024 / 8192. The remainder
    // is made signed before the subtraction, so the numbers run from about -1220 to 1220.
    const double dyadic =
        static_cast<double>(static_cast<std::int64_t>(bits % 20'000'000) - 10'000'000) / 8192;
    for (const double value :
         {std::bit_cast<double>(bits), -std::bit_cast<double>(bits), size(random), dyadic}) {
      for (int decimals = 0; decimals < 5; ++decimals) {
        // ASSERT ends the test at the first difference instead of repeating it thousands of times.
        // The hexadecimal form shows the exact double, which a rounded decimal would hide.
        ASSERT_EQ(fixed(value, decimals), "=" + formatText(formats[decimals], value))
            << std::hexfloat << value;
      }
    }
  }
}

TEST(Text, CharactersAreNotBytes) {
  EXPECT_TRUE(equalsIgnoreCase("KREUZUNGSSTÜCK", "Kreuzungsstück"));
  // In UTF-8 the ü takes two bytes, so "Küche" has six bytes but five characters, and its first
  // two characters are three bytes long.
  EXPECT_EQ(characterCount("Küche"), 5U);
  EXPECT_EQ(firstCharacters("Küche", 2), "Kü");
}

TEST(Text, NamesCannotBecomeMarkupOrFormulas) {
  // Besides the markup characters, those that XML does not allow must go: a control character, a
  // byte that is not UTF-8 and the code point U+FFFF. One of them would make the whole document
  // unreadable.
  EXPECT_EQ(escapeXml("<b>\"A&ä\"\x01\xFF\xEF\xBF\xBF"), "&lt;b&gt;&quot;A&amp;ä&quot;");
  EXPECT_EQ(csvText("Bad"), "Bad");
  // A semicolon separates the fields, so the text is put in quotes and its own quotes are doubled.
  EXPECT_EQ(csvText("a;\"b\""), "\"a;\"\"b\"\"\"");
  // A spreadsheet would calculate a cell that begins with an equals sign; the apostrophe in front
  // keeps it text.
  EXPECT_EQ(csvText("=1+1"), "'=1+1");
}

TEST(Format, FillsPlainAndNumberedPlaceholders) {
  EXPECT_EQ(formatText("%s: %.2f %% %03d", "V", 1234.5, 7), "V: 1234.50 % 007");
  // The number before the exclamation mark picks the argument, so a translation can change the
  // order of the words.
  EXPECT_EQ(formatText("2!%s vor 1!%s", "a", "b"), "b vor a");
  // An inserted text is not searched for placeholders again, so a name may contain percent signs.
  EXPECT_EQ(formatText("%s", "%s%n"), "%s%n");
}

TEST(Format, WritesNoFigureForWhatIsNoFiniteNumber) {
  // A figure such as "inf", 2147483647 or 0 would read as a result.
  const std::pair<const char*, const char*> cases[] = {
      {"%.1f Pa", "keine Zahl Pa"}, {"%d", "keine Zahl"},          {"%s", "keine Zahl"},
      {"%12.2f|", "  keine Zahl|"}, {"%-12.2f|", "keine Zahl  |"}, {"%08.3e", "keine Zahl"},
      {"%.0g", "keine Zahl"},
  };
  // Width and alignment still hold for the words: "keine Zahl" has ten characters, so a width of
  // 12 adds two spaces, and the width of 8 in "%08.3e" adds nothing, no zeros either.
  for (const auto& [format, expected] : cases) {
    for (const double value : {INFINITY, -INFINITY, NAN})
      EXPECT_EQ(formatText(format, value), expected) << format;
  }
  EXPECT_EQ(formatText("%12.2f|", 2.5), "        2.50|");
}

TEST(Format, SurvivesAnyFormat) {
  // The type of the argument counts, not the letter in the format: an int is written by "%.1f" as
  // 2.0, and "%d" cuts 2.9 down to 2.
  EXPECT_EQ(formatText("%.1f %d %s", 2, 2.9, 0.5), "2.0 2 0.5");
  // A placeholder without an argument stays as it stands, and so do "%n", an absurd width and a
  // single percent sign.
  EXPECT_EQ(formatText("%d %d %n %999999999d 100%", 1), "1 %d %n %999999999d 100%");
}

TEST(Translation, TheTranslatorsCommentIsNeverShown) {
  EXPECT_EQ(tr("@Zentralverteiler@ZVT"), "ZVT");
  // The comment needs a second @ to end it. Without one, nothing is cut off.
  EXPECT_EQ(tr("@allein"), "@allein");
  CTranslationModule english;
  // The key of the table is the whole text with its comment, so the same word can be translated
  // differently for two meanings.
  english.setTable({{"@Zentralverteiler@ZVT", "CD"}});
  EXPECT_EQ(english.TranslateText("@Zentralverteiler@ZVT"), "CD");
}

TEST(NumString, EvaluatesArithmeticAndNothingElse) {
  // The power binds more tightly than the sign, so -2^2 is -4. What cannot be evaluated gives 0: a
  // comma, an open bracket, a name, a division by zero or an overflow.
  const std::pair<const char*, double> cases[] = {
      {"1+2*3", 7}, {"0.5*(3-1)^2", 2}, {"-2^2", -4}, {"2*-3", -6},  {"1e-2*50", 0.5}, {"", 0},
      {"1,5*2", 0}, {"1/0", 0},         {"2*(3", 0},  {"sin(1)", 0}, {"2*V", 0},       {"10^999", 0}};
  for (const auto& [expression, value] : cases)
    EXPECT_EQ(CNumString(expression).Value(), value) << expression;

  // Only its raw value says how a result is no finite number.
  EXPECT_EQ(CNumString("1/0").RawValue(), INFINITY);
  EXPECT_EQ(CNumString("10^999").RawValue(), INFINITY);
  EXPECT_EQ(CNumString("-1/0").RawValue(), -INFINITY);
  EXPECT_TRUE(std::isnan(CNumString("(0.0-1.0)^0.5").RawValue()));
  EXPECT_EQ(CNumString("(0.0-1.0)^0.5").Value(), 0.0);
  // Text that is no expression gives 0 even as the raw value, so only results that are not finite
  // can be told apart here.
  EXPECT_EQ(CNumString("1,5*2").RawValue(), 0.0);
}

TEST(Record, ReadsBackWhatWasWrittenAndInventsNothing) {
  CProAttBase record;
  record.setSubString("a|b;\\\n");
  // The sum is not exactly 0.3 but 0.30000000000000004, so it comes back equal only if all 17
  // digits are written.
  record.setSubString(0.1 + 0.2);
  record.setSubString(3.7);
  std::string text;
  double real = 0.0;
  int integer = 0;
  // Each read takes the next field, so the order must be that of the writing. The last field, 3.7,
  // is read as an int and loses its fraction.
  EXPECT_TRUE(record.getSubString(text) && record.getSubString(real) && record.getSubString(integer));
  EXPECT_EQ(text, "a|b;\\\n");
  EXPECT_EQ(real, 0.1 + 0.2);
  // Reading past the end returns false and leaves the variable alone, but does not reject the
  // record. That allows a record with fewer fields to be read.
  EXPECT_FALSE(record.getSubString(integer));
  EXPECT_EQ(integer, 3);
  EXPECT_EQ(record.rejection(), "");
}

TEST(Record, AnImpossibleNumberRejectsIt) {
  CProAttBase record({"1", "nan"});
  double value = 0.0;
  EXPECT_TRUE(record.getSubString(value));
  // A field that is there but impossible also leaves the variable as it was, and in addition
  // rejects the record. The message counts fields from 1.
  EXPECT_FALSE(record.getSubString(value));
  EXPECT_EQ(value, 1.0);
  EXPECT_THAT(record.rejection(), HasSubstr("Feld 2"));
}

TEST(Json, KeepsTheOrderOfMembers) {
  EXPECT_EQ(Json::parse(R"({"b": [1, 2.5, null], /* why */ "a": "ä\n"})").write(),
            "{\"b\": [1, 2.5, null], \"a\": \"ä\\n\"}\n");
}

/// Runs `write` with a limit of the process lowered, as a stand-in for a full disk or an exhausted system.
template <class Write>
Status withLimit(int resource, rlim_t limit, Write write) {
  // Only the soft limit is lowered. A process without privileges could not raise the hard limit
  // again, and all later tests would run under it.
  rlimit former{};
  ::getrlimit(resource, &former);
  const rlimit tight{limit, former.rlim_max};
  // Writing past the file size limit raises SIGXFSZ, which by default ends the process. When it is
  // ignored, the write fails with an error that the code under test can report.
  const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(resource, &tight);
  Status status = write();
  ::setrlimit(resource, &former);
  // The handler returns only after the limit has been lifted, so no write in between can end the
  // process.
  std::signal(SIGXFSZ, formerHandler);
  return status;
}

TEST(Files, TheTemporaryFolderIsPrivate) {
  struct stat status {};
  ASSERT_EQ(::stat(tempFolder().c_str(), &status), 0);
  // The mask leaves out the bits for the file type; what remains must give access to the owner
  // alone.
  EXPECT_EQ(status.st_mode & 0777U, 0700U);
}

TEST(Files, AFailedReplacementLeavesTheOldFileWhole) {
  const std::string folder = scratchFolder();
  ASSERT_TRUE(replaceFileSafely(folder + "file", "old"));

  // A limit on the size of files stands in for a full disk.
  const Status status =
      withLimit(RLIMIT_FSIZE, 8, [&] { return replaceFileSafely(folder + "file", std::string(100, 'x')); });

  EXPECT_THAT(status.reason(), HasSubstr("kann nicht geschrieben werden"));
  EXPECT_EQ(fileContent(folder + "file"), "old");
  // The folder holds nothing but the old file, so a temporary file from the failed attempt was
  // removed.
  EXPECT_THAT(listFiles(folder), ElementsAre(folder + "file"));
  EXPECT_FALSE(replaceFileSafely(folder + "missing/file", "new"));
}

// Two kinds of failure are tried, one when opening and one while writing. With a descriptor limit
// of 0 the files already open stay usable, but no new one can be opened.
TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNothingBeside) {
  const std::string folder = scratchFolder();
  const std::string path = folder + "file";
  ASSERT_TRUE(writeFile(path, "old"));

  // Without a free descriptor the file cannot be opened, by root neither.
  EXPECT_FALSE(withLimit(RLIMIT_NOFILE, 0, [&] { return writeFile(path, "new"); }));
  // The limit is 8 bytes, so the 100 characters cannot be written in full.
  EXPECT_FALSE(withLimit(RLIMIT_FSIZE, 8, [&] { return writeFile(path, std::string(100, 'x')); }));
  EXPECT_EQ(fileContent(path), "old");
  EXPECT_THAT(listFiles(folder), ElementsAre(path));
}

TEST(Files, AWriteReplacesTheFileInsteadOfCuttingItOpen) {
  const std::string folder = scratchFolder();
  ASSERT_TRUE(writeFile(folder + "file", "old"));
  // A second name for the old file sees whether it was changed in place, which a kill would leave cut off.
  ASSERT_EQ(::link((folder + "file").c_str(), (folder + "second").c_str()), 0);
  ASSERT_TRUE(writeFile(folder + "file", "new"));
  // The path shows the new content and the second name the old, so the new file took over the name
  // and the old one was not touched.
  EXPECT_EQ(fileContent(folder + "file"), "new");
  EXPECT_EQ(fileContent(folder + "second"), "old");
  EXPECT_THAT(listFiles(folder), ElementsAre(folder + "file", folder + "second"));

  // The name of a file may be as long as the file system allows.
  const std::string longest = folder + std::string(NAME_MAX, 'n');
  // These names already have the greatest length, so a temporary name made by adding something to
  // them would be refused.
  EXPECT_TRUE(writeFile(longest, "x"));
  EXPECT_TRUE(replaceFileSafely(longest, "y"));
  EXPECT_EQ(fileContent(longest), "y");
}

TEST(Files, OnlyTheUsersOwnFileIsWrittenThroughALink) {
  const std::string folder = scratchFolder();
  const std::string elsewhere = scratchFolder() + "file";
  // Each call writes the target anew before linking to it, so the checks after one case do not
  // depend on the case before.
  const auto linked = [&](const std::string& name) {
    EXPECT_TRUE(writeFile(elsewhere, "elsewhere"));
    EXPECT_EQ(::symlink(elsewhere.c_str(), (folder + name).c_str()), 0);
    return folder + name;
  };

  // The link itself is replaced by a file; the one it pointed to keeps its content.
  EXPECT_TRUE(writeFile(linked("result"), "result"));
  EXPECT_EQ(fileContent(folder + "result"), "result");
  EXPECT_EQ(fileContent(elsewhere), "elsewhere");

  // A link counts as an existing name, so a file that must be new is refused there.
  EXPECT_FALSE(writeNewFile(linked("new"), "new"));
  EXPECT_EQ(fileContent(elsewhere), "elsewhere");

  // The file that the user chose to save to is the one that the link names.
  EXPECT_TRUE(replaceFileSafely(linked("chosen"), "saved"));
  EXPECT_EQ(fileContent(elsewhere), "saved");

  EXPECT_EQ(::symlink(folder.c_str(), (folder + "zone").c_str()), 0);
  // The link leads to a real folder and is still refused, as files would otherwise be written to a
  // place outside the chosen folder.
  EXPECT_THAT(createSubfolder(folder, "zone").reason(), HasSubstr("Verweis"));
  EXPECT_TRUE(createSubfolder(folder, "made"));
  // A folder that already exists is a success, so the call may be repeated. A file of that name,
  // as in the next check, is a failure.
  EXPECT_TRUE(createSubfolder(folder, "made"));
  EXPECT_FALSE(createSubfolder(folder, "result"));
}

TEST(Files, ABackslashIsPartOfANameExceptInAStoredReference) {
  const std::string folder = scratchFolder();
  ASSERT_TRUE(createFolders(folder + "a"));
  // On Linux only the slash separates folders, so this creates one file with a backslash in its
  // name and nothing inside the folder a.
  ASSERT_TRUE(writeFile(joinPath(folder, "a\\b"), "one name"));
  EXPECT_FALSE(fileExists(folder + "a/b"));
  EXPECT_EQ(fileContent(folder + "a\\b"), "one name");
  EXPECT_EQ(fileNameOf("x/a\\b"), "a\\b");
  EXPECT_EQ(folderOf("x\\y/z"), "x\\y");
  // Only nativePath turns backslashes into slashes. It is meant for stored references and must not
  // be applied to the path of a file on disk, which may contain a backslash.
  EXPECT_EQ(nativePath("Lueftung\\Support\\x.svg"), "Lueftung/Support/x.svg");
}

}  // namespace
}  // namespace ravo
