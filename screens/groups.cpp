// "Organizing contact groups" (GroupsPanel): the View menu at Groups, and
// the groups window.

#include "screens/screens.h"

namespace screens {

// Describes the groups screen. The menu picture and its box are visible as laid out; entry shows
// them again, then the overview routine ends entry by hiding the window parts and setting the
// Overview text. The GroupsMenuLabel box opens the detail named GroupsWindow, unguarded, with the
// status line shown.
const ScreenDescription& GroupsScreen() {
  // GroupsMenu and GroupWindow share one rect, and GroupsMenu is listed first, so it covers the
  // window picture. The detail must therefore hide it, not only show the window. The window's
  // frame ends at 3660 + 1230 = 4890, which is 240 twips below the pictures' bottom at 510 + 4140
  // = 4650. SSPanel1 among the back clicks lets that bare panel area go back as well.
  static const ScreenDescription screen{
      .topic = Topic::Groups,
      .panel =
          {
              BoxText("GroupWindowLabel", {2535, 3765, 2655, 1050}, Hidden,
                      "The Group window shows information about each contact in each group. By choosing commands "
                      "from the Group menu at the top, you can also add groups or members."),
              // Reaches below the groups window, onto the bare panel.
              Frame("GroupWindowShape", {2445, 3660, 2880, 1230}, Hidden),
              Shadow("GroupWindowShadow", {2532, 3732, 2832, 1176}, Hidden),
              // Without a full stop.
              BoxText("GroupsMenuLabel", {1005, 2535, 2730, 825}, Shown,
                      "You can organize contacts into various groups. To add, edit, or view your groups, choose "
                      "Groups from the View menu"),
              Frame("GroupsMenuShape", {915, 2445, 2880, 975}, Shown),
              Title(),
              StatusLine(),
              Shadow("GroupsMenuShadow", {996, 2532, 2820, 912}, Shown),
              Picture("GroupsMenu", {90, 510, 5985, 4140}, Shown),
              Picture("GroupWindow", {90, 510, 5985, 4140}, Hidden),
          },
      .boxes =
          {
              {"GroupsMenuLabel", "GroupsMenuShape", "GroupsMenuShadow"},
              {"GroupWindowLabel", "GroupWindowShape", "GroupWindowShadow"},
          },
      .entry = {Show({"GroupsMenu", "GroupsMenuLabel", "GroupsMenuShadow", "GroupsMenuShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "GroupsWindow",
               .box = "GroupsMenuLabel",
               .steps = {Hide({"GroupsMenu", "GroupsMenuLabel", "GroupsMenuShadow", "GroupsMenuShape"}),
                         Show({"GroupWindow", "GroupWindowLabel", "GroupWindowShadow", "GroupWindowShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowGroupsOverview",
      .overview =
          {
              Show({"GroupsMenu", "GroupsMenuLabel", "GroupsMenuShadow", "GroupsMenuShape"}),
              Hide({"GroupWindow", "GroupWindowLabel", "GroupWindowShadow", "GroupWindowShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"GroupWindow", "GroupWindowLabel", "SSPanel1"},
  };
  return screen;
}

}  // namespace screens
