/*
 * Gives a test an empty project, a user whose answers are scripted, and short ways to fill, reload
 * and compare that project. The builders work on the current project and find their place by
 * following the last child of each level, so the order of calls decides where an element lands.
 * Failures in loading a project or reading a file become exceptions that carry the reason.
 */
#include "support/ProjectTest.h"

#include <algorithm>
#include <cstdlib>
#include <locale>
#include <stdexcept>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "platform/host/Messages.h"
#include "platform/host/ProjectFile.h"
#include "platform/host/Registry.h"

namespace ravo {
namespace {

/// Makes the locale in RAVO_TEST_LOCALE that of the process, for the C and the C++ library alike.
[[maybe_unused]] const bool localeIsSet = [] {
  const char* name = std::getenv("RAVO_TEST_LOCALE");
  // Runs before main, so a locale name that the system doesn't know ends the whole test program,
  // not one test.
  if (name) std::locale::global(std::locale(name));
  return name != nullptr;
}();

void require(const Status& status) {
  if (!status) throw std::runtime_error(status.reason());
}

// Passes null on, so that calls can be nested; the builders take null as the sign to create the
// missing level.
CProElement* lastChild(const CProElement* parent) {
  return parent ? parent->getChild(parent->getChildCount() - 1) : nullptr;
}

}  // namespace

void ScriptedPrompts::showMessage(std::string_view text, MessageKind kind) {
  messages.emplace_back(text);
  if (kind == MessageKind::Failure) failures.emplace_back(text);
}

bool ScriptedPrompts::askYesNo(std::string_view question, QuestionIcon) {
  questions.emplace_back(question);
  // With answers {false} and the default true, the first question gets no and each later one yes.
  if (answers.empty()) return defaultAnswer;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

ProjectTest::ProjectTest() { rkNewProject(); }

// The body runs before the members go, so the scripted user is still installed during the
// shutdown.
ProjectTest::~ProjectTest() { rkShutDown(); }

CProElement& root() { return *rkGetAktProjekt()->getRootElement(); }

CProElement& plant() { return *rkGetAktProjekt()->getAnlagenElement(); }

CProElement& addSection(std::string name) { return *rkAppendElement(root(), std::move(name)); }

Geschoss& addFloor(std::string name) {
  CProElement* section = lastChild(&root());
  return *elementCast<Geschoss>(rkAppendElement(section ? *section : addSection(), std::move(name)));
}

CProElement& addDwelling(std::string name) {
  CProElement* floor = lastChild(lastChild(&root()));
  return *rkAppendElement(floor ? *floor : addFloor(), std::move(name));
}

Raum& addRoom(std::string name, int use, double flow) {
  // On an empty project a first room makes Haus, EG and Wohnung above it. After a further
  // addSection the last section has no floor, so the next room gets a new floor and dwelling there
  // instead of joining an earlier one.
  CProElement* dwelling = lastChild(lastChild(lastChild(&root())));
  Raum& room = *elementCast<Raum>(rkAppendElement(dwelling ? *dwelling : addDwelling(), std::move(name)));
  room.setNutzung(use);
  room.getElex<ConceptRoom>()->setFlow(flow);
  return room;
}

CProElement& elementNamed(std::string_view name) {
  for (CProElement& element : root().descendants()) {
    if (element.getName() == name) return element;
  }
  throw std::runtime_error("no element is named " + std::string(name));
}

std::vector<std::string> hostMessages() {
  std::vector<std::string> texts;
  for (const HostMessage& message : rkGetMessages()) texts.push_back(message.text);
  return texts;
}

std::string examplePath(std::string_view fileName) { return joinPath(RAVO_EXAMPLES, fileName); }

std::string testFilePath(std::string_view fileName) { return joinPath(RAVO_TEST_FILES, fileName); }

void loadExample(std::string_view fileName) { require(rkLoadProject(examplePath(fileName))); }

void saveAndReload() { require(rkLoadProjectText(rkProjectText())); }

std::string scratchFolder() {
  static int count = 0;
  std::string folder = tempFolder() + "scratch-" + std::to_string(++count) + "/";
  require(createFolders(folder));
  return folder;
}

std::string fileContent(std::string_view path) {
  std::string content;
  require(readFile(path, content));
  return content;
}

std::string firstDifference(const std::string& before, const std::string& after) {
  const std::vector<std::string> old = split(before, '\n');
  const std::vector<std::string> now = split(after, '\n');
  for (std::size_t line = 0; line < std::max(old.size(), now.size()); ++line) {
    const std::string a = line < old.size() ? old[line] : "(end)";
    const std::string b = line < now.size() ? now[line] : "(end)";
    if (a == b) continue;
    std::string text;
    // Lines before the first difference are equal in both texts, so the old one serves for the
    // context. "a\nb" against "a\nc" gives "a", "- b" and "+ c" on three lines. The test for 2
    // keeps the unsigned index from wrapping.
    for (std::size_t earlier = line >= 2 ? line - 2 : 0; earlier < line; ++earlier)
      text += old[earlier] + '\n';
    return text + "- " + a + "\n+ " + b;
  }
  return {};
}

}  // namespace ravo
