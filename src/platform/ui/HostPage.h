#pragma once

#include <string>

#include "platform/host/ProType.h"
#include "platform/ui/CWnd.h"

namespace ravo {

/// Commands of the host's menu that a page may switch off or take over.
enum class HostCommand { Insert = 0x81, Copy = 0x82, Paste = 0x83, Cut = 0x59A, Delete = 30234 };

void rkEnableCommand(HostCommand command, bool enabled);
bool rkIsCommandEnabled(HostCommand command);

/// The host asks the visible page for the settings that a message of its list is about.
struct HostRequest {
  enum class Kind { GlobalSettings = 1, NamedInText = 2 };

  Kind kind = Kind::GlobalSettings;
  std::string text;
};

/// What the host shows for an element. A page made from a form derives from CTelformView; any other view
/// derives from this class and puts its own content into widget().
class HostPage : public CWnd {
 public:
  ~HostPage() override;

  /// Null when the page is hidden or its element was deleted.
  CProElement* getElement() const;
  void setElement(const CProElement* element);

  bool UpdatePage(Exchange direction) { return UpdateData(direction); }

  // What the host calls.

  /// OnShowWindow(true), then OnInitialUpdate() the first time and a loading exchange every other time.
  void enter(const CProElement* element);
  /// Hands over the focused field, reads the page back and hides it.
  void leave();
  /// Hides the page without reading it back, because its element is gone.
  void abandon();

  virtual void OnHostRequest(const HostRequest& /*request*/) {}
  /// False when the page leaves the command to the host.
  virtual bool OnHostCommand(HostCommand /*command*/) { return false; }

 protected:
  explicit HostPage(int formId = kNoForm);

  /// The base fills the page.
  virtual void OnInitialUpdate();
  virtual void OnShowWindow(bool /*shown*/) {}

 private:
  ElementId element_ = 0;
  bool initialised_ = false;
};

/// Shows a new instance of the page in a window of its own and returns when the user has closed it.
void rkShowPage(const PageClass& pageClass, std::string_view title);
/// Whether a page is being shown by rkShowPage().
bool isPageWindowOpen();

/// Refills the page that the user works in. Those that it covers follow once it is closed.
void refillVisiblePage();

}  // namespace ravo
