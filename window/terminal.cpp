/*
 * Answers --help and --version before any window exists. AnswerInTerminal looks for the first of
 * the two and returns nothing when neither is there, so that the caller goes on to open the
 * window. Otherwise it prints to standard output and returns 0. For the usage it first reads the
 * remaining arguments to choose the language, and only then builds the text, since the words are
 * translated as the text is put together.
 */
#include "terminal.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "asked_position.h"
#include "game_identity.h"
#include "start_names.h"
#include "start_position.h"
#include "translation.h"

namespace {

constexpr char kProgram[] = "misere";
constexpr std::string_view kHelpName = "help";
constexpr std::string_view kVersionName = "version";

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is;
// Tr looks it up when the usage is built, after the language has been chosen.
constexpr const char* kUsage = QT_TRANSLATE_NOOP("misere", "使い方: %1 [オプション]...");
constexpr const char* kAbout = QT_TRANSLATE_NOOP(
    "misere",
    "ミゼールの減算ゲームとニムの窓を開きます。最後の石を取った方が負けです。\n"
    "オプションは、局面を打ち込んで SET を押したように、窓をその局面から始めます。");
constexpr const char* kSizes = QT_TRANSLATE_NOOP("misere", "大きさ");
// The markers are filled by number, not by place: the chained arg calls give the sizes to %1 and
// %2 and the heap counts to %3 and %4, so a translation may put them in either order.
constexpr const char* kHeapsUse = QT_TRANSLATE_NOOP(
    "misere", "%3～%4 個の山の大きさ %1～%2 をコンマで区切って。すべて 0 ではなく");
constexpr const char* kMembers = QT_TRANSLATE_NOOP("misere", "取れる数");
constexpr const char* kSetUse =
    QT_TRANSLATE_NOOP("misere", "減算ゲームで取れる数 %1～%2 をコンマで区切って。1 個以上");
constexpr const char* kGameUse = QT_TRANSLATE_NOOP("misere", "減算ゲームか、ニムか");
constexpr const char* kPlayerUse =
    QT_TRANSLATE_NOOP("misere", "あなたが先手でコンピュータと、コンピュータが先手で、または２人で");
constexpr const char* kLangUse = QT_TRANSLATE_NOOP("misere", "窓とこの使い方の言葉");
constexpr const char* kHelpUse = QT_TRANSLATE_NOOP("misere", "この使い方を表示して終わります");
constexpr const char* kVersionUse = QT_TRANSLATE_NOOP("misere", "版を表示して終わります");
constexpr const char* kExample = QT_TRANSLATE_NOOP("misere", "例: %1");
constexpr const char* kManual = QT_TRANSLATE_NOOP("misere", "詳しくは %1");

QString Words(const auto& words) {
  QStringList texts;
  for (const auto& word : words) texts << QString::fromUtf8(word.Text.data(), word.Text.size());
  return texts.join(u'|');
}

// One entry of the usage, ending in a newline so that entries can be joined directly. An empty
// value leaves out the space too: help gives "  --help", then its use on an indented line.
QString Option(std::string_view name, const QString& value, const QString& use) {
  QString option = QStringLiteral("  --") + QString::fromUtf8(name.data(), name.size());
  if (!value.isEmpty()) option += u' ' + value;
  return option + QStringLiteral("\n      ") + use + u'\n';
}

QString Languages() {
  QStringList codes{
      QString::fromUtf8(misere::kWindowLanguage.data(), misere::kWindowLanguage.size())};
  codes << Translations();
  return codes.join(u'|');
}

void Print(const QString& text, std::FILE* stream) {
  // The bytes are UTF-8 whatever the locale. The temporary array lives until fputs returns.
  std::fputs(text.toUtf8().constData(), stream);
  std::fflush(stream);
}

bool IsOption(std::string_view argument, std::string_view name) {
  // The prefix test comes first because substr(2) throws on an argument shorter than two
  // characters. The match is exact: "--help" passes, "--help=x" does not.
  return argument.starts_with("--") && argument.substr(2) == name;
}

// The arguments after the program's name but the one answered, which may ask for a language.
std::vector<std::string> OtherArguments(int argc, char* argv[], int answered) {
  std::vector<std::string> others;
  for (int i = 1; i < argc; ++i) {
    if (i != answered) others.emplace_back(argv[i]);
  }
  return others;
}

// In the language in use.
QString UsageText() {
  const QString program = QString::fromLatin1(kProgram);
  return Tr(kUsage).arg(program) + u'\n' + Tr(kAbout) + QStringLiteral("\n\n") +
         Option(misere::kHeapsName, Tr(kSizes),
                Tr(kHeapsUse).arg(0).arg(misere::kMaxHeapSize).arg(1).arg(misere::kMaxHeaps)) +
         Option(misere::kSetName, Tr(kMembers), Tr(kSetUse).arg(1).arg(misere::kMaxRemoval)) +
         Option(misere::kGameName, Words(misere::kGameWords), Tr(kGameUse)) +
         Option(misere::kPlayerName, Words(misere::kPlayerWords), Tr(kPlayerUse)) +
         Option(misere::kLanguageName, Languages(), Tr(kLangUse)) +
         Option(kHelpName, QString(), Tr(kHelpUse)) +
         Option(kVersionName, QString(), Tr(kVersionUse)) + u'\n' +
         Tr(kExample).arg(program + QStringLiteral(" --heaps 4,2,3 --set 2,5,6 --player first")) +
         u'\n' + Tr(kManual).arg(QStringLiteral("man 6 ") + program) + u'\n';
}

}  // namespace

std::optional<int> AnswerInTerminal(int argc, char* argv[]) {
  // 0 can stand for "none found" because index 0 is the program's name and the search starts at 1.
  int answered = 0;
  for (int i = 1; i < argc && !answered; ++i) {
    const std::string_view argument = argv[i];
    if (IsOption(argument, kHelpName) || IsOption(argument, kVersionName)) answered = i;
  }
  if (!answered) return std::nullopt;
  // Needs no display, unlike the window's application.
  QCoreApplication terminal(argc, argv);
  // The version line has no translated words, so it is answered before any language is read.
  if (IsOption(argv[answered], kVersionName)) {
    Print(QStringLiteral("%1 (%2) %3\n")
              .arg(QString::fromLatin1(kProgram), QString::fromLatin1(kGamePackage),
                   QString::fromLatin1(kGameVersion)),
          stdout);
    return 0;
  }
  misere::Translations codes;
  for (const QString& code : Translations()) codes.push_back(code.toStdString());
  // Must come before UsageText, which uses the language in force when it runs.
  UseAskedLanguage(misere::ReadStartArguments(OtherArguments(argc, argv, answered), codes));
  Print(UsageText(), stdout);
  return 0;
}
