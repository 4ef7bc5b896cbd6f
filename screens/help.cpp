// "Getting Help" (HelpPanel): the Help menu, and the Help Topics dialog,
// which lies beneath the overview picture at the same place.

#include "screens/screens.h"

namespace screens {

// Describes the help screen. The Help menu picture and its box are visible as laid out, and entry
// shows them. The overview routine that ends entry then hides the Help Topics parts and sets the
// Overview text. The HelpMenuLabel box opens the HelpTopics detail, unguarded, with the status
// line shown.
const ScreenDescription& HelpScreen() {
  // HelpMenu lies above the title and status line and HelpTopics lies below them. Both take the
  // same rect, so HelpMenu covers HelpTopics until the detail hides it. HelpMenuShadow starts 75
  // twips right of its frame, at 2130 against 2055. Only the Help Topics picture and its box text
  // are back clicks; the panel is not among them, unlike on the e-mail and groups screens.
  static const ScreenDescription screen{
      .topic = Topic::Help,
      .panel =
          {
              BoxText("HelpTopicsLabel", {2895, 3435, 2670, 870}, Hidden,
                      "The Orvel Help Contents is set up to answer your 'How To' questions. You can also select "
                      "the Index or Find tabs to search for a topic by a keyword."),
              Frame("HelpTopicsShape", {2805, 3330, 2880, 1065}, Hidden),
              Shadow("HelpTopicsShadow", {2892, 3408, 2820, 1020}, Hidden),
              // Ends with a blank after its full stop.
              BoxText("HelpMenuLabel", {2160, 2235, 2670, 750}, Shown,
                      "You'll find complete step-by-step procedures for any task you want to accomplish in Orvel "
                      "Help. "),
              Frame("HelpMenuShape", {2055, 2160, 2880, 855}, Shown),
              Shadow("HelpMenuShadow", {2130, 2265, 2820, 765}, Shown),
              Picture("HelpMenu", {90, 510, 5985, 4140}, Shown),
              Title(),
              StatusLine(),
              Picture("HelpTopics", {90, 510, 5985, 4140}, Hidden),
          },
      .boxes =
          {
              {"HelpMenuLabel", "HelpMenuShape", "HelpMenuShadow"},
              {"HelpTopicsLabel", "HelpTopicsShape", "HelpTopicsShadow"},
          },
      .entry = {Show({"HelpMenu", "HelpMenuLabel", "HelpMenuShadow", "HelpMenuShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "HelpTopics",
               .box = "HelpMenuLabel",
               .steps = {Hide({"HelpMenu", "HelpMenuLabel", "HelpMenuShadow", "HelpMenuShape"}),
                         Show({"HelpTopics", "HelpTopicsLabel", "HelpTopicsShadow", "HelpTopicsShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowHelpOverview",
      .overview =
          {
              Show({"HelpMenu", "HelpMenuLabel", "HelpMenuShadow", "HelpMenuShape"}),
              Hide({"HelpTopics", "HelpTopicsLabel", "HelpTopicsShadow", "HelpTopicsShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"HelpTopics", "HelpTopicsLabel"},
  };
  return screen;
}

}  // namespace screens
