// "Getting contacts into Orvel" (Form6): the contact window, explained by
// three boxes, each opening a picture of the menu command it speaks of.

#include "screens/screens.h"

namespace screens {

namespace {
// All four pictures share this rect, so they lie exactly over one another and only visibility
// picks the one seen. Where two are visible, the one listed earlier in the panel lies on top.
// ImportPopupMenu and SynchMenuPopup lie beneath GetContactsImage, so their detail switches must
// hide it before they can be seen. Moving this rect moves all four together. It is the same rect
// the other descriptions give their full-size pictures.
constexpr ui::Rect PicturePlace{90, 510, 5985, 4140};
}

// Describes the contacts screen as data for TopicScreen to act on. As laid out, only the overview
// picture and the three overview boxes' texts and frames are visible. Their shadows start hidden,
// so entry shows them, hides every detail part and sets the AsLaidOut text without running the
// overview routine. Each box opens one detail, which shows its popup and caption box and hides the
// whole overview. Synch and Import are guarded by CurrentPanel, which the overview routine sets to
// the topic's own value; Layout is not guarded.
const ScreenDescription& ContactsScreen() {
  // This is built on the first call and kept for the program's life, and C++ runs this one-time
  // initialisation once even if calls race. The designated initialisers follow the member order of
  // ScreenDescription, as C++20 requires, so a new field must go in at its declared place. Each
  // box nests its text in its frame with the shadow behind: LayoutLabel starts 75 twips right of
  // LayoutBox's 2865. LayoutLabelShadow ends at 2916 + 2832 = 5748, which is 48 twips past the
  // frame's right edge at 2865 + 2835 = 5700.
  static const ScreenDescription screen{
      .topic = Topic::GetContacts,
      .panel =
          {
              Title(),
              BoxText("ContactPopupLabel", {2595, 2220, 2685, 735}, Hidden,
                      "When you choose New Contact, you'll get a blank layout for entering new contact "
                      "information."),
              Frame("ContactPopupShape", {2490, 2115, 2880, 870}, Hidden),
              Shadow("ContactPopupLabelShadow", {2580, 2208, 2844, 828}, Hidden),
              BoxText("SynchCaption", {1395, 3750, 3765, 1290}, Hidden,
                      "Use Synchronize to exchange contacts with other Orvel users. You can send and receive "
                      "contact records over a network or via modems. This is a great way to send new contacts to "
                      "your office from the field as you obtain them; you can also retrieve records from your "
                      "office for use wherever you are."),
              Frame("SynchCaptionBox", {1260, 3645, 3975, 1440}, Hidden),
              BoxText("LayoutLabel", {2940, 2040, 2685, 480}, Shown,
                      "You will enter information about your contacts in the layout pictured here."),
              Frame("LayoutBox", {2865, 1980, 2835, 570}, Shown),
              StatusLine(),
              BoxText("ImportTextLabel", {1905, 3390, 3135, 885}, Hidden,
                      "When you choose Data Exchange > Import, the Import Wizard will lead you through the steps "
                      "to get existing contact records into your Orvel database."),
              Frame("ImportTextBox", {1800, 3315, 3330, 1020}, Hidden),
              BoxText("SynchLabel", {2940, 3630, 2685, 480}, Shown,
                      "You can send or receive contacts to/from another Orvel user."),
              Frame("SynchBox", {2865, 3585, 2835, 570}, Shown),
              BoxText("ImportLabel", {2940, 2850, 2685, 480}, Shown,
                      "You can use Import to insert existing contacts from another product."),
              Frame("ImportBox", {2865, 2790, 2835, 570}, Shown),
              Shadow("ImportLabelShadow", {2916, 2856, 2820, 528}, Hidden),
              Shadow("LayoutLabelShadow", {2916, 2076, 2832, 528}, Hidden),
              Shadow("SynchLabelShadow", {2916, 3648, 2832, 540}, Hidden),
              Shadow("ImportTextLabelShadow", {1896, 3372, 3276, 1008}, Hidden),
              Shadow("SynchCaptionShadow", {1356, 3720, 3924, 1392}, Hidden),
              Picture("ContactMenuPopup", PicturePlace, Hidden),
              Picture("GetContactsImage", PicturePlace, Shown),
              Picture("ImportPopupMenu", PicturePlace, Hidden),
              Picture("SynchMenuPopup", PicturePlace, Hidden),
          },
      .boxes =
          {
              {"LayoutLabel", "LayoutBox", "LayoutLabelShadow"},
              {"ImportLabel", "ImportBox", "ImportLabelShadow"},
              {"SynchLabel", "SynchBox", "SynchLabelShadow"},
              {"ContactPopupLabel", "ContactPopupShape", "ContactPopupLabelShadow"},
              {"ImportTextLabel", "ImportTextBox", "ImportTextLabelShadow"},
              {"SynchCaption", "SynchCaptionBox", "SynchCaptionShadow"},
          },
      .entry =
          {
              Show({"GetContactsPanel", "GetContactsImage", "LayoutBox", "LayoutLabel", "LayoutLabelShadow", "SynchBox",
                    "SynchLabel", "SynchLabelShadow", "ImportBox", "ImportLabel", "ImportLabelShadow"}),
              Hide({"ImportTextBox", "ImportTextLabel", "ImportTextLabelShadow", "SynchCaption", "SynchCaptionBox",
                    "SynchCaptionShadow", "ContactPopupLabel", "ContactPopupShape", "ContactPopupLabelShadow"}),
              // A detail picture left from the last visit would otherwise lie
              // over the overview, and its "go back" text would stay: every
              // entry looks like the first.
              Hide({"ContactMenuPopup", "ImportPopupMenu", "SynchMenuPopup"}),
              StatusText(status::AsLaidOut),
          },
      .entryAfterStatus = {},
      .entryEndsWithOverview = false,
      .details =
          {
              {.value = details::Synch,
               .box = "SynchLabel",
               .steps = {Show({"SynchMenuPopup", "SynchCaptionBox", "SynchCaption", "SynchCaptionShadow",
                               "GetContactsPanel"}),
                         Hide({"GetContactsImage", "ImportLabel", "ImportLabelShadow", "LayoutLabel",
                               "LayoutLabelShadow", "SynchLabel", "SynchLabelShadow", "LayoutBox", "ImportBox",
                               "SynchBox"})},
               .guarded = true},
              {.value = details::Import,
               .box = "ImportLabel",
               .steps = {Show({"ImportPopupMenu", "ImportTextBox", "ImportTextLabel", "ImportTextLabelShadow"}),
                         Hide({"GetContactsImage", "ImportLabel", "ImportLabelShadow", "LayoutLabel",
                               "LayoutLabelShadow", "SynchLabel", "SynchLabelShadow", "LayoutBox", "ImportBox",
                               "SynchBox"})},
               .guarded = true},
              {.value = details::Layout,
               .box = "LayoutLabel",
               .steps = {Show({"ContactPopupLabel", "ContactPopupLabelShadow", "ContactPopupShape", "ContactMenuPopup",
                               "GetContactsPanel"}),
                         Hide({"GetContactsImage", "ImportLabel", "ImportLabelShadow", "LayoutLabel",
                               "LayoutLabelShadow", "SynchLabel", "SynchLabelShadow", "LayoutBox", "ImportBox",
                               "SynchBox"})}},
          },
      .overviewRoutine = "ShowContactsOverview",
      .overview =
          {
              SetCurrentPanel(Info(Topic::GetContacts).value),
              // One pixel wider than every entry makes it.
              OuterWidth(9615),
              Show({"GettingHighlight", "GetContactsPanel", "GetContactsImage"}),
              Show({"SynchBox", "SynchLabel", "SynchLabelShadow", "LayoutBox", "LayoutLabel", "LayoutLabelShadow",
                    "ImportBox", "ImportLabel", "ImportLabelShadow"}),
              Hide({"SynchMenuPopup", "SynchCaptionBox", "SynchCaption", "SynchCaptionShadow"}),
              Hide({"ContactPopupLabel", "ContactPopupLabelShadow", "ContactMenuPopup", "ContactPopupShape"}),
              Hide({"ImportPopupMenu", "ImportTextBox", "ImportTextLabel", "ImportTextLabelShadow"}),
              StatusText(status::ContactsOverview),
          },
      .backClicks = {"ContactMenuPopup", "ImportPopupMenu", "SynchMenuPopup", "ContactPopupLabel", "ImportTextLabel",
                     "SynchCaption", "GetContactsImage", "GetContactsPanel"},
  };
  // Every call returns this same object, so a caller may keep the reference. The back clicks name
  // every popup, every detail caption, GetContactsImage and GetContactsPanel. Clicking the
  // overview picture right after entry therefore runs the overview, which swaps the AsLaidOut text
  // for the ContactsOverview one and shows GettingHighlight.
  return screen;
}

}  // namespace screens
