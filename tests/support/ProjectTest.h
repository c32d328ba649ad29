#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/common/Prompts.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"

namespace ravo {

/// A user who answers from a script, and a record of all that was shown.
class ScriptedPrompts : public Prompts {
 public:
  void showMessage(std::string_view text, MessageKind kind) override;
  bool askYesNo(std::string_view question, QuestionIcon icon) override;
  ModifierKeys modifierKeys() const override { return keys; }
  void openFile(std::string_view path, WhenUnopened whenUnopened) override {
    (whenUnopened == WhenUnopened::Report ? openedFiles : openedQuietly).emplace_back(path);
  }

  /// Used up in order; after them every answer is `defaultAnswer`.
  std::deque<bool> answers;
  bool defaultAnswer = true;
  ModifierKeys keys;

  /// Notices and failures alike.
  std::vector<std::string> messages;
  std::vector<std::string> failures;
  std::vector<std::string> questions;
  std::vector<std::string> openedFiles;
  /// Those of which the user would not hear when no program could show them.
  std::vector<std::string> openedQuietly;
};

/// Each test starts with an empty project and a scripted user, and leaves no registration behind.
class ProjectTest : public ::testing::Test {
 protected:
  ProjectTest();
  ~ProjectTest() override;

  ScriptedPrompts user;

 private:
  ScopedPrompts installed_{user};
};

CProElement& root();
CProElement& plant();

// Builders. Each appends to the last element of the level above, and makes that when there is none.
CProElement& addSection(std::string name = "Haus");
Geschoss& addFloor(std::string name = "EG");
CProElement& addDwelling(std::string name = "Wohnung");
/// `use` is one of RoomUse; `flow` the concept's design flow in m³/h.
Raum& addRoom(std::string name, int use, double flow = 0.0);

/// The first building element of that name. Throws when there is none.
CProElement& elementNamed(std::string_view name);
/// The texts of the host's message list.
std::vector<std::string> hostMessages();

/// The path of a file in examples/.
std::string examplePath(std::string_view fileName);
/// The path of a file in tests/files/.
std::string testFilePath(std::string_view fileName);
/// Throws when the example cannot be loaded.
void loadExample(std::string_view fileName);
/// Saves the project and loads it again; all pointers into it die. Throws when it is refused.
void saveAndReload();
/// A new, empty folder that goes when the process ends. Ends with a separator.
std::string scratchFolder();
/// Throws when the file cannot be read.
std::string fileContent(std::string_view path);
/// The first line that differs, with the two before it; empty when the texts are the same.
std::string firstDifference(const std::string& before, const std::string& after);

}  // namespace ravo
