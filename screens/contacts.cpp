#include "screens/contacts.h"

#include "tour/tour.h"

namespace screens {

namespace {
constexpr ui::Rect PicturePlace{90, 510, 5985, 4140};
}

Form6::Form6(tour::Tour& tour, ui::Host& host)
    : TopicScreen(tour, host, Topic::GetContacts),
      GetContactsPanel(PicturePanel),
      Label4(AddTitle()),
      ContactPopupLabel(AddBoxLabel(GetContactsPanel, "ContactPopupLabel", {2595, 2220, 2685, 735}, false,
                                    "When you choose New Contact, you'll get a blank layout for entering new contact "
                                    "information.",
                                    false)),
      ContactPopupShape(AddBoxFrame(GetContactsPanel, "ContactPopupShape", {2490, 2115, 2880, 870}, false)),
      ContactPopupLabelShadow(
          AddBoxShadow(GetContactsPanel, "ContactPopupLabelShadow", {2580, 2208, 2844, 828}, false)),
      SynchCaption(AddBoxLabel(GetContactsPanel, "SynchCaption", {1395, 3750, 3765, 1290}, false,
                               "Use Synchronize to exchange contacts with other Orvel users. You can send and receive "
                               "contact records over a network or via modems. This is a great way to send new contacts "
                               "to your office from the field as you obtain them; you can also retrieve records from "
                               "your office for use wherever you are.",
                               false)),
      SynchCaptionBox(AddBoxFrame(GetContactsPanel, "SynchCaptionBox", {1260, 3645, 3975, 1440}, false)),
      LayoutLabel(AddBoxLabel(GetContactsPanel, "LayoutLabel", {2940, 2040, 2685, 480}, true,
                              "You will enter information about your contacts in the layout pictured here.", true)),
      LayoutBox(AddBoxFrame(GetContactsPanel, "LayoutBox", {2865, 1980, 2835, 570}, true)),
      ReturnStatus(AddReturnStatus()),
      ImportTextLabel(AddBoxLabel(GetContactsPanel, "ImportTextLabel", {1905, 3390, 3135, 885}, false,
                                  "When you choose Data Exchange > Import, the Import Wizard will lead you through the "
                                  "steps to get existing contact records into your Orvel database.",
                                  false)),
      ImportTextBox(AddBoxFrame(GetContactsPanel, "ImportTextBox", {1800, 3315, 3330, 1020}, false)),
      SynchLabel(AddBoxLabel(GetContactsPanel, "SynchLabel", {2940, 3630, 2685, 480}, true,
                             "You can send or receive contacts to/from another Orvel user.", true)),
      SynchBox(AddBoxFrame(GetContactsPanel, "SynchBox", {2865, 3585, 2835, 570}, true)),
      ImportLabel(AddBoxLabel(GetContactsPanel, "ImportLabel", {2940, 2850, 2685, 480}, true,
                              "You can use Import to insert existing contacts from another product.", true)),
      ImportBox(AddBoxFrame(GetContactsPanel, "ImportBox", {2865, 2790, 2835, 570}, true)),
      ImportLabelShadow(AddBoxShadow(GetContactsPanel, "ImportLabelShadow", {2916, 2856, 2820, 528}, false)),
      LayoutLabelShadow(AddBoxShadow(GetContactsPanel, "LayoutLabelShadow", {2916, 2076, 2832, 528}, false)),
      SynchLabelShadow(AddBoxShadow(GetContactsPanel, "SynchLabelShadow", {2916, 3648, 2832, 540}, false)),
      ImportTextLabelShadow(AddBoxShadow(GetContactsPanel, "ImportTextLabelShadow", {1896, 3372, 3276, 1008}, false)),
      SynchCaptionShadow(AddBoxShadow(GetContactsPanel, "SynchCaptionShadow", {1356, 3720, 3924, 1392}, false)),
      ContactMenuPopup(GetContactsPanel.Add<ui::Image>("ContactMenuPopup", PicturePlace, false, "ContactMenuPopup")),
      GetContactsImage(GetContactsPanel.Add<ui::Image>("GetContactsImage", PicturePlace, true, "GetContactsImage")),
      ImportPopupMenu(GetContactsPanel.Add<ui::Image>("ImportPopupMenu", PicturePlace, false, "ImportPopupMenu")),
      SynchMenuPopup(GetContactsPanel.Add<ui::Image>("SynchMenuPopup", PicturePlace, false, "SynchMenuPopup")) {
  LayoutLabel.OnClick = [this] {
    tour_.CurrentPanel = details::Layout;
    tour_.ShowDetailView();
  };
  ImportLabel.OnClick = [this] {
    if (tour_.CurrentPanel == details::Import) return;
    tour_.CurrentPanel = details::Import;
    tour_.ShowDetailView();
  };
  SynchLabel.OnClick = [this] {
    if (tour_.CurrentPanel == details::Synch) return;
    tour_.CurrentPanel = details::Synch;
    tour_.ShowDetailView();
  };
  for (ui::Control* back :
       std::initializer_list<ui::Control*>{&ContactMenuPopup, &ImportPopupMenu, &SynchMenuPopup, &ContactPopupLabel,
                                           &ImportTextLabel, &SynchCaption, &GetContactsImage, &GetContactsPanel}) {
    back->OnClick = [this] { ShowContactsOverview(); };
  }
}

void Form6::EntrySet() {
  GetContactsPanel.Show();
  GetContactsImage.Show();
  LayoutBox.Show();
  LayoutLabel.Show();
  LayoutLabelShadow.Show();
  SynchBox.Show();
  SynchLabel.Show();
  SynchLabelShadow.Show();
  ImportBox.Show();
  ImportLabel.Show();
  ImportLabelShadow.Show();
  ImportTextBox.Hide();
  ImportTextLabel.Hide();
  ImportTextLabelShadow.Hide();
  SynchCaption.Hide();
  SynchCaptionBox.Hide();
  SynchCaptionShadow.Hide();
  ContactPopupLabel.Hide();
  ContactPopupShape.Hide();
  ContactPopupLabelShadow.Hide();
  // A detail picture left from the last visit would otherwise lie over the
  // overview, and its "go back" text would stay: every entry looks like the
  // first.
  ContactMenuPopup.Hide();
  ImportPopupMenu.Hide();
  SynchMenuPopup.Hide();
  ReturnStatus.SetCaption(status::AsLaidOut);
}

void Form6::ShowDetailSet(const std::string& detailValue) {
  if (detailValue == details::Synch) {
    SynchMenuPopup.Show();
    SynchCaptionBox.Show();
    SynchCaption.Show();
    SynchCaptionShadow.Show();
    GetContactsPanel.Show();
  } else if (detailValue == details::Import) {
    ImportPopupMenu.Show();
    ImportTextBox.Show();
    ImportTextLabel.Show();
    ImportTextLabelShadow.Show();
  } else if (detailValue == details::Layout) {
    ContactPopupLabel.Show();
    ContactPopupLabelShadow.Show();
    ContactPopupShape.Show();
    ContactMenuPopup.Show();
    GetContactsPanel.Show();
  }
}

void Form6::HideOverviewSet() {
  GetContactsImage.Hide();
  ImportLabel.Hide();
  ImportLabelShadow.Hide();
  LayoutLabel.Hide();
  LayoutLabelShadow.Hide();
  SynchLabel.Hide();
  SynchLabelShadow.Hide();
  LayoutBox.Hide();
  ImportBox.Hide();
  SynchBox.Hide();
}

void Form6::ShowContactsOverview() {
  tour_.CurrentPanel = Info(Topic::GetContacts).value;
  SetWidth(9615);
  Highlight.Show();
  GetContactsPanel.Show();
  GetContactsImage.Show();
  SynchBox.Show();
  SynchLabel.Show();
  SynchLabelShadow.Show();
  LayoutBox.Show();
  LayoutLabel.Show();
  LayoutLabelShadow.Show();
  ImportBox.Show();
  ImportLabel.Show();
  ImportLabelShadow.Show();
  SynchMenuPopup.Hide();
  SynchCaptionBox.Hide();
  SynchCaption.Hide();
  SynchCaptionShadow.Hide();
  ContactPopupLabel.Hide();
  ContactPopupLabelShadow.Hide();
  ContactMenuPopup.Hide();
  ContactPopupShape.Hide();
  ImportPopupMenu.Hide();
  ImportTextBox.Hide();
  ImportTextLabel.Hide();
  ImportTextLabelShadow.Hide();
  ReturnStatus.SetCaption(status::ContactsOverview);
}

}  // namespace screens
