// "Printing address books" (EnvelopesPanel): the File menu at Print, and
// the print dialog with its address-book templates.

#include "screens/screens.h"

namespace screens {

// Builds the description once, on the first call, as a function-local static, and returns that
// same object each time. Its panel lists each named control with its rectangle and whether it
// starts shown, and boxes groups each label with its frame and shadow. The print-menu names appear
// in entry, in the detail's Hide and in the overview's Show, and the address-book names appear in
// the detail's Show and the overview's Hide. Renaming a control means changing every list that
// holds it.
const ScreenDescription& AddressBooksScreen() {
  // The one detail, keyed AddressBook and tied to the PrintMenuLabel box, swaps the whole
  // print-menu set for the address-book set and turns on the status line. The overview swaps them
  // back and sets the overview status text.
  static const ScreenDescription screen{
      .topic = Topic::Envelopes,
      .panel =
          {
              BoxText("PrintMenuLabel", {2610, 2385, 2655, 705}, Shown,
                      "To print address books, envelopes, or mailing labels, go to the File menu and choose "
                      "Print."),
              Frame("PrintMenuShape", {2520, 2295, 2880, 870}, Shown),
              Shadow("PrintMenuShadow", {2595, 2385, 2850, 825}, Shown),
              BoxText("AddressBookLabel", {2445, 2280, 2655, 720}, Hidden,
                      "Orvel comes with templates for popular address books. Here, the Day Timer J648 template is "
                      "selected."),
              StatusLine(),
              Title(),
              Frame("AddressBookShape", {2340, 2190, 2880, 870}, Hidden),
              Shadow("AddressBookShadow", {2430, 2280, 2850, 825}, Hidden),
              // One pixel right of the overview picture.
              Picture("AddressBook", {105, 510, 5985, 4140}, Hidden),
              Picture("PrintMenu", {90, 510, 5985, 4140}, Shown),
          },
      .boxes =
          {
              {"PrintMenuLabel", "PrintMenuShape", "PrintMenuShadow"},
              {"AddressBookLabel", "AddressBookShape", "AddressBookShadow"},
          },
      .entry = {Show({"PrintMenu", "PrintMenuLabel", "PrintMenuShadow", "PrintMenuShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "AddressBook",
               .box = "PrintMenuLabel",
               .steps = {Hide({"PrintMenu", "PrintMenuLabel", "PrintMenuShadow", "PrintMenuShape"}),
                         Show({"AddressBook", "AddressBookLabel", "AddressBookShadow", "AddressBookShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowEnvelopesOverview",
      .overview =
          {
              Show({"PrintMenu", "PrintMenuLabel", "PrintMenuShadow", "PrintMenuShape"}),
              Hide({"AddressBook", "AddressBookLabel", "AddressBookShadow", "AddressBookShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"AddressBook", "AddressBookLabel"},
  };
  return screen;
}

}  // namespace screens
